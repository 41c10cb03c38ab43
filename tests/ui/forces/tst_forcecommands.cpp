/*
 * Checks the force commands of the main window: adding, modifying, moving and removing a named
 * force. Each test builds a fresh ForceCommandsFixture. It queues the answers that dialog boxes
 * will return, triggers a menu id and drags or clicks on the canvas. Then it reads the session's
 * force list, scales, law and status prompt, and counts pixels of the force colour to see what was
 * drawn or erased. A dialog reads its answer during the trigger, so every answer is queued before
 * the trigger or click that opens that dialog.
 */
#include "ForceCommandsFixture.h"

#include "forces/ForceListEditing.h"
#include "render/scene/VectorDrawing.h"
#include "shell/NumberFormat.h"
#include "simulation/ForceLaws.h"
#include "support/Near.h"
#include "ui/forces/VectorLabels.h"
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForceCommandsFixture;

namespace {

// Canvas length the fixture gives to one newton at the starting scale. The weight rows show this:
// a drag of (0, 5 * N) is reported as "P = 5,00 N".
constexpr double N = ForceCommandsFixture::kNewton;

// Expected strip text for a force component, in the mantissa-exponent form the tests compare
// literally, such as "2,00E0".
QString componentText(double v) { return formatNumber(v, QStringLiteral("0.00E-0"), true); }

}  // namespace

// Each slot builds its own fixture, so no session state carries from one test to the next. Each
// _data slot fills the rows that QFETCH reads in the slot of the same name.
class TestForceCommands : public QObject {
    Q_OBJECT

private slots:
    void addedForceIsDrawnAndDrivesTheRun();
    void addWithoutAForce_data();
    void addWithoutAForce();
    void addWithoutItsDragLeavesNoEntry();
    void scaleBoxWaitsForTheName_data();
    void scaleBoxWaitsForTheName();
    void weightQuestions_data();
    void weightQuestions();
    void fullListIsRefused();
    void unknownNames_data();
    void unknownNames();
    void removeMiddleOfThree();
    void removeSpecialForces_data();
    void removeSpecialForces();
    void modifyByValue_data();
    void modifyByValue();
    void modifyByComponents_data();
    void modifyByComponents();
    void moveToTheNextRelease();
};

// Follows one force from the name box through the drag to the run's constant acceleration.
void TestForceCommands::addedForceIsDrawnAndDrivesTheRun()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    s.params.mass = 2;
    s.forces.law = ForceLaw::Newton;  // a central law left from an earlier exercise
    s.balance.showSum = true;
    // The tip lies 3 N to the right and 2 N higher on screen, since canvas y grows downward.
    const QPointF from(3000, 4000), to(3000 + 3 * N, 4000 - 2 * N);

    // The name box reads its answer while mnuajout runs, so the answer is queued first.
    f.dialogs->queueInput(QStringLiteral("F1"));
    f.trigger(MenuId::mnuajout);
    QCOMPARE(f.inputs().back().text, QStringLiteral("Nom de la force :"));
    QCOMPARE(f.inputs().back().title, QStringLiteral("Nom"));
    QCOMPARE(f.inputs().back().defaultText, QStringLiteral("P"));
    // Naming the force arms force mode and turns the sum display off, so the next drag draws this
    // force.
    QVERIFY(f.canvas().modes().forceMode);
    QVERIFY(!s.balance.showSum);
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour positionner l'origine du vecteur force, puis "
                            "étirer le vecteur avec la souris"));
    // Opening the command switches the value strip to force captions and the newton unit.
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("F(N)"));
    QCOMPARE(f.unit(), QStringLiteral("N"));
    // This is the state that scaleBoxWaitsForTheName checks for each answer to the name box.
    QVERIFY(f.window->scaleBox()->isEnabled());  // no force yet, scale not typed

    f.drag(from, to);
    // dragged() derives the expected components from the same two points, so the check does not
    // depend on the current scale.
    const VectorComponents v = f.dragged(from, to);
    const ForceList& list = s.forceList;
    QCOMPARE(list.count, 1);
    QCOMPARE(list.at(1).name, QStringLiteral("F1"));
    VERIFY_NEAR(list.at(1).fx, v.x, 1e-9);
    VERIFY_NEAR(list.at(1).fy, v.y, 1e-9);
    // Application points are stored multiplied by scales.force. Dividing by it gives back the
    // canvas point the fixture delivered for the press.
    VERIFY_NEAR(list.at(1).pointX / s.scales.force, f.received(from).x(), 1e-9);
    VERIFY_NEAR(list.at(1).pointY / s.scales.force, f.received(from).y(), 1e-9);
    QVERIFY(!f.canvas().modes().forceMode);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    // Once a force exists the scale box is locked, while force mode and the prompt are reset by
    // the finished drag.
    QVERIFY(!f.window->scaleBox()->isEnabled());
    QCOMPARE(f.value(StripSlot::Vx), componentText(v.x));
    // Shaft and head in the force colour.
    const auto colour = static_cast<ColourNumber>(list.at(1).colour);
    // The offset (100, -67) is about 33.3 times (3, -2), so the probe stays on the line of the
    // shaft, just past its midpoint.
    QVERIFY(f.pixelsNear((from + to) / 2 + QPointF(100, -67), colour) > 0);
    QVERIFY(f.pixelsNear(to, colour) > 0);

    // The run adds F/m to its constant acceleration.
    QCOMPARE(s.forces.law, ForceLaw::ConstantForces);
    // With a mass of 2, each base acceleration component is the force component divided by 2.
    prepareBaseAcceleration(s);
    VERIFY_NEAR(s.run.baseAccelX, v.x / 2, 1e-12);
    VERIFY_NEAR(s.run.baseAccelY, v.y / 2, 1e-12);
}

