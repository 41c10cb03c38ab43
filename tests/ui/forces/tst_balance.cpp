/*
 * Tests the balance commands (one unknown force, non-zero sum, two unknowns by direction) on a
 * window carrying only the balance and run commands, with the origin placed at (3000, 4000).
 * Forces are appended straight into the session's force list with exact components instead of
 * being drawn, then a menu action computes the balance, fills the caption strip and draws the
 * result. Direction prompts and error boxes are answered from ScriptedDialogs queues, which are
 * consumed in order, so the number and order of queued answers is part of each scenario.
 */
#include "ForcesFixture.h"

#include "forces/ForceListEditing.h"
#include "shell/NumberFormat.h"
#include "support/Near.h"
#include "ui/forces/BalanceCommands.h"
#include "ui/simulation/RunCommands.h"
#include "ui/simulation/RunDriver.h"
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

namespace {

// The balance and run commands on a window whose origin is placed.
struct BalanceFixture : ForcesFixture {
    // Kept so unknownForcesStopTrace can ask the driver whether a run started.
    RunCommands* run = nullptr;

    // Groups::None leaves out the velocity and field commands, so only the commands added below
    // answer the menus.
    BalanceFixture() : ForcesFixture(Groups::None)
    {
        window->addCommands<BalanceCommands>();
        run = &window->addCommands<RunCommands>(pieces().canvas, pieces().magneticFrame);
        placeOrigin({3000, 4000});
    }

    // A force drawn from a canvas point (stored times the force scale).
    void addForce(const char* name, double fx, double fy, QPointF at = {3000, 4000})
    {
        Session& s = session();
        int pending = -1;
        // appendForce returns the new entry's index; pending is passed in as -1 and its value
        // after the call is not used.
        const int i = appendForce(s.forceList, QString::fromUtf8(name), pending, s.colours.force);
        ForceEntry& force = s.forceList.at(i);
        force.fx = fx;
        force.fy = fy;
        // Canvas coordinates are stored multiplied by scales.force, so a test that changes the
        // scale must do so before adding its forces.
        force.pointX = at.x() * s.scales.force;
        force.pointY = at.y() * s.scales.force;
    }

    ColourNumber balanceColour() { return static_cast<ColourNumber>(session().balance.colour); }
};

}  // namespace

class TestBalance : public QObject {
    Q_OBJECT

private slots:
    void oneUnknownOpposesTheSum();
    void nonZeroSumIsDrawnFromTheFirstForce();
    void twoUnknowns_data();
    void twoUnknowns();
    void parallelDirectionsAreReported();
    void directionsAreReadWithEitherSeparator();
    void gravityFieldMakesItAMotion();
    void unknownForcesStopTrace();
};

void TestBalance::oneUnknownOpposesTheSum()
{
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("P", 0, -10);
    // A colour set before mnu1F becomes the balance colour and is reset to -1 once used.
    s.annotations.pendingColour = 65280;
    f.trigger(MenuId::mnu1F);
    QCOMPARE(f.window->commandCode(), 57);
    QVERIFY(s.balance.showUnknown && !s.balance.showSum && !s.balance.showTwoUnknowns);
    QCOMPARE(s.balance.sumY, -10.0);
    QCOMPARE(s.balance.colour, 65280);
    QCOMPARE(s.annotations.pendingColour, -1);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("F(N)"));
    // The unknown opposes the 10 N weight, so its magnitude shows as 1,00E1 with the decimal comma
    // and its direction as 90 degrees.
    QCOMPARE(f.value(StripSlot::Vy), QStringLiteral("1,00E1"));
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("90,0"));
    QVERIFY(!f.shown(StripSlot::Vx2));
    // X points up from the force's point: 10 N at 1 cm per newton is 3900 units.
    QVERIFY(f.pixelsNear({3000, 4000 - 1950}, 65280) > 0);
    QVERIFY(f.dialogs->calls.empty());
}

