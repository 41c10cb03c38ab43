/*
 * Drives the Newton and Coulomb menu commands through LawFixture, which queues answers for the
 * input dialogs and triggers a menu entry. It then lets each test read back the questions asked,
 * the messages shown, the Session state and the pixels drawn on the canvas. Answers must be queued
 * before the trigger, because the command takes them in order, one per question. The cases cover
 * the defaults under both decimal separators, a second force appended, repulsion, scale refusals,
 * cancelled or malformed answers and a full force list.
 */
#include "LawFixture.h"

#include "forces/ForceListEditing.h"
#include "support/Near.h"
#include <cmath>

using namespace vortilo;
using vortilo::testing::LawFixture;

namespace {

// The expected scales below use 390 canvas units to the centimetre (0.2/390 N per unit is 1 cm for
// 0.2 N), so one unit here is 0.001/390 m.
constexpr double kMillimetreScale = 0.001 / 390;  // 1 cm for 1 mm

}  // namespace

class TestCentralForces : public QObject {
    Q_OBJECT

private slots:
    void newtonDefaults_data();
    void newtonDefaults();
    void secondNewtonAppendsWithoutRescale();
    void coulombPushesAway();
    void scaleRefusalsResetTheScene_data();
    void scaleRefusalsResetTheScene();
    void emptyAnswersAndSeparators();
    void fullListIsRefused_data();
    void fullListIsRefused();
};

// The two rows differ only in the decimal separator, which decides how the proposed radius and
// mass are written.
void TestCentralForces::newtonDefaults_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("mass");
    QTest::newRow("comma") << true << "6,38E6"
                           << "5,98E24";
    QTest::newRow("point") << false << "6.38E6"
                           << "5.98E24";
}

void TestCentralForces::newtonDefaults()
{
    QFETCH(bool, comma);
    QFETCH(QString, radius);
    QFETCH(QString, mass);
    LawFixture f;
    Session& s = f.session();
    s.decimalComma = comma;
    // With a 1 kg body, the expected force is the law constant divided by the squared distance.
    s.params.mass = 1;
    // A pending colour set before the command is given to the new entry and then cleared to -1.
    s.annotations.pendingColour = 65280;
    // Every question answered with what it proposes.
    for (const QString& a : {radius, mass, QStringLiteral("00E0"), QStringLiteral("-3E7")})
        f.dialogs->queueInput(a);
    f.trigger(MenuId::mnunewton);
    QCOMPARE(f.window->commandCode(), 55);

    // inputs() lists every question in the order asked, so four means the command ran to the end
    // without asking again.
    const auto asked = f.inputs();
    QCOMPARE(asked.size(), std::size_t(4));
    QCOMPARE(asked[0].text, QStringLiteral("Rayon de l'astre en m : "));
    QCOMPARE(asked[0].title, QStringLiteral("Force de gravitation"));
    QCOMPARE(asked[0].defaultText, radius);
    QCOMPARE(asked[1].text, QStringLiteral("Masse de l'astre en kg : "));
    QCOMPARE(asked[1].title, QStringLiteral("Fg"));
    QCOMPARE(asked[1].defaultText, mass);
    QCOMPARE(asked[2].text, QStringLiteral("abcisse du point central O en m : "));
    QCOMPARE(asked[2].defaultText, QStringLiteral("00E0"));
    QCOMPARE(asked[3].text, QStringLiteral("ordonnée du point central O en m : "));
    QCOMPARE(asked[3].title, QStringLiteral("Fg"));
    QCOMPARE(asked[3].defaultText, QStringLiteral("-3E7"));
    QVERIFY(f.messages().empty());

    QCOMPARE(int(s.forces.law), 5);
    QCOMPARE(s.forces.bodyRadius, 6.38e6);
    // 3.99e14 is the typed mass, 5.98e24, times about 6.67e-11.
    VERIFY_NEAR(s.forces.lawConstant, 3.99e14, 0.01e14);
    QCOMPARE(s.forces.centreY, -3e7);
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("Fg"));
    QCOMPARE(s.forceList.at(1).fx, 0.0);
    // The body is at (0, 0) and O at (0, -3e7), so 3.99e14 / 9e14 = 0.443 N, pointing down towards
    // O with no x part.
    VERIFY_NEAR(s.forceList.at(1).fy, -0.443, 0.001);
    // The pending colour went to the entry; 0.443 N is drawn 2.2 cm long.
    QCOMPARE(s.forceList.at(1).colour, 65280.0f);
    QCOMPARE(s.annotations.pendingColour, -1);
    // The scale is chosen from this first force: 0.443 N at 0.2 N per centimetre is about 864
    // canvas units.
    VERIFY_NEAR_RELATIVE(s.scales.force, 0.2 / 390, 1e-12);
    // The point of application is stored in force-scale units, so dividing by the scale gives back
    // the canvas x of the origin.
    QCOMPARE(s.forceList.at(1).pointX / s.scales.force, LawFixture::kOrigin.x());
    // Canvas y grows downwards, so 600 units below the origin lies on the 864-unit arrow and 600
    // above does not.
    QVERIFY(f.pixelsNear(LawFixture::kOrigin + QPointF(0, 600), 65280) > 0);
    QCOMPARE(f.pixelsNear(LawFixture::kOrigin + QPointF(0, -600), 65280), 0);
}

