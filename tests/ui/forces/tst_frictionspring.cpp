/*
 * Checks the friction and spring commands and how they set the session's law, friction kind,
 * coefficient and special-force components. A LawFixture queues answers, triggers menu ids and
 * drives the friction frame's slider, box and OK button. The friction commands wait with the frame
 * open, and OK applies the coefficient to the command still waiting. The spring command asks for
 * its name, stiffness and equilibrium point in input boxes. Most tests copy the force list first,
 * to show these commands never add to it.
 */
#include "LawFixture.h"

#include "ui/frame/FrameCommands.h"

#include "render/QtColour.h"
#include "support/Near.h"
#include "ui/forces/ForceCommands.h"
#include <QMenu>
#include <cmath>

using namespace vortilo;
using vortilo::testing::LawFixture;

namespace {

// A force list with one ordinary force, to see that the commands leave it be.
void addOneForce(Session& s)
{
    ForceList& list = s.forceList;
    // The count is set directly and slot 1 filled by hand, bypassing the commands under test.
    list.count = 1;
    ForceEntry& p = list.at(1);
    p.name = QStringLiteral("P");
    p.fx = 0;
    p.fy = -2;
    p.pointX = 6000 * s.scales.force;
    p.pointY = 2000 * s.scales.force;
}

// Compares names, components and points entry by entry, but not colours.
bool sameList(const ForceList& a, const ForceList& b)
{
    if (a.count != b.count) return false;
    for (int i = 1; i <= a.count; ++i) {
        const ForceEntry &x = a.at(i), &y = b.at(i);
        if (x.name != y.name || x.fx != y.fx || x.fy != y.fy || x.pointX != y.pointX ||
            x.pointY != y.pointY)
            return false;
    }
    return true;
}

}  // namespace

// Each slot builds its own LawFixture. The _data slots feed QFETCH and QTEST by column name.
class TestFrictionSpring : public QObject {
    Q_OBJECT

private slots:
    void fluidFrictionThroughTheFrame();
    void pendingColourStaysWithTheFriction();
    void coefficientBox_data();
    void coefficientBox();
    void emptyAnswersChangeNothing();
    void solidFriction_data();
    void solidFriction();
    void frictionAfterTheSpringIsItsTerm();
    void secondCommandAndNewSceneWhileWaiting();
    void longFrictionChangesTheScaleOnce();
    void frictionItemsFollowTheLaw();
    void spring_data();
    void spring();
    void springSeparatorStartsAgain();
    void undrawableSpringKeepsItsLaw();
};

// Follows one fluid friction from its name box through the frame to the stored force and its
// drawing.
void TestFrictionSpring::fluidFrictionThroughTheFrame()
{
    LawFixture f;
    Session& s = f.session();
    addOneForce(s);
    const ForceList before = s.forceList;
    s.initialVelocity.vx = 2;
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    // The friction command records its own command code.
    QCOMPARE(f.window->commandCode(), 55);
    const auto asked = f.inputs();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].text, QStringLiteral("Nom de la force de frottements : "));
    QCOMPARE(asked[0].title, QStringLiteral("Frottements fluides"));
    QCOMPARE(asked[0].defaultText, QStringLiteral("Ff"));

    // The command waits for the frame; k = 0 is offered as 0.1.
    QVERIFY(f.frameShown());
    QVERIFY(f.friction->waiting());
    // The slider shows k times 100, so 0,1 is 10, and later 0,37 is 37 and 0,5 is 50.
    QCOMPARE(f.txth()->text(), QStringLiteral("0,1"));
    QCOMPARE(f.frame().slider()->value(), 10);
    QCOMPARE(f.frame().hLabel()->text(), QStringLiteral("h="));
    QCOMPARE(int(s.forces.law), 0);
    // While waiting, the law is still 0 and the list is unchanged.
    QVERIFY(sameList(s.forceList, before));

    // The slider shows its value in the box.
    f.frame().slider()->setValue(37);
    QCOMPARE(f.txth()->text(), QStringLiteral("0,37"));
    f.enterCoefficient(QStringLiteral("0,5"));
    QCOMPARE(f.frame().slider()->value(), 50);
    f.clickOk();

    QVERIFY(!f.frameShown());
    QVERIFY(!f.friction->waiting());
    QCOMPARE(s.forces.frictionCoefficient, 0.5);
    QCOMPARE(int(s.forces.law), 1);
    QCOMPARE(int(s.forces.frictionKind), 0);
    QCOMPARE(s.specialForces.fluidName, QStringLiteral("Ff"));
    // The fluid friction is -k times V0: -0.5 × (2, 0) = (-1, 0).
    QCOMPARE(s.specialForces.fluidX, -1.0);
    QCOMPARE(s.specialForces.fluidY, 0.0);
    QVERIFY(sameList(s.forceList, before));
    QVERIFY(f.messages().empty());
    // Drawn from the origin, 1 cm to the left (1 cm for 1 N).
    const auto colour = static_cast<ColourNumber>(s.forceList.nextColour);
    // At 1 N per cm one centimetre is 390 canvas units. A probe at 200 units left of the origin is
    // on the shaft, and one at 600 units is past the tip.
    QVERIFY(f.pixelsNear(LawFixture::kOrigin + QPointF(-200, 0), colour) > 0);
    QCOMPARE(f.pixelsNear(LawFixture::kOrigin + QPointF(-600, 0), colour), 0);
}