// Each row names a case where the add command ends with no new force, plus one where a very short
// force is still kept.
void TestForceCommands::addWithoutAForce_data()
{
    QTest::addColumn<QString>("name");  // "<cancel>" cancels the box
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    QTest::newRow("cancelled name") << "<cancel>" << QPointF(N, 0) << 1 << "";
    QTest::newRow("empty name") << "" << QPointF(N, 0) << 1 << "";
    QTest::newRow("name in use") << "A" << QPointF(N, 0) << 1 << "Nom de force déjà utilisé";
    // A drag that does not move adds nothing, even after a valid name.
    QTest::newRow("zero force") << "B" << QPointF(0, 0) << 1 << "";
    // 20 canvas units is a small fraction of one newton's length, yet the force is stored as the
    // second entry.
    QTest::newRow("short force kept") << "B" << QPointF(20, 0) << 2 << "";
}

void TestForceCommands::addWithoutAForce()
{
    QFETCH(QString, name);
    QFETCH(QPointF, drag);
    QFETCH(int, count);
    QFETCH(QString, message);

    ForceCommandsFixture f;
    Session& s = f.session();
    const QPointF a(5000, 3000);
    // A is 2 N long and points down the canvas. Its components are saved so that every row can
    // show that A is left intact.
    f.addForce(QStringLiteral("A"), a, a + QPointF(0, 2 * N));
    const VectorComponents first = forceComponents(s.forceList, 1);

    // "<cancel>" is the table's marker for pressing Cancel in the name box. Any other value is
    // typed as the name.
    if (name == "<cancel>")
        f.dialogs->queueInputCancel();
    else
        f.dialogs->queueInput(name);
    f.trigger(MenuId::mnuajout);
    // Only the "name in use" row produces a warning, titled "Ajout force".
    if (!message.isEmpty()) {
        QCOMPARE(f.lastMessage(), message);
        QCOMPARE(f.messages().back().title, QStringLiteral("Ajout force"));
        QCOMPARE(f.messages().back().icon, MessageIcon::Warning);
    }
    // A drag after a refused name changes no force.
    const QPointF b(8000, 3000);
    // The drag starts at b, far from A, so it cannot be read as a drag on A.
    f.drag(b, b + drag);

    QCOMPARE(s.forceList.count, count);
    QCOMPARE(forceComponents(s.forceList, 1), first);
    // In every row force mode is off after the drag, whether a force was added or not.
    QVERIFY(!f.canvas().modes().forceMode);
    if (count == 2) {
        // Too short for a name or a head, but kept.
        QCOMPARE(s.forceList.at(2).name, name);
        QVERIFY(s.forceList.at(2).fx > 0);
    }
}