void TestCentralForces::secondNewtonAppendsWithoutRescale()
{
    LawFixture f;
    Session& s = f.session();
    f.answer({"6,38E6", "5,98E24", "00E0", "-3E7"});
    f.trigger(MenuId::mnunewton);
    const double scale = s.scales.force;
    // O twice as far away, 6e7 m, quarters the force.
    f.answer({"6,38E6", "5,98E24", "0", "-6E7"});
    f.trigger(MenuId::mnunewton);
    QCOMPARE(s.forceList.count, 2);
    QCOMPARE(s.forceList.at(2).name, QStringLiteral("Fg"));
    VERIFY_NEAR(s.forceList.at(2).fy, -0.443 / 4, 0.001);
    // Exact equality: appending a second force keeps the scale chosen for the first.
    QCOMPARE(s.scales.force, scale);
}

void TestCentralForces::coulombPushesAway()
{
    LawFixture f;
    Session& s = f.session();
    // O at 0.01 m is 10 mm, drawn 10 cm or 3900 units from the body at this scale.
    s.frame.metresPerUnit = kMillimetreScale;
    const QPointF origin(4000, 5000);  // O is 10 cm above
    f.placeOrigin(origin);
    s.params.charge = 1.6e-19;
    f.answer({"1,6E-19", "00E0", "0,01"});
    f.trigger(MenuId::mnucoulomb);
    const auto asked = f.inputs();
    QCOMPARE(asked.size(), std::size_t(3));
    QCOMPARE(asked[0].text, QStringLiteral("Charge centrale : "));
    QCOMPARE(asked[0].title, QStringLiteral("Fe"));
    QCOMPARE(asked[0].defaultText, QStringLiteral("1,6E-19"));
    QCOMPARE(asked[1].text, QStringLiteral("abcisse du point central O en m : "));
    QCOMPARE(asked[2].text, QStringLiteral("ordonnée du point central O en m : "));
    QCOMPARE(asked[2].defaultText, QStringLiteral("00E0"));
    QVERIFY(f.messages().empty());

    QCOMPARE(int(s.forces.law), 6);
    // 1.44e-9 is the central charge, 1.6e-19, times about 9e9.
    VERIFY_NEAR(s.forces.lawConstant, 1.44e-9, 1e-20);
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("Fe"));
    QCOMPARE(s.forceList.at(1).fx, 0.0);
    QVERIFY(s.forceList.at(1).fy < 0);  // downwards, away from O above
    // 1.44e-9 × 1.6e-19 / 0.01² = 2.304e-24 N.
    VERIFY_NEAR(s.forceList.at(1).fy, -2.304e-24, 1e-27);
    // Rescaled to draw it; O marked.
    const auto colour = static_cast<ColourNumber>(s.forceList.at(1).colour);
    QVERIFY(f.pixelsNear(origin + QPointF(0, 300), colour) > 0);
    // f.at maps the world point O at (0, 0.01) to the canvas; its mark is sought 80 units to the
    // right in the trajectory colour.
    QVERIFY(f.pixelsNear(f.at(0, 0.01) + QPointF(80, 0), s.colours.trajectory) > 0);
}

// Each row's answers make the command refuse the scale; the text says whether it is too small or
// too large.
void TestCentralForces::scaleRefusalsResetTheScene_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    // O 100 m from the body at (0, 0) gives 3.99e14 / 1e4, about 4e10 N.
    QTest::newRow("Newton O=(100,0)")
        << "mnunewton" << QStringList{"6,38E6", "5,98E24", "100", "0"}
        << "Echelle trop petite : modifier l'échelle puis recommencer.";
    QTest::newRow("Coulomb at O") << "mnucoulomb" << QStringList{"1,6E-19", "00E0", "00E0"}
                                  << "Echelle trop grande : modifier l'échelle puis recommencer.";
    QTest::newRow("Coulomb far left and below")
        << "mnucoulomb" << QStringList{"1,6E-19", "-50", "-50"}
        << "Echelle trop grande : modifier l'échelle puis recommencer.";
}