void TestFrictionSpring::pendingColourStaysWithTheFriction()
{
    LawFixture f;
    Session& s = f.session();
    addOneForce(s);
    s.initialVelocity.vx = 2;
    s.annotations.pendingColour = 65280;
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    f.enterCoefficient(QStringLiteral("0,5"));
    f.clickOk();
    // The pending colour becomes the force colour at OK and is then reset to -1.
    QCOMPARE(s.colours.force, ColourNumber(65280));
    QCOMPARE(s.annotations.pendingColour, -1);
    // The command ends with a redraw, and later redraws keep the colour.
    const QPointF shaft = LawFixture::kOrigin + QPointF(-200, 0);
    QVERIFY(f.pixelsNear(shaft, 65280) > 0);
    f.window->redrawScene();
    QVERIFY(f.pixelsNear(shaft, 65280) > 0);
}

void TestFrictionSpring::coefficientBox_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("sliderAfter");
    // A k of -1 marks the row where the frame stays open after OK.
    QTest::addColumn<double>("k");  // after OK; -1: the frame stays open

    const QString big = QStringLiteral("Coefficient de frottements trop grand");
    const QString num = QStringLiteral("Expression numérique");
    const QString regional = QStringLiteral("Paramètres régionaux");
    // 2,5 is above the 2 allowed, and the box and slider fall back to 0,1 and 10.
    QTest::newRow("2,5 too large") << true << "2,5" << true << big << num << "0,1" << 10 << 0.1;
    QTest::newRow("2.5 point setting")
        << false << "2.5" << true << big << num << "0.1" << 10 << 0.1;
    // The separator must match the decimal setting. A mismatch is answered with a "Paramètres
    // régionaux" warning.
    QTest::newRow("point with comma setting")
        << true << "0.5" << true << "Utiliser la virgule au lieu du point" << regional << "0,1"
        << 10 << 0.1;
    QTest::newRow("comma with point setting")
        << false << "0,5" << true << "Utiliser le point au lieu de la virgule" << regional << "0.1"
        << 10 << 0.1;
    QTest::newRow("negative") << true << "-0,3" << true << "Réessayer"
                              << "Saisie incorrecte"
                              << "0,1" << 10 << 0.1;
    // 0.29 × 100 in double is just under 29, and the slider must still show 29.
    QTest::newRow("0,29 is not 0,28") << true << "0,29" << true << ""
                                      << ""
                                      << "0,29" << 29 << 0.29;
    // 2 is the largest accepted value, shown as "2,00" with the slider at its top of 200.
    QTest::newRow("2 accepted") << true << "2" << true << ""
                                << ""
                                << "2,00" << 200 << 2.0;
    // What the box shows is what OK applies, Enter or not.
    QTest::newRow("OK without Enter") << true << "0,75" << false << ""
                                      << ""
                                      << "0,75" << 75 << 0.75;
    QTest::newRow("too large without Enter")
        << true << "3" << false << big << num << "0,1" << 10 << -1.0;
}