void TestForceCommands::scaleBoxWaitsForTheName_data()
{
    // The "<cancel>" marker works as in addWithoutAForce.
    QTest::addColumn<QString>("name");  // "<cancel>" cancels the box
    QTest::addColumn<bool>("open");
    QTest::newRow("cancelled name") << "<cancel>" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("first force named") << "P" << true;
}

// The box takes the force scale only while a force is there to take it.
void TestForceCommands::scaleBoxWaitsForTheName()
{
    QFETCH(QString, name);
    QFETCH(bool, open);
    ForceCommandsFixture f;
    Session& s = f.session();
    if (name == "<cancel>")
        f.dialogs->queueInputCancel();
    else
        f.dialogs->queueInput(name);
    f.trigger(MenuId::mnuajout);
    QLineEdit* box = f.window->scaleBox();
    QCOMPARE(box->isEnabled(), open);
    QCOMPARE(f.canvas().modes().forceMode, open);
    // The box keeps its starting text "1,00E0" in every row, including the rows where it stays
    // disabled.
    QCOMPARE(box->text(), QStringLiteral("1,00E0"));
    if (!open) return;

    // The box is cleared first so the typed "2" replaces the text rather than being appended to
    // it.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Return);
    // Typing 2 gives scales.force = 2 / 390. scales.force times 390 is the newtons per centimetre
    // that modifyByValue checks, so this is 2 N per cm.
    VERIFY_NEAR_RELATIVE(s.scales.force, 2.0 / 390, 1e-12);
    QVERIFY(s.scales.forceScaleSet);
}

// The name alone creates a list entry that waits for its drag. A later force command must remove
// it rather than leave an empty force.
void TestForceCommands::addWithoutItsDragLeavesNoEntry()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    f.dialogs->queueInput(QStringLiteral("A"));
    f.trigger(MenuId::mnuajout);
    QCOMPARE(s.forceList.count, 1);  // named, waiting for its drag

    // Another force command comes first: the empty entry goes, its name is free.
    f.addForce(QStringLiteral("A"), QPointF(5000, 3000), QPointF(5000 + N, 3000));
    QVERIFY(f.messages().empty());
    QCOMPARE(s.forceList.count, 1);
    // A positive fx shows that the one remaining entry is the dragged force, not the empty one.
    QVERIFY(s.forceList.at(1).fx > 0);
}

// A force named P or p is checked as a weight. Its magnitude is compared with m g, and then its x
// component with zero.
void TestForceCommands::weightQuestions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("figures");  // the line with the numbers
    QTest::addColumn<bool>("cancel");

    const QPointF fiveDown(0, 5 * N);
    // t is 10 degrees, using the 3.14159 the tests take for pi. tilted is 9.81 N at 10 degrees
    // from vertical, so its magnitude passes and Px = 9.81 × sin 10° ≈ 1.70 N fails.
    const double t = 10 * 3.14159 / 180;
    const QPointF tilted(9.81 * std::sin(t) * N, 9.81 * std::cos(t) * N);
    // The lowercase name is still treated as the weight. Five newtons straight down is vertical
    // but differs from m g = 9,81 N.
    QTest::newRow("P = m g, OK") << "p" << fiveDown << "P = m g !"
                                 << "Or, P = 5,00 N et le produit mg vaut 9,81 N." << false;
    QTest::newRow("P = m g, Annuler") << "p" << fiveDown << "P = m g !"
                                      << "Or, P = 5,00 N et le produit mg vaut 9,81 N." << true;
    QTest::newRow("P vertical, OK") << "P" << tilted << "P vertical !"
                                    << "Or, Px = 1,70 N." << false;
    QTest::newRow("P vertical, Annuler") << "P" << tilted << "P vertical !"
                                         << "Or, Px = 1,70 N." << true;
}

