#include "analysis/EnergyCurves.h"
#include "core/simulation/RunFixtures.h"
#include "simulation/RunEngine.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;
using namespace vortilo::testing;

namespace {

Session freeFall(int points)
{
    Session s = wideScene();
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = -9.81;
    s.params.mass = 2;
    s.params.maxPoints = points;
    RunEngine engine(s);
    engine.start();
    engine.runToEnd();
    return s;
}

// A spring point at the equilibrium position (the centre), with a speed.
Session springAtCentre(double vx)
{
    Session s = wideScene();
    s.forces.law = ForceLaw::Spring;
    s.forces.lawConstant = 20;
    s.params.mass = 0.5;
    s.trajectory.resize(1);
    s.trajectory.pointCount = 1;
    s.trajectory.x[1] = s.frame.originX;
    s.trajectory.y[1] = s.frame.originY;
    s.trajectory.vx[1] = vx;
    return s;
}

}  // namespace

class TestEnergies : public QObject {
    Q_OBJECT

private slots:
    void freeFallKeepsItsMechanicalEnergy();
    void springOffsetOnlyWhereTheMobileMoves_data();
    void springOffsetOnlyWhereTheMobileMoves();
    void potentialEnergyNeedsAFieldOrASpring_data();
    void potentialEnergyNeedsAFieldOrASpring();
    void referencesOfTheCanvasBars();
    void seriesAndSamplingSteps();
};

void TestEnergies::freeFallKeepsItsMechanicalEnergy()
{
    const Session s = freeFall(200);
    const double first = energiesAt(s, 1, 0, OffsetRule::WhenNotAtRest).mechanical;
    for (int i = 1; i <= 200; ++i) {
        const PointEnergies e = energiesAt(s, i, 0, OffsetRule::WhenNotAtRest);
        VERIFY_NEAR2(e.mechanical, first, 1e-9, qPrintable(QString::number(i)));
        // Falling from O: Ec grows exactly as Ep goes down.
        VERIFY_NEAR(e.kinetic, -e.potential, 1e-9);
        VERIFY_NEAR(e.speed, 9.81 * i * 0.01, 1e-9);
    }
    // Released at O with no speed: Em is 0 and shown as 0.
    QCOMPARE(first, 0.0);
}

void TestEnergies::springOffsetOnlyWhereTheMobileMoves_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("potential");

    // The canvas commands add the offset only where Ec + Ep is not zero.
    QTest::newRow("moving, canvas") << 2.0 << int(OffsetRule::WhenNotAtRest) << 3.5;
    QTest::newRow("at rest, canvas") << 0.0 << int(OffsetRule::WhenNotAtRest) << 0.0;
    // The energy window always adds it.
    QTest::newRow("moving, window") << 2.0 << int(OffsetRule::Always) << 3.5;
    QTest::newRow("at rest, window") << 0.0 << int(OffsetRule::Always) << 3.5;
}

void TestEnergies::springOffsetOnlyWhereTheMobileMoves()
{
    QFETCH(double, speed);
    QFETCH(int, rule);
    QFETCH(double, potential);
    const Session s = springAtCentre(speed);
    const PointEnergies e = energiesAt(s, 1, 3.5, OffsetRule(rule));
    QCOMPARE(e.potential, potential);
    QCOMPARE(e.kinetic, 0.5 * 0.5 * speed * speed);
    QCOMPARE(e.mechanical, e.kinetic + e.potential);
}

void TestEnergies::potentialEnergyNeedsAFieldOrASpring_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<double>("electricX");
    QTest::addColumn<double>("gravityY");
    QTest::addColumn<bool>("defined");

    QTest::newRow("user forces only") << int(ForceLaw::ConstantForces) << 0.0 << 0.0 << false;
    QTest::newRow("spring") << int(ForceLaw::Spring) << 0.0 << 0.0 << true;
    QTest::newRow("electric field") << int(ForceLaw::ConstantForces) << 100.0 << 0.0 << true;
    QTest::newRow("gravity") << int(ForceLaw::UniformGravity) << 0.0 << -9.81 << true;
}

void TestEnergies::potentialEnergyNeedsAFieldOrASpring()
{
    QFETCH(int, law);
    QFETCH(double, electricX);
    QFETCH(double, gravityY);
    QFETCH(bool, defined);
    Session s;
    s.forces.law = ForceLaw(law);
    s.forces.electricX = electricX;
    s.forces.gravityY = gravityY;
    QCOMPARE(potentialEnergyDefined(s), defined);
}

void TestEnergies::referencesOfTheCanvasBars()
{
    // Thrown up from O: Em is the same everywhere, so both references are it.
    Session s = wideScene();
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = -9.81;
    s.initialVelocity = {3, 4, 0, 0};
    s.params.maxPoints = 60;
    RunEngine engine(s);
    engine.start();
    engine.runToEnd();
    const double em = energiesAt(s, 1, 0, OffsetRule::WhenNotAtRest).mechanical;
    VERIFY_NEAR(em, 0.5 * 25, 1e-9);
    VERIFY_NEAR(pointToolReference(s), em, 1e-9);
    VERIFY_NEAR(curveReference(s), em, 1e-9);

    // A short run: the reference grows when an energy stands out of it.
    Session few = freeFall(10);
    few.measure.epOffset = 0;
    // Em = 0 everywhere: the largest Em is 0, so the reference is the Ec of
    // point 1, and its Ep (-Ec) does not stand out of it.
    const PointEnergies e1 = energiesAt(few, 1, 0, OffsetRule::WhenNotAtRest);
    VERIFY_NEAR(pointToolReference(few), e1.kinetic, 1e-12);
    // Nothing drawable: a mobile at rest in no field of energy.
    Session rest = freeFall(10);
    for (int i = 1; i <= 10; ++i) {
        rest.trajectory.vy[std::size_t(i)] = 0;
        rest.trajectory.y[std::size_t(i)] = rest.frame.originY;
    }
    QCOMPARE(pointToolReference(rest), 0.0);
    QCOMPARE(curveReference(rest), 0.0);
}

void TestEnergies::seriesAndSamplingSteps()
{
    QCOMPARE(curveSamplingStep(50), 1);
    QCOMPARE(curveSamplingStep(51), 5);
    QCOMPARE(seriesStep(0), 0);   // a plain click
    QCOMPARE(seriesStep(1), 0);   // Shift alone
    QCOMPARE(seriesStep(2), 1);   // Ctrl: every point
    QCOMPARE(seriesStep(6), 21);  // Ctrl-Alt: every 21st
}

QTEST_GUILESS_MAIN(TestEnergies)
#include "tst_energies.moc"