void TestFrictionSpring::coefficientBox()
{
    QFETCH(bool, comma);
    QFETCH(QString, typed);
    QFETCH(bool, pressEnter);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(double, k);
    LawFixture f;
    Session& s = f.session();
    s.decimalComma = comma;
    s.initialVelocity.vx = 1;
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    // The slider is moved away first, so a refusal is seen to reset it to k and not to its last
    // position.
    f.frame().slider()->setValue(60);  // a refusal brings the slider back to k too
    if (pressEnter)
        f.enterCoefficient(typed);
    else
        f.txth()->setText(typed);
    if (!pressEnter) f.clickOk();
    QTEST(f.txth()->text(), "boxAfter");
    QTEST(f.frame().slider()->value(), "sliderAfter");
    QVERIFY(f.frame().slider()->value() <= 200);
    if (message.isEmpty()) {
        QVERIFY(f.messages().empty());
    } else {
        QCOMPARE(f.messages().size(), std::size_t(1));
        QCOMPARE(f.lastMessage(), message);
        QCOMPARE(f.messages().back().title, title);
        QCOMPARE(f.messages().back().icon, MessageIcon::Warning);
    }
    if (k < 0) {
        QVERIFY(f.frameShown());
        return;
    }
    if (pressEnter) f.clickOk();
    QVERIFY(!f.frameShown());
    QCOMPARE(s.forces.frictionCoefficient, k);
    // With V0 = (1, 0), the fluid x component is exactly -k.
    QCOMPARE(s.specialForces.fluidX, -k);
}

void TestFrictionSpring::emptyAnswersChangeNothing()
{
    LawFixture f;
    Session& s = f.session();
    addOneForce(s);
    s.forces.frictionCoefficient = 0.4;
    const ForceList before = s.forceList;

    // No name: no frame, nothing set.
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnufrottsolide);
    QVERIFY(!f.frameShown());
    QVERIFY(!f.friction->waiting());
    QCOMPARE(s.forces.frictionCoefficient, 0.4);

    // An emptied coefficient removes the friction and draws nothing.
    f.answer({"Fs"});
    f.trigger(MenuId::mnufrottsolide);
    // The frame offers the coefficient already set, 0,4.
    QCOMPARE(f.txth()->text(), QStringLiteral("0,4"));
    f.enterCoefficient(QString());
    f.clickOk();
    QVERIFY(!f.frameShown());
    QCOMPARE(s.forces.frictionCoefficient, 0.0);
    QCOMPARE(int(s.forces.law), 0);
    QVERIFY(s.specialForces.solidName.isEmpty());
    QVERIFY(sameList(s.forceList, before));
}

void TestFrictionSpring::solidFriction_data()
{
    QTest::addColumn<int>("lawBefore");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<int>("lawAfter");
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    // Solid friction is -k times the unit vector of V0: -0.5 × (3, 4) / 5 = (-0.3, -0.4).
    QTest::newRow("alone, V0=(3,4)") << 0 << 3.0 << 4.0 << 2 << 0 << -0.3 << -0.4;
    // Starting from law 8, the friction sets law 2 and kind 2. With V0 = (1, 0) the force is
    // (-0.5, 0).
    QTest::newRow("with g") << 8 << 1.0 << 0.0 << 2 << 2 << -0.5 << 0.0;
    // At rest: nothing to draw, (0, 0) stored and no message.
    QTest::newRow("zero V0") << 0 << 0.0 << 0.0 << 2 << 0 << 0.0 << 0.0;
}