void TestForceCommands::weightQuestions()
{
    QFETCH(QString, name);
    QFETCH(QPointF, drag);
    QFETCH(QString, title);
    QFETCH(QString, figures);
    QFETCH(bool, cancel);

    ForceCommandsFixture f;
    Session& s = f.session();
    // F is added first, so the weight under test becomes the second entry.
    f.addForce(QStringLiteral("F"), QPointF(4000, 2000), QPointF(5000, 2000));
    // This queued answer goes to the information box that the weight check opens during the next
    // add.
    f.dialogs->queueMessage(cancel ? MessageAnswer::Cancel : MessageAnswer::Ok);
    const QPointF from(6000, 1500);
    f.addForce(name, from, from + drag);

    const auto messages = f.messages();
    QCOMPARE(messages.size(), std::size_t(1));
    const auto& asked = messages.front();
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.icon, MessageIcon::Information);
    QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    // The message has four lines: the warning, the numbers, what Annuler does and what OK does.
    const QStringList lines = asked.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("Attention ! Si P représente le poids de l'objet")));
    QCOMPARE(lines[1], figures);
    QCOMPARE(lines[2], QStringLiteral("Pour redéfinir P, cliquer sur Annuler."));
    QCOMPARE(lines[3],
             QStringLiteral("Pour conserver tout de même la valeur de P, clicker sur OK"));

    // Annuler drops the new weight, so only F remains. OK keeps the weight as the second entry.
    QCOMPARE(s.forceList.count, cancel ? 1 : 2);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("F"));
    if (!cancel) QCOMPARE(s.forceList.at(2).name, name);
}

void TestForceCommands::fullListIsRefused()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    // Fills the list to ten entries without going through the menu. Each entry gets a distinct
    // non-zero fx.
    for (int i = 1; i <= 10; ++i) {
        int none = -1;
        appendForce(s.forceList, QStringLiteral("F%1").arg(i), none, s.colours.force);
        s.forceList.at(i).fx = i;
    }
    s.balance.showSum = true;
    f.dialogs->queueInput(QStringLiteral("G"));
    f.trigger(MenuId::mnuajout);

    // A full list is refused before any name is asked for, so no input box appears and force mode
    // stays off.
    QCOMPARE(f.lastMessage(), forceListFullMessage());
    QCOMPARE(f.messages().back().title, QStringLiteral("Nom"));
    QCOMPARE(f.messages().back().icon, MessageIcon::Warning);
    QVERIFY(f.inputs().empty());
    QCOMPARE(s.forceList.count, 10);
    QVERIFY(!f.canvas().modes().forceMode);
    QVERIFY(s.balance.showSum);  // nothing changed
}

// The modify, move and remove commands share the same response to an unknown name. Only the prompt
// and title differ.
void TestForceCommands::unknownNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("Modifier") << "mnumodif"
                              << "Nom de la force à modifier : "
                              << "Modification";
    QTest::newRow("Déplacer") << "mnudeplaceforce"
                              << "Nom de la force à déplacer : "
                              << "Déplacement";
    QTest::newRow("Supprimer") << "mnusuppr"
                               << "Nom de la force à supprimer : "
                               << "Suppression";
}

void TestForceCommands::unknownNames()
{
    QFETCH(QString, command);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    ForceCommandsFixture f;
    Session& s = f.session();
    f.addForce(QStringLiteral("F"), QPointF(4000, 3000), QPointF(4000 + N, 3000));
    f.addForce(QStringLiteral("G"), QPointF(6000, 3000), QPointF(6000, 3000 + N));
    // A copy of the list, to show after the refusal that no entry moved or changed.
    const ForceList before = s.forceList;

    f.dialogs->queueInput(QStringLiteral("H"));
    f.trigger(testing::menuIdNamed(command));
    QCOMPARE(f.inputs().back().text, prompt);
    QCOMPARE(f.inputs().back().title, title);
    // Each command offers the name of the last force added, "G", as its default.
    QCOMPARE(f.inputs().back().defaultText, QStringLiteral("G"));
    QCOMPARE(f.lastMessage(), QStringLiteral("Nom de force inconnu"));
    QCOMPARE(f.messages().back().title, title);
    QCOMPARE(s.forceList.count, 2);
    for (int i = 1; i <= 2; ++i) {
        QCOMPARE(s.forceList.at(i).fx, before.at(i).fx);
        QCOMPARE(s.forceList.at(i).pointX, before.at(i).pointX);
    }
    // An unknown name opens no modify frame and arms no move drag.
    QVERIFY(!f.modifyFrame().isVisible());
    QVERIFY(!f.canvas().modes().forceDragActive);
}