void TestBalance::nonZeroSumIsDrawnFromTheFirstForce()
{
    BalanceFixture f;
    Session& s = f.session();
    // 5/390 means 390/5 = 78 canvas units per newton, so F1 = 3 N spans 234 units and F2 = 4 N
    // spans 312.
    s.scales.force = 5.0 / 390;
    s.frame.axisAngle = 30;
    f.addForce("F1", 3, 0, {2000, 3000});
    f.addForce("F2", 0, 4, {6000, 5000});
    f.trigger(MenuId::mnunonnulle);
    QVERIFY(s.balance.showSum && !s.balance.showUnknown);
    QCOMPARE(s.balance.sumX, 3.0);
    QCOMPARE(s.balance.sumY, 4.0);
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("5,00E0"));
    // The sum (3, 4) has magnitude 5 and angle atan2(4, 3) = 53.13 degrees, shown to one decimal.
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("53,1"));
    // Turned axes: the components along x', y' are shown too.
    QVERIFY(f.shown(StripSlot::Vx2));
    QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("F'x(N)"));
    const double t = 30 * 3.14159 / 180;
    QCOMPARE(f.value(StripSlot::Vx2),
             formatNumber(3 * std::cos(t) + 4 * std::sin(t), QStringLiteral("0.00E-0"), true));
    // S starts at the point of force 1: its middle is at (2000 + 117, 3000 - 156).
    QVERIFY(f.pixelsNear({2000 + 117, 3000 - 156}, f.balanceColour()) > 0);
}

void TestBalance::twoUnknowns_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<QString>("angle1");
    QTest::addColumn<QString>("angle2");
    QTest::addColumn<double>("x1x");
    QTest::addColumn<double>("x1y");
    QTest::addColumn<double>("x2x");
    QTest::addColumn<double>("x2y");
    // Sum (0, -10): equal magnitudes a along 30 and 150 degrees give 0.5a + 0.5a = 10, so a = 10
    // and X1 = (8.66, 5).
    QTest::newRow("weight, 30 and 150") << 0.0 << -10.0 << "30"
                                        << "150" << 8.66025 << 5.0 << -8.66025 << 5.0;
    // R along 240: both forces act against the typed directions.
    QTest::newRow("R along 240, 30 and 120") << 5.0 << 8.66025 << "30"
                                             << "120" << -7.5 << -4.33013 << 2.5 << -4.33013;
    QTest::newRow("axes") << 3.0 << -4.0 << "0"
                          << "90" << -3.0 << 0.0 << 0.0 << 4.0;
}

void TestBalance::twoUnknowns()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(QString, angle1);
    QFETCH(QString, angle2);
    QFETCH(double, x1x);
    QFETCH(double, x1y);
    QFETCH(double, x2x);
    QFETCH(double, x2y);
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("F", fx, fy);
    f.dialogs->queueInput(angle1);
    f.dialogs->queueInput(angle2);
    f.trigger(MenuId::mnu2F);

    const auto& calls = f.dialogs->calls;
    QCOMPARE(calls.size(), std::size_t(2));
    QCOMPARE(calls[0].text, QStringLiteral("Angle de la 1ère force/Ox :"));
    QCOMPARE(calls[0].title, QStringLiteral("Angle"));
    // The defaults offered are 30 and 120 degrees, whatever answers are queued.
    QCOMPARE(calls[0].defaultText, QStringLiteral("30"));
    QCOMPARE(calls[1].text, QStringLiteral("Angle de la 2ème force/Ox :"));
    QCOMPARE(calls[1].defaultText, QStringLiteral("120"));

    const ForceBalance& b = s.balance;
    QVERIFY(b.showTwoUnknowns && !b.showSum && !b.showUnknown);
    VERIFY_NEAR(b.unknown1X, x1x, 1e-3);
    VERIFY_NEAR(b.unknown1Y, x1y, 1e-3);
    VERIFY_NEAR(b.unknown2X, x2x, 1e-3);
    VERIFY_NEAR(b.unknown2Y, x2y, 1e-3);
    // Whatever the directions, the two unknowns together cancel the given force.
    VERIFY_NEAR(b.unknown1X + b.unknown2X, -fx, 1e-4);
    VERIFY_NEAR(b.unknown1Y + b.unknown2Y, -fy, 1e-4);
    // The strip ends on X2 with its typed direction.
    QCOMPARE(f.value(StripSlot::Vx), formatNumber(x2x, QStringLiteral("0.00E-0"), true));
    QCOMPARE(f.value(StripSlot::Alpha),
             formatNumber(angle2.toDouble(), QStringLiteral("#0.0"), true));
}