void TestFrictionSpring::solidFriction()
{
    QFETCH(int, lawBefore);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, fx);
    QFETCH(double, fy);
    LawFixture f;
    Session& s = f.session();
    s.forces.law = ForceLaw(lawBefore);
    s.initialVelocity.vx = vx;
    s.initialVelocity.vy = vy;
    f.answer({"Fs"});
    f.trigger(MenuId::mnufrottsolide);
    QCOMPARE(f.inputs()[0].title, QStringLiteral("Frottements solides"));
    QCOMPARE(f.inputs()[0].defaultText, QStringLiteral("Fs"));
    f.enterCoefficient(QStringLiteral("0,5"));
    f.clickOk();
    QTEST(int(s.forces.law), "lawAfter");
    QTEST(int(s.forces.frictionKind), "kindAfter");
    VERIFY_NEAR(s.specialForces.solidX, fx, 1e-12);
    VERIFY_NEAR(s.specialForces.solidY, fy, 1e-12);
    QVERIFY(f.messages().empty());
}

void TestFrictionSpring::frictionAfterTheSpringIsItsTerm()
{
    LawFixture f;
    Session& s = f.session();
    // The answers are the name, k = 20 N/m and O = (0,1; 0). The tension at the origin is 20 ×
    // (0.1, 0) = (2, 0).
    f.answer({"T", "20", "0,1", "0"});
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(int(s.forces.law), 3);
    s.initialVelocity.vx = 2;
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    f.enterCoefficient(QStringLiteral("0,5"));
    f.clickOk();
    // Friction added under the spring keeps law 3 and records itself as kind 1, while K and T
    // stay.
    QCOMPARE(int(s.forces.law), 3);
    QCOMPARE(int(s.forces.frictionKind), 1);
    QCOMPARE(s.forces.lawConstant, 20.0);
    QCOMPARE(s.specialForces.springX, 2.0);
    QCOMPARE(s.specialForces.fluidX, -1.0);
}

void TestFrictionSpring::secondCommandAndNewSceneWhileWaiting()
{
    LawFixture f;
    Session& s = f.session();
    s.initialVelocity.vx = 2;
    // Solid chosen while the fluid friction waits: the solid one is applied.
    f.answer({"Ff", "Fs"});
    f.trigger(MenuId::mnufrottfluide);
    f.trigger(MenuId::mnufrottsolide);
    QVERIFY(f.frameShown());
    f.enterCoefficient(QStringLiteral("0,2"));
    f.clickOk();
    QCOMPARE(int(s.forces.law), 2);
    QCOMPARE(s.specialForces.solidX, -0.2);
    QCOMPARE(s.specialForces.fluidX, 0.0);
    QVERIFY(s.specialForces.fluidName.isEmpty());

    // Nouveau while the frame waits: the frame goes and nothing follows.
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    f.trigger(MenuId::mnunouveau);
    QVERIFY(!f.frameShown());
    QVERIFY(!f.friction->waiting());
    QCOMPARE(int(s.forces.law), 0);
    f.frame().okButton()->click();  // a stray OK does nothing
    QCOMPARE(int(s.forces.law), 0);
    QCOMPARE(s.specialForces.fluidX, 0.0);
}

void TestFrictionSpring::longFrictionChangesTheScaleOnce()
{
    LawFixture f;
    Session& s = f.session();
    addOneForce(s);
    const double point = s.forceList.at(1).pointX / s.scales.force;
    // Fluid friction at k = 2 is 60 N. At 1 N per cm that would be 60 cm, so the force scale
    // changes.
    s.initialVelocity.vx = 30;  // 2 x 30 = 60 N: 60 cm at 1 cm for 1 N
    f.answer({"Ff"});
    f.trigger(MenuId::mnufrottfluide);
    f.enterCoefficient(QStringLiteral("2"));
    f.clickOk();
    QCOMPARE(s.specialForces.fluidX, -60.0);
    QCOMPARE(f.lastMessage(), QStringLiteral("Modification de l'échelle des forces"));
    QCOMPARE(f.messages().back().title, QStringLiteral("force de frottements"));
    // The new scale is 5 N per cm, which draws 60 N as 12 cm.
    VERIFY_NEAR_RELATIVE(s.scales.force, 5.0 / 390, 1e-12);
    // The other force stays where it was drawn.
    VERIFY_NEAR_RELATIVE(s.forceList.at(1).pointX / s.scales.force, point, 1e-12);
}