void TestCentralForces::scaleRefusalsResetTheScene()
{
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    LawFixture f;
    Session& s = f.session();
    // One force is already listed, so the test can see the refusal empty the list rather than
    // merely add nothing.
    s.forceList.count = 1;
    s.forceList.at(1).name = QStringLiteral("P");
    for (const QString& a : answers) f.dialogs->queueInput(a);
    // menuIdNamed turns the row's name into its menu id, so one body serves both laws.
    f.window->action(testing::menuIdNamed(command)).trigger();
    QCOMPARE(f.messages().size(), std::size_t(1));
    QTEST(f.lastMessage(), "message");
    QCOMPARE(f.messages()[0].title, QStringLiteral("Echelle incorrecte"));
    QCOMPARE(f.messages()[0].icon, MessageIcon::Warning);
    // "Nouveau": an empty scene.
    QCOMPARE(f.window->commandCode(), 10);
    QCOMPARE(s.forceList.count, 0);
    QCOMPARE(int(s.forces.law), 0);
    QVERIFY(!s.frame.hasOrigin());
}

void TestCentralForces::emptyAnswersAndSeparators()
{
    LawFixture f;
    Session& s = f.session();
    s.forceList.count = 1;
    s.forceList.at(1).name = QStringLiteral("P");
    s.forces.law = ForceLaw::UniformGravity;

    // Cancel at the first question: nothing changes.
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnunewton);
    // 8 is the value set above through ForceLaw::UniformGravity, untouched by the cancel.
    QCOMPARE(int(s.forces.law), 8);
    QCOMPARE(s.forceList.count, 1);

    // Cancel after the entry was added: it goes, what was typed stays.
    f.answer({"7E6"});
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnunewton);
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("P"));
    QCOMPARE(s.forces.bodyRadius, 7e6);
    QCOMPARE(int(s.forces.law), 5);

    // A point: the message, then the first question again with the list as it was.
    f.dialogs->calls.clear();
    // The third answer, 1.5, has a point; the last four answers complete the repeated round.
    f.answer({"6,38E6", "5,98E24", "1.5", "6,38E6", "5,98E24", "0", "-3E7"});
    f.trigger(MenuId::mnunewton);
    QCOMPARE(f.messages().size(), std::size_t(1));
    QCOMPARE(f.lastMessage(), QStringLiteral("Utiliser la virgule au lieu du point"));
    QCOMPARE(f.inputs()[3].text, QStringLiteral("Rayon de l'astre en m : "));
    // P stays first and the retried round appends Fg as entry 2.
    QCOMPARE(s.forceList.count, 2);
    QCOMPARE(s.forceList.at(2).name, QStringLiteral("Fg"));

    // Coulomb: cancel at the charge gives the entry back and the law.
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnucoulomb);
    QCOMPARE(s.forceList.count, 2);
    // 5 is the Newton law left by the steps above.
    QCOMPARE(int(s.forces.law), 5);
    // Letters for a number end the command without adding anything.
    f.answer({"1,6E-19", "abc"});
    f.trigger(MenuId::mnucoulomb);
    QCOMPARE(s.forceList.count, 2);
    // Every queued answer was taken, so the abscissa was asked before the command stopped.
    QVERIFY(f.dialogs->allAnswersUsed());
}

void TestCentralForces::fullListIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("Fluides") << "mnufrottfluide"
                             << "Frottements fluides";
    QTest::newRow("Solides") << "mnufrottsolide"
                             << "Frottements solides";
    QTest::newRow("Tension") << "mnutensionressort"
                             << "Tension";
    QTest::newRow("Newton") << "mnunewton"
                            << "Force de gravitation";
    QTest::newRow("Coulomb") << "mnucoulomb"
                             << "Fe";
}

void TestCentralForces::fullListIsRefused()
{
    QFETCH(QString, command);
    LawFixture f;
    Session& s = f.session();
    s.forceList.count = ForceList::kMaxForces;
    s.forces.law = ForceLaw::UniformGravity;
    // Answers are queued so a command that did ask would find them; the empty inputs() check shows
    // none was asked.
    f.answer({"X", "1", "1", "1"});
    f.window->action(testing::menuIdNamed(command)).trigger();
    QCOMPARE(f.messages().size(), std::size_t(1));
    QCOMPARE(f.lastMessage(), forceListFullMessage());
    QTEST(f.messages()[0].title, "title");
    QCOMPARE(f.messages()[0].icon, MessageIcon::Warning);
    QVERIFY(f.inputs().empty());
    QVERIFY(!f.frameShown());
    QCOMPARE(s.forceList.count, ForceList::kMaxForces);
    // The law set before the trigger is left as it was.
    QCOMPARE(int(s.forces.law), 8);
}

QTEST_MAIN(TestCentralForces)
#include "tst_centralforces.moc"