void TestForceCommands::removeMiddleOfThree()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    const QPointF starts[] = {{3000, 2000}, {5000, 2500}, {7000, 3000}};
    const ColourNumber colours[] = {255, 65280, 16711680};
    for (int k = 0; k < 3; ++k) {
        // The pending colour is set before each add, so each force takes its own colour from the
        // table.
        s.annotations.pendingColour = colours[k];
        f.addForce(QStringLiteral("F%1").arg(k + 1), starts[k],
                   starts[k] + QPointF((k + 1) * N, 0));
    }
    s.forces.law = ForceLaw::Spring;
    s.forces.lawConstant = 20;
    const ForceList before = s.forceList;
    const QPointF middle = starts[1] + QPointF(N, 0);
    // F2 is first shown to be drawn, so the zero count after removal proves it was erased.
    QVERIFY(f.pixelsNear(middle, colours[1]) > 0);

    f.dialogs->queueInput(QStringLiteral("F2"));
    f.trigger(MenuId::mnusuppr);
    // The removal records its own command code in the window.
    QCOMPARE(f.window->commandCode(), 53);

    const ForceList& list = s.forceList;
    QCOMPARE(list.count, 2);
    // F1 stays in slot 1 and F3 moves down to slot 2, keeping its name, colour, components and
    // point.
    for (auto [now, was] : {std::pair{1, 1}, std::pair{2, 3}}) {
        const ForceEntry &a = list.at(now), &b = before.at(was);
        QCOMPARE(a.name, b.name);
        QCOMPARE(a.colour, b.colour);
        QCOMPARE(a.fx, b.fx);
        QCOMPARE(a.pointX, b.pointX);
        QCOMPARE(a.pointY, b.pointY);
    }
    // Entries store their colour as a float, hence the conversion in the comparison.
    QCOMPARE(list.at(2).colour, float(colours[2]));
    // Removing an ordinary force under the Spring law does not clear the law's constant.
    QCOMPARE(s.forces.lawConstant, 20.0);           // the spring still pulls
    QCOMPARE(f.pixelsNear(middle, colours[1]), 0);  // erased
    // The base acceleration no longer counts F2.
    VERIFY_NEAR(s.run.baseAccelX, (list.at(1).fx + list.at(2).fx) / s.params.mass, 1e-9);

    // The entry of a central force takes its law's constant with it.
    f.addForce(QStringLiteral("Fg"), starts[0], starts[0] + QPointF(0, N));
    // The law is switched to Newton after Fg is added. Removing Fg then clears the constant, while
    // F1 and F3 stay.
    s.forces.law = ForceLaw::Newton;
    s.forces.lawConstant = 3.99e14;
    f.dialogs->queueInput(QStringLiteral("Fg"));
    f.trigger(MenuId::mnusuppr);
    QCOMPARE(s.forces.lawConstant, 0.0);
    QCOMPARE(s.forceList.count, 2);
}

// T, f and fv are the names given below to the spring, the solid friction and the fluid friction.
void TestForceCommands::removeSpecialForces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>(
        "alreadyDeleted");  // the special force is zero, a listed force shares its name
    QTest::newRow("spring") << "T" << false;
    QTest::newRow("solid friction") << "f" << false;
    QTest::newRow("fluid friction") << "fv" << false;
    QTest::newRow("deleted spring, listed T") << "T" << true;
    QTest::newRow("deleted friction, listed fv") << "fv" << true;
}