void TestFrictionSpring::frictionItemsFollowTheLaw()
{
    LawFixture f;
    Session& s = f.session();
    QMenu* menu = &f.window->menu(MenuId::mnufrottements);
    QVERIFY(menu);
    // The fluid item is offered except under laws 5, 6 and 9. The solid item is also withheld
    // under law 7.
    for (int law : {0, 3, 5, 6, 7, 8, 9}) {
        s.forces.law = ForceLaw(law);
        emit menu->aboutToShow();
        const bool offered = law != 5 && law != 6 && law != 9;
        QCOMPARE(f.window->action(MenuId::mnufrottfluide).isEnabled(), offered);
        QCOMPARE(f.window->action(MenuId::mnufrottsolide).isEnabled(), offered && law != 7);
    }

    // Newton chosen while the fluid friction waits: OK applies nothing.
    s.forces.law = ForceLaw::ConstantForces;
    emit menu->aboutToShow();
    s.initialVelocity.vx = 2;
    // After the friction name, the remaining answers feed the Newton command's input boxes.
    f.answer({"Ff", "6,38E6", "5,98E24", "00E0", "-3E7"});
    f.trigger(MenuId::mnufrottfluide);
    f.trigger(MenuId::mnunewton);
    f.enterCoefficient(QStringLiteral("0,5"));
    // Newton chosen while waiting cancels the wait, so OK leaves law 5 with no friction stored.
    f.clickOk();
    QVERIFY(!f.frameShown());
    QCOMPARE(int(s.forces.law), 5);
    QCOMPARE(int(s.forces.frictionKind), 0);
    QCOMPARE(s.specialForces.fluidX, 0.0);
}

void TestFrictionSpring::spring_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("defaultK");
    QTest::addColumn<QString>("defaultX");
    QTest::addColumn<double>("tx");
    QTest::addColumn<double>("ty");
    // The row uses k = 20 and O = (0,1; 0), so T = 20 × (0.1, 0) = (2, 0).
    QTest::newRow("K=20 O=(0.1,0)") << true << QStringList{"T", "20", "0,1", "0"} << "20,0"
                                    << "00E0" << 2.0 << 0.0;
    // The row uses k = 4 and O = (-0,5; 0,25), so T = 4 × (-0.5, 0.25) = (-2, 1).
    QTest::newRow("point setting, O up and left")
        << false << QStringList{"R", "4", "-0.5", "0.25"} << "20.0"
        << "00E0" << -2.0 << 1.0;
}