void TestBalance::parallelDirectionsAreReported()
{
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("P", 0, -10);
    // 30 and 210 degrees are parallel, so the solve divides by zero; Retry asks both directions
    // again and 45, 60 are then solved.
    for (const char* answer : {"30", "210", "45", "60"})
        f.dialogs->queueInput(QString::fromLatin1(answer));
    f.dialogs->queueMessage(MessageAnswer::Retry);  // then asks the directions again
    f.trigger(MenuId::mnu2F);
    const auto m = f.messages();
    QCOMPARE(m.size(), std::size_t(1));
    QCOMPARE(m[0].text, QStringLiteral("Division par zéro"));
    QVERIFY(s.balance.showTwoUnknowns);
    QCOMPARE(s.balance.direction1, 45.0);
    VERIFY_NEAR(s.balance.unknown1X + s.balance.unknown2X, 0.0, 1e-9);

    // Cancel leaves no exercise set, and nothing to draw.
    f.dialogs->queueInput(QStringLiteral("30"));
    f.dialogs->queueInput(QStringLiteral("30"));
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    f.trigger(MenuId::mnu2F);
    QVERIFY(!s.balance.showTwoUnknowns);
    QCOMPARE(s.balance.unknown1X, 0.0);
    QCOMPARE(s.balance.unknown2Y, 0.0);
}

void TestBalance::directionsAreReadWithEitherSeparator()
{
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("P", 0, -10);
    // The comma is read as the decimal separator, and the rejected "abc" makes the command ask the
    // second direction again.
    f.dialogs->queueInput(QStringLiteral("22,5"));
    f.dialogs->queueInput(QStringLiteral("abc"));  // asked again
    f.dialogs->queueInput(QStringLiteral("112.5"));
    f.trigger(MenuId::mnu2F);
    QCOMPARE(s.balance.direction1, 22.5);
    QCOMPARE(s.balance.direction2, 112.5);
    const auto m = f.messages();
    QCOMPARE(m.size(), std::size_t(1));
    QCOMPARE(m[0].text, QStringLiteral("Réessayer"));
    QCOMPARE(m[0].title, QStringLiteral("Saisie incorrecte"));

    // An empty answer ends the command and keeps the previous unknowns.
    const double x1 = s.balance.unknown1X;
    // An empty answer to the first prompt ends the command and keeps the unknowns and directions
    // from the run before.
    f.dialogs->queueInput(QString());
    f.trigger(MenuId::mnu2F);
    QCOMPARE(s.balance.unknown1X, x1);
    QCOMPARE(s.balance.direction2, 112.5);
}

void TestBalance::gravityFieldMakesItAMotion()
{
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("F", 2, 0);
    // With a non-zero field the two-unknown command sets its flag without asking any direction and
    // leaves the unknowns at zero.
    s.forces.gravityY = -9.81;
    f.trigger(MenuId::mnu2F);
    QVERIFY(s.balance.showTwoUnknowns);
    QVERIFY(f.dialogs->calls.empty());
    QCOMPARE(s.balance.unknown1X, 0.0);

    // Here mnu1F turns on both the unknown and the sum, and the sum is left at zero.
    f.trigger(MenuId::mnu1F);
    QVERIFY(s.balance.showUnknown && s.balance.showSum && !s.balance.showTwoUnknowns);
    QCOMPARE(s.balance.sumX, 0.0);  // nothing drawn
}

void TestBalance::unknownForcesStopTrace()
{
    BalanceFixture f;
    Session& s = f.session();
    f.addForce("F", 2, 0);
    // Once the one-unknown exercise is set, Tracé starts no run and stores no point.
    f.trigger(MenuId::mnu1F);
    f.trigger(MenuId::mnutrace);
    QVERIFY(!f.run->driver().isRunning());
    QCOMPARE(s.trajectory.pointCount, 0);

    // The sum alone is no exercise: the motion runs.
    f.trigger(MenuId::mnunonnulle);
    // After the non-zero sum command, Tracé runs and stores points, which QTRY_VERIFY waits for.
    f.trigger(MenuId::mnutrace);
    QTRY_VERIFY(s.trajectory.pointCount > 0);
}

QTEST_MAIN(TestBalance)
#include "tst_balance.moc"