void TestForceCommands::removeSpecialForces()
{
    QFETCH(QString, name);
    QFETCH(bool, alreadyDeleted);
    ForceCommandsFixture f;
    Session& s = f.session();
    f.addForce(QStringLiteral("P"), QPointF(4000, 2000), QPointF(4000, 2000 + 9.81 * N));
    SpecialForces& sp = s.specialForces;
    sp.springName = QStringLiteral("T");
    sp.solidName = QStringLiteral("f");
    sp.fluidName = QStringLiteral("fv");
    // All three special forces start non-zero, so a zeroed pair shows which special force the
    // removal hit.
    sp.springX = sp.solidX = sp.fluidX = 1;
    sp.springY = sp.solidY = sp.fluidY = 2;
    // To mark a special force as already removed, its components are zeroed and a listed force
    // with the same name is added. The list then holds P and that force.
    if (alreadyDeleted) {
        // References let one branch zero either the spring pair or the fluid pair.
        double& x = name == "T" ? sp.springX : sp.fluidX;
        double& y = name == "T" ? sp.springY : sp.fluidY;
        x = y = 0;
        f.addForce(name, QPointF(6000, 2000), QPointF(6000 + N, 2000));
        QCOMPARE(s.forceList.count, 2);
    }
    s.forces.lawConstant = 20;
    s.forces.frictionCoefficient = 0.5;

    f.dialogs->queueInput(name);
    f.trigger(MenuId::mnusuppr);

    const bool spring = name == "T";
    // The tuples copy the components after the removal, and each is compared with 0 or its
    // starting value.
    for (auto [n, x, y] :
         {std::tuple{"T", sp.springX, sp.springY}, std::tuple{"f", sp.solidX, sp.solidY},
          std::tuple{"fv", sp.fluidX, sp.fluidY}}) {
        const bool gone = name == QString::fromUtf8(n);
        QCOMPARE(x, gone ? 0.0 : 1.0);
        QCOMPARE(y, gone ? 0.0 : 2.0);
    }
    // The listed force goes like any other: K and k are kept.
    QCOMPARE(s.forces.lawConstant, spring && !alreadyDeleted ? 0.0 : 20.0);
    QCOMPARE(s.forces.frictionCoefficient, spring || alreadyDeleted ? 0.5 : 0.0);
    // In every row, including the ones that removed the listed twin, only P remains.
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("P"));
    QVERIFY(f.messages().empty());
}

void TestForceCommands::modifyByValue_data()
{
    // "forces" is 1 or 2. With a second force present, the scale is not changed to fit the first.
    QTest::addColumn<int>("forces");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("newtonsPerCm");
    QTest::addColumn<QString>("message");

    // 20 N at 90 degrees is (0, 20). As the only force it rescales to 5 N per cm, which draws it 4
    // cm long.
    QTest::newRow("only force rescales") << 1 << "20"
                                         << "90" << 0.0 << 20.0 << 5.0 << "";
    // 4 N at 180 degrees is (-4, 0). F2 keeps the scale at 1 N per cm.
    QTest::newRow("one of two keeps the scale") << 2 << "4"
                                                << "180" << -4.0 << 0.0 << 1.0 << "";
    // 11 N at 1 N per cm would be 11 cm, over the 10 cm limit, so F1 keeps (2, 0).
    QTest::newRow("beyond 10 cm refused")
        << 2 << "11"
        << "0" << 2.0 << 0.0 << 1.0 << "Tracé de la force impossible (hors échelle) ";
    // A zero value is refused, and the frame stays open to try again.
    QTest::newRow("zero refused") << 1 << "0"
                                  << "0" << 2.0 << 0.0 << 1.0 << "Réessayer";
    // An angle of 400 degrees is over 360 and is refused the same way as zero.
    QTest::newRow("angle beyond 360") << 1 << "3"
                                      << "400" << 2.0 << 0.0 << 1.0 << "Réessayer";
}