void TestFrictionSpring::spring()
{
    QFETCH(bool, comma);
    QFETCH(QStringList, answers);
    QFETCH(double, tx);
    QFETCH(double, ty);
    LawFixture f;
    Session& s = f.session();
    s.decimalComma = comma;
    addOneForce(s);
    const ForceList before = s.forceList;
    for (const QString& a : answers) f.dialogs->queueInput(a);
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(f.window->commandCode(), 55);

    const auto asked = f.inputs();
    QCOMPARE(asked.size(), std::size_t(4));
    QCOMPARE(asked[0].text, QStringLiteral("Nom de la tension du ressort : "));
    QCOMPARE(asked[0].title, QStringLiteral("Tension"));
    QCOMPARE(asked[0].defaultText, QStringLiteral("T"));
    QCOMPARE(asked[1].text, QStringLiteral("Raideur du ressort k en N/m : "));
    // Later boxes take the typed spring name as their title.
    QCOMPARE(asked[1].title, answers[0]);
    QTEST(asked[1].defaultText, "defaultK");
    QCOMPARE(asked[2].text, QStringLiteral("abcisse de la position d'équilibre O en m : "));
    QTEST(asked[2].defaultText, "defaultX");
    QCOMPARE(asked[3].text, QStringLiteral("ordonnée de la position d'équilibre O en m : "));
    QCOMPARE(asked[3].title, answers[0]);

    QCOMPARE(int(s.forces.law), 3);
    QCOMPARE(s.specialForces.springName, answers[0]);
    VERIFY_NEAR(s.specialForces.springX, tx, 1e-12);
    VERIFY_NEAR(s.specialForces.springY, ty, 1e-12);
    QVERIFY(sameList(s.forceList, before));
    QVERIFY(f.messages().empty());
    // T drawn from the origin; O marked in the trajectory colour.
    const auto colour = static_cast<ColourNumber>(s.forceList.nextColour);
    // The probe is halfway along T: at 1 N per cm each newton is 390 units, halved, with y negated
    // for the canvas.
    QVERIFY(f.pixelsNear(LawFixture::kOrigin + QPointF(tx, -ty) * 390 / 2, colour) > 0);
    const QPointF o = f.at(s.forces.centreX, s.forces.centreY);
    // O is marked 80 units above the equilibrium point.
    QVERIFY(f.pixelsNear(o + QPointF(0, -80), s.colours.trajectory) > 0);
}

void TestFrictionSpring::springSeparatorStartsAgain()
{
    LawFixture f;
    Session& s = f.session();
    // A point with the comma setting: the message, then the name again.
    f.answer({"T", "20", "0.1", "T", "20", "0,1", "0"});
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(f.messages().size(), std::size_t(1));
    QCOMPARE(f.lastMessage(), QStringLiteral("Utiliser la virgule au lieu du point"));
    QCOMPARE(f.messages()[0].title, QStringLiteral("Paramètres régionaux"));
    QCOMPARE(f.inputs().size(), std::size_t(7));
    QCOMPARE(f.inputs()[3].text, QStringLiteral("Nom de la tension du ressort : "));
    QCOMPARE(s.specialForces.springX, 2.0);
    // The spring is kept in specialForces, never in the force list.
    QCOMPARE(s.forceList.count, 0);

    // Cancel at the name keeps the law in force.
    s.forces.law = ForceLaw::UniformGravity;
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(int(s.forces.law), 8);
    // Cancel later keeps what was typed.
    f.answer({"T", "35"});
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(int(s.forces.law), 3);
    QCOMPARE(s.forces.lawConstant, 35.0);
    QCOMPARE(s.specialForces.springX, 2.0);
}

void TestFrictionSpring::undrawableSpringKeepsItsLaw()
{
    LawFixture f;
    Session& s = f.session();
    f.answer({"T", "20", "0,1", "0"});
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(s.specialForces.springX, 2.0);
    // O at the origin: no tension to draw.
    f.answer({"R", "50", "0", "0"});
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(f.lastMessage(), QStringLiteral("Tracé du vecteur force impossible"));
    QCOMPARE(f.messages().back().title, QStringLiteral("Tension d'un ressort"));
    QCOMPARE(int(s.forces.law), 3);
    QCOMPARE(s.forces.lawConstant, 50.0);
    QCOMPARE(s.specialForces.springX, 0.0);
    QCOMPARE(s.forceList.count, 0);

    // The spring is removed by the name it was given last.
    auto& frame = f.window->addCommands<FrameCommands>(f.pieces().canvas);
    f.window->addCommands<ForceCommands>(f.pieces().canvas, f.pieces().modifyFrame, frame);
    const std::size_t shown = f.messages().size();
    // The spring is removed by its last name "R". This clears K and shows no message.
    f.answer({"R"});
    f.trigger(MenuId::mnusuppr);
    QCOMPARE(f.messages().size(), shown);
    QCOMPARE(s.forces.lawConstant, 0.0);
}

QTEST_MAIN(TestFrictionSpring)
#include "tst_frictionspring.moc"