void TestForceCommands::modifyByValue()
{
    QFETCH(int, forces);
    QFETCH(QString, value);
    QFETCH(QString, angle);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(double, newtonsPerCm);
    QFETCH(QString, message);

    ForceCommandsFixture f;
    Session& s = f.session();
    const QPointF a(4000, 4000);
    // F1 is 2 N along x (made exact so that the refusals can be compared).
    f.addForce(QStringLiteral("F1"), a, a + QPointF(2 * N, 0));
    // Exact components make the refused rows expect exactly (2, 0).
    s.forceList.at(1).fx = 2;
    s.forceList.at(1).fy = 0;
    // F2 points 1000 canvas units up and only serves to stop the rescale.
    if (forces == 2) f.addForce(QStringLiteral("F2"), QPointF(8000, 4000), QPointF(8000, 3000));
    // The point and scale are saved before the change, to check later that the canvas position did
    // not move.
    const QPointF point(s.forceList.at(1).pointX, s.forceList.at(1).pointY);
    const double scale = s.scales.force;
    s.balance.showSum = true;

    f.dialogs->queueInput(QStringLiteral("F1"));
    f.trigger(MenuId::mnumodif);
    ModifyFrame& frame = f.modifyFrame();
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.title(), QStringLiteral("Modification de la force"));
    QCOMPARE(frame.valueBox()->text(), QStringLiteral("2,00E0"));
    QCOMPARE(frame.angleBox()->text(), QStringLiteral("0,0"));
    // Opening the modify frame turns the sum display off.
    QVERIFY(!s.balance.showSum);

    frame.valueBox()->setText(value);
    frame.angleBox()->setText(angle);
    frame.okButton()->click();

    QCOMPARE(f.lastMessage(), message);
    // Only the "Réessayer" refusals keep the frame visible. The out-of-scale message closes it.
    QCOMPARE(frame.isVisible(), message == "Réessayer");
    // 90 and 180 degrees give exact zeros; the other component goes through 3.14159.
    VERIFY_NEAR(s.forceList.at(1).fx, fx, 1e-9);
    VERIFY_NEAR(s.forceList.at(1).fy, fy, 1e-9);
    // At 90 and 180 degrees the zero component must be exactly zero, not just near it.
    if (fx == 0) QCOMPARE(s.forceList.at(1).fx, 0.0);
    if (fy == 0) QCOMPARE(s.forceList.at(1).fy, 0.0);
    // scales.force times 390 is newtons per centimetre. 5.0 is expected only where the sole force
    // was rescaled.
    VERIFY_NEAR_RELATIVE(s.scales.force * 390, newtonsPerCm, 1e-12);
    // The application point stays where it was on the canvas.
    VERIFY_NEAR(s.forceList.at(1).pointX / s.scales.force, point.x() / scale, 1e-6);
    VERIFY_NEAR(s.forceList.at(1).pointY / s.scales.force, point.y() / scale, 1e-6);
    if (message.isEmpty()) {
        // Drawn at the new scale: 20 N up is 4 cm at 5 N per cm.
        const QPointF tail = point / scale;
        // Force y is negated for the canvas. 390 / newtonsPerCm is the canvas length of one
        // newton, so 20 N at 5 N per cm is 1560 units, which is 4 cm.
        const QPointF tip = tail + QPointF(fx, -fy) * (390 / newtonsPerCm);
        // The probe sits 10% back from the tip, on the shaft near the head.
        QVERIFY(f.pixelsNear(tip + (tail - tip) * 0.1,
                             static_cast<ColourNumber>(s.forceList.at(1).colour)) > 0);
    }
}

void TestForceCommands::modifyByComponents_data()
{
    QTest::addColumn<double>("axisAngle");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<QString>("message");

    // The prompts say Fx and Fy on world axes, and F'x and F'y when the axes are turned.
    const QStringList world{"Fx : ", "Fy : "}, turned{"F'x : ", "F'y : "};
    // 2 along x' with the axes turned 30 degrees is (2 × 0.866, 2 × 0.5) ≈ (1.732, 1.0) in world
    // components.
    const double c30 = std::cos(30 * 3.14159 / 180), s30 = std::sin(30 * 3.14159 / 180);
    QTest::newRow("world axes") << 0.0 << QStringList{"1,5", "-3"} << world << 1.5 << -3.0 << "";
    QTest::newRow("world zero refused")
        << 0.0 << QStringList{"0", "0"} << world << 2.0 << 0.0 << "Réessayer : saisie incorrecte.";
    QTest::newRow("turned axes") << 30.0 << QStringList{"2", "0"} << turned << 2 * c30 << 2 * s30
                                 << "";
    // A tiny F'x is refused with the plain "Réessayer", and F keeps (2, 0).
    QTest::newRow("turned tiny refused")
        << 30.0 << QStringList{"1E-45", "1"} << turned << 2.0 << 0.0 << "Réessayer";
}

void TestForceCommands::modifyByComponents()
{
    QFETCH(double, axisAngle);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, prompts);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(QString, message);

    ForceCommandsFixture f;
    Session& s = f.session();
    f.addForce(QStringLiteral("F"), QPointF(4000, 4000), QPointF(4000 + 2 * N, 4000));
    s.forceList.at(1).fx = 2;
    s.forceList.at(1).fy = 0;
    s.frame.axisAngle = axisAngle;

    f.dialogs->queueInput(QStringLiteral("F"));
    f.trigger(MenuId::mnumodif);
    // The second component slot of the strip appears only when the axes are turned.
    QCOMPARE(f.shown(StripSlot::Vx2), axisAngle != 0);
    ModifyFrame& frame = f.modifyFrame();
    // With the coordinates box ticked, OK asks for the two components in input boxes instead of
    // reading the value and angle.
    frame.coordinatesBox()->setChecked(true);
    // Both answers are queued before OK, because both boxes open during the click.
    for (const QString& t : typed) f.dialogs->queueInput(t);
    frame.okButton()->click();

    const auto asked = f.inputs();
    // The last two input boxes are the two components, both titled "Coordonnées".
    QCOMPARE(asked[asked.size() - 2].text, prompts[0]);
    QCOMPARE(asked[asked.size() - 2].title, QStringLiteral("Coordonnées"));
    QCOMPARE(asked.back().text, prompts[1]);
    QCOMPARE(f.lastMessage(), message);
    VERIFY_NEAR(s.forceList.at(1).fx, fx, 1e-9);
    VERIFY_NEAR(s.forceList.at(1).fy, fy, 1e-9);
    // A refused entry opens the frame again on the same force.
    QCOMPARE(frame.isVisible(), !message.isEmpty());
    // The reopened frame is still on force 1.
    if (!message.isEmpty()) QCOMPARE(f.forces->selectedForce(), 1);
}

void TestForceCommands::moveToTheNextRelease()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    const QPointF from(4000, 4000), to(4000, 4000 - 2 * N);
    f.addForce(QStringLiteral("F"), from, to);
    f.addForce(QStringLiteral("G"), QPointF(8000, 5000), QPointF(8000 + N, 5000));
    const auto colour = static_cast<ColourNumber>(s.forceList.at(1).colour);
    // The probe is 1 N along the 2 N upward vector, the middle of F's shaft.
    const QPointF shaft = f.received(from) + QPointF(0, -N);
    QVERIFY(f.pixelsNear(shaft, colour) > 0);
    f.canvas().modes().segmentMode = true;  // a drawing mode left on

    f.dialogs->queueInput(QStringLiteral("F"));
    // Choosing a force to move turns off other drawing modes and arms a one-time drag.
    f.trigger(MenuId::mnudeplaceforce);
    QVERIFY(f.canvas().modes().forceDragActive);
    QVERIFY(!f.canvas().modes().segmentMode);
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour indiquer l'origine du vecteur force. "));

    const QPointF target(6000, 6500);
    // Press and release at the same point, so the release sets the new origin.
    f.mouse(QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);

    QVERIFY(!f.canvas().modes().forceDragActive);
    const QPointF at = f.received(target);
    // The new point is stored as scales.force times the canvas point the fixture received.
    VERIFY_NEAR(s.forceList.at(1).pointX, s.scales.force * at.x(), 1e-9);
    VERIFY_NEAR(s.forceList.at(1).pointY, s.scales.force * at.y(), 1e-9);
    QCOMPARE(f.pixelsNear(shaft, colour), 0);
    // The whole vector moves, so the new shaft midpoint is at+(0, -N) and the old one is erased.
    QVERIFY(f.pixelsNear(at + QPointF(0, -N), colour) > 0);
    // The next release moves nothing.
    f.mouse(QEvent::MouseButtonPress, QPointF(9000, 2000), Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, QPointF(9000, 2000), Qt::LeftButton, Qt::NoButton);
    VERIFY_NEAR(s.forceList.at(1).pointX, s.scales.force * at.x(), 1e-9);
}

QTEST_MAIN(TestForceCommands)
#include "tst_forcecommands.moc"
