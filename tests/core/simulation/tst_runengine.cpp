/*
 * Exercises the run engine across its force laws and its run control. Each test builds a Session
 * with the fixtures wideScene or sceneAt, sets the force law, the parameters and the initial
 * velocity, then drives a RunEngine: start() first, then runToEnd(), step() or advance(n) for
 * batches, with pause(), resume(), finish(), applyImpulse() and refreshForces() in between. The
 * engine writes its points into the session's trajectory arrays, which the tests compare with
 * closed-form solutions, with end reasons and messages, and with fixed end states. Data-driven
 * rows carry SceneSetup lambdas applied to a fresh wideScene, so one slot covers many scenes.
 */
#include "RunFixtures.h"
#include "shell/AppError.h"
#include "simulation/RunEngine.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>
#include <functional>

using namespace vortilo;
using namespace vortilo::testing;

using SceneSetup = std::function<void(Session&)>;
// Registering both types lets QTest use them as column types and lets QFETCH read them back.
Q_DECLARE_METATYPE(SceneSetup)
Q_DECLARE_METATYPE(EndReason)

namespace {

// Metres per canvas unit used with sceneAt for the orbit and the electron scenes.
constexpr double kSatelliteScale = 25641.02564102564;  // m per canvas unit
constexpr double kElectronScale = 2.5641025641025643e-05;

// The engine is local, but the points stay in s because the engine fills the session it was given.
RunSummary runScene(Session& s)
{
    RunEngine engine(s);
    engine.start();
    return engine.runToEnd();
}

}  // namespace

class RunEngineTest : public QObject {
    Q_OBJECT

private slots:
    // Motions with known solutions.
    void uniformFieldIsExact();
    void fluidFrictionDecaysExponentially();
    void springFollowsSine();
    void circularOrbitKeepsRadiusAndEnergy();
    void cyclotronRadius();

    // How runs end.
    void runEnds_data();
    void runEnds();
    void solidFriction_data();
    void solidFriction();
    void pointOutsideAreaIsStoredButNotCounted();
    void divisionByZeroEndsTheRun();
    void failedStartKeepsPreviousTrajectory();
    void damagedPointCount_data();
    void damagedPointCount();

    // Run control.
    void pauseThenFinKeepsPoints();
    void finWhileRunning();
    void impulse_data();
    void impulse();
    void resumeWhenNotPausedChangesNothing();
    void stopLimits_data();
    void stopLimits();
    void batchesMatchSingleSteps();
    void fieldChangedDuringRun();

    // Fixed scenes whose end state must not move.
    void goldenRuns_data();
    void goldenRuns();
};

void RunEngineTest::uniformFieldIsExact()
{
    Session s = wideScene();
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = -9.81;
    s.initialVelocity = {3, 4, 0, 0};
    s.params.maxPoints = 200;
    const RunSummary summary = runScene(s);
    QCOMPARE(summary.pointCount, 200);
    // Fourth-order Runge-Kutta is exact for a constant acceleration.
    for (int i = 1; i <= 200; ++i) {
        // Point i lies at t = i·0.01, the time step of wideScene, which these scenes do not
        // change.
        const double t = i * 0.01;
        VERIFY_NEAR(shownX(s, i), 3 * t, 1e-9);
        VERIFY_NEAR(shownY(s, i), 4 * t - 9.81 * t * t / 2, 1e-9);
        VERIFY_NEAR(s.trajectory.vx[i], 3, 1e-12);
        VERIFY_NEAR(s.trajectory.vy[i], 4 - 9.81 * t, 1e-9);
        VERIFY_NEAR(s.trajectory.ax[i], 0.0, 1e-12);
        VERIFY_NEAR(s.trajectory.ay[i], -9.81, 1e-12);
    }
    // 200 steps of 0.01 s make an end time of 2 s.
    QCOMPARE(s.run.endTime, 2.0);
}

void RunEngineTest::fluidFrictionDecaysExponentially()
{
    Session s = wideScene();
    s.forces.law = ForceLaw::FluidFriction;
    s.forces.frictionCoefficient = 1.5;
    s.params.mass = 3;  // k/m = 0.5 s^-1
    s.initialVelocity = {10, 0, 0, 0};
    s.params.maxPoints = 400;
    runScene(s);
    QCOMPARE(s.trajectory.pointCount, 400);
    for (int i : {1, 100, 400}) {
        // With k/m = 0.5 the speed is 10·e^(-0.5t) and the position is (10/0.5)(1 − e^(-0.5t)); at
        // t = 1 that gives vx ≈ 6.065 m/s and x ≈ 7.87 m.
        const double t = i * 0.01, decay = std::exp(-0.5 * t);
        VERIFY_NEAR_RELATIVE(s.trajectory.vx[i], 10 * decay, 1e-9);
        VERIFY_NEAR(shownX(s, i), 20 * (1 - decay), 1e-9);
        // The stored acceleration is the mean over the step.
        const double mean = 10 * (decay - std::exp(-0.5 * (t - 0.01))) / 0.01;
        VERIFY_NEAR_RELATIVE(s.trajectory.ax[i], mean, 1e-8);
    }
}

void RunEngineTest::springFollowsSine()
{
    Session s = wideScene();
    s.forces.law = ForceLaw::Spring;
    s.forces.lawConstant = 20;
    s.params.mass = 0.5;
    s.params.dt = 0.001;
    s.initialVelocity = {1, 0, 0, 0};
    const double w = std::sqrt(20 / 0.5), period = 2 * M_PI * std::sqrt(0.5 / 20);
    // ω = √40 ≈ 6.325 rad/s and the period is ≈ 0.9935 s, so two periods take ceil(1986.9) = 1987
    // points.
    s.params.maxPoints = std::ceil(2 * period / 0.001);  // two periods
    runScene(s);
    for (int i = 1; i <= s.trajectory.pointCount; ++i) {
        const double t = i * 0.001;
        VERIFY_NEAR(shownX(s, i), std::sin(w * t) / w, 1e-9);
        VERIFY_NEAR(s.trajectory.vx[i], std::cos(w * t), 1e-9);
        VERIFY_NEAR(shownY(s, i), 0.0, 1e-9);
    }
}

void RunEngineTest::circularOrbitKeepsRadiusAndEnergy()
{
    const double gm = 6.67e-11 * 5.98e24, r0 = 7e6;
    Session s = sceneAt(kSatelliteScale, 6000, 1500);
    s.forces.law = ForceLaw::Newton;
    s.forces.lawConstant = gm;
    s.forces.centreY = -r0;  // the mobile starts above the centre
    s.params.dt = 5;
    s.params.mass = 720;
    // gm ≈ 3.989e14 m³/s², which gives v0 = √(gm/r0) ≈ 7549 m/s for a circular orbit of 7000 km.
    const double v0 = std::sqrt(gm / r0);
    s.initialVelocity = {v0, 0, 0, 0};
    const double period = 2 * M_PI * std::sqrt(r0 * r0 * r0 / gm);
    // The period is ≈ 5827 s, i.e. 1166 steps of 5 s; 10 more make sure the mobile crosses its
    // starting line.
    s.params.maxPoints = std::ceil(period / 5) + 10;
    const RunSummary summary = runScene(s);
    QVERIFY(summary.messages.isEmpty());
    QCOMPARE(summary.pointCount, static_cast<int>(s.params.maxPoints));
    const double energy0 = v0 * v0 / 2 - gm / r0;
    bool crossedBack = false;
    for (int i = 1; i <= summary.pointCount; ++i) {
        // With the centre r0 below O, Y is the height above the centre, not above O.
        const double X = shownX(s, i), Y = shownY(s, i) + r0;
        const double r = std::hypot(X, Y);
        const double v2 = s.trajectory.vx[i] * s.trajectory.vx[i] +
                          s.trajectory.vy[i] * s.trajectory.vy[i];
        VERIFY_NEAR_RELATIVE(r, r0, 1e-7);
        VERIFY_NEAR_RELATIVE(v2 / 2 - gm / r, energy0, 1e-7);
        // A crossing from X < 0 to X ≥ 0 in the upper half, after the first ten points, can only
        // come from a full turn back to the top.
        crossedBack = crossedBack || (i > 10 && X >= 0 && Y > 0 && shownX(s, i - 1) < 0);
    }
    QVERIFY(crossedBack);  // a whole clockwise turn: it starts at the top, moving right
}

void RunEngineTest::cyclotronRadius()
{
    const double m = 9.1e-31, q = -1.6e-19, b = 0.001, v = 1e7;
    Session s = sceneAt(kElectronScale, 6000, 6500);
    s.forces.law = ForceLaw::Magnetic;
    s.forces.magneticField = b;
    s.params.mass = m;
    s.params.charge = q;
    s.params.dt = 1e-11;
    s.params.maxPoints = 4000;  // a little more than one turn
    s.initialVelocity = {v, 0, 0, 0};
    runScene(s);
    QCOMPARE(s.trajectory.pointCount, 4000);
    // 9.1e-31·1e7 / (1.6e-19·1e-3) = 0.056875 m; one turn takes 2πm/(|q|B) ≈ 3.57e-8 s, about 3574
    // steps of 1e-11 s.
    const double radius = m * v / (std::abs(q) * b);
    VERIFY_NEAR(radius, 0.056875, 1e-12);
    // A negative charge moving to the right turns upwards: centre at (0, R).
    for (int i = 1; i <= 4000; ++i) {
        VERIFY_NEAR_RELATIVE(std::hypot(shownX(s, i), shownY(s, i) - radius), radius, 1e-8);
        VERIFY_NEAR_RELATIVE(std::hypot(s.trajectory.vx[i], s.trajectory.vy[i]), v, 1e-9);
    }
}

void RunEngineTest::runEnds_data()
{
    QTest::addColumn<SceneSetup>("setup");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<int>("points");  // -1: not fixed
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // Free motion at 1 m/s limited to 10 points; only dt changes between the two rows.
    auto slow = [](double dt) {
        return SceneSetup([dt](Session& s) {
            s.params.dt = dt;
            s.params.maxPoints = 10;
            s.initialVelocity = {1, 0, 0, 0};
        });
    };
    // 0.25 is a power-of-two fraction, so ten additions reach 2.5 exactly and the end time
    // triggers, while sums of 0.01 carry rounding and the store fills first.
    QTest::newRow("N points, time one step short of dt*N")
        << slow(0.01) << EndReason::StoreFull << 10 << QString() << QString();
    QTest::newRow("N points, time reaches dt*N")
        << slow(0.25) << EndReason::EndTime << 10 << QString() << QString();
    // wideScene with no force and no speed, left as it is.
    QTest::newRow("no force, no speed: rest after point 6")
        << SceneSetup([](Session&) {}) << EndReason::AtRest << 6 << QString() << QString();
    QTest::newRow("free fall from rest is not rest") << SceneSetup([](Session& s) {
        s.forces.law = ForceLaw::UniformGravity;
        s.forces.gravityY = -9.81;
        s.params.maxPoints = 20;
    }) << EndReason::EndTime << 20 << QString() << QString();

    const double gm = 6.67e-11 * 5.98e24;
    // Scenes on the satellite scale: the attracting centre centreBelow metres below O, with a
    // vertical start speed vy.
    auto earth = [gm](double centreBelow, double vy) {
        return SceneSetup([=](Session& s) {
            s = sceneAt(kSatelliteScale, 6000, 1500);
            s.forces.law = ForceLaw::Newton;
            s.forces.lawConstant = gm;
            s.forces.centreY = -centreBelow;
            s.initialVelocity = {0, vy, 0, 0};
            s.params.dt = 5;
            s.params.maxPoints = 30000;
        });
    };
    const QString atStart = QStringLiteral("Distance inférieure au rayon de l'Astre");
    const QString impossible = QStringLiteral("Tracé impossible");
    // 5e6 m is less than the 6380000 m radius the checks below use, so the run refuses to store
    // any point.
    QTest::newRow("start inside the body: no point")
        << earth(5e6, 0) << EndReason::CentralBody << 0 << atStart << impossible;
    // Ten metres above the surface and falling at 1e4 m/s, the mobile passes inside the body
    // within a step of 5 s.
    QTest::newRow("inside at a later stage of the first step: point kept")
        << earth(6380000 + 10, -1e4) << EndReason::CentralBody << 1 << atStart << impossible;
    QTest::newRow("falling onto the body later")
        << earth(7e6, 0) << EndReason::CentralBody << -1
        << QStringLiteral("Mobile à la surface de l'Astre")
        << QStringLiteral("Fin du tracé de la trajectoire");
}

void RunEngineTest::runEnds()
{
    QFETCH(SceneSetup, setup);
    QFETCH(EndReason, reason);
    QFETCH(int, points);
    QFETCH(QString, message);
    QFETCH(QString, title);

    Session s = wideScene();
    setup(s);
    const RunSummary summary = runScene(s);
    QCOMPARE(summary.reason, reason);
    // -1 marks rows whose exact count is not fixed; there the run must at least go past the rest
    // check's six points.
    if (points >= 0)
        QCOMPARE(summary.pointCount, points);
    else
        QVERIFY(summary.pointCount > 6);
    QCOMPARE(s.trajectory.pointCount, summary.pointCount);
    QCOMPARE(s.run.pointIndex, summary.pointCount);
    if (message.isEmpty()) {
        QVERIFY(summary.messages.isEmpty());
    } else {
        // A single message shows that the end is reported once per run, not once per step.
        QCOMPARE(summary.messages.size(), 1);  // once per run
        QCOMPARE(summary.messages[0].text, message);
        QCOMPARE(summary.messages[0].title, title);
        QCOMPARE(summary.messages[0].icon, MessageIcon::Information);
    }
    const int last = summary.pointCount;
    if (reason == EndReason::AtRest) {
        QVERIFY(std::abs(s.trajectory.vx[last]) < 1e-10 && std::abs(s.trajectory.vy[last]) < 1e-10);
        // The run must end at the first point at rest: either within the first six points, or the
        // point before it was still moving.
        QVERIFY(last <= 6 || std::abs(s.trajectory.vx[last - 1]) >= 1e-10);
    }
    if (reason == EndReason::CentralBody && last > 1) {
        // Every counted point but the last is still outside the body.
        const double centreBelow = -s.forces.centreY;
        // Only the last point may lie within the 6380000 m radius; the y offset moves the position
        // to centre-relative coordinates.
        QVERIFY(std::hypot(shownX(s, last - 1), shownY(s, last - 1) + centreBelow) > 6380000);
    }
}

void RunEngineTest::solidFriction_data()
{
    QTest::addColumn<SceneSetup>("setup");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<double>("X");  // where the mobile ends, relative to O
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("tolerance");

    // k/m = 2 m/s^2 against the motion.
    auto sliding = [](double vx, double vy, double slope) {
        return SceneSetup([=](Session& s) {
            s.forces.law = ForceLaw::SolidFriction;
            s.forces.frictionCoefficient = 2;
            s.initialVelocity = {vx, vy, 0, 0};
            s.params.maxPoints = 100;
            if (slope != 0) addForce(s, slope, 0);
        });
    };
    // At a deceleration of 2 m/s², 1 m/s stops after 1²/(2·2) = 0.25 m.
    QTest::newRow("stops after v0^2/2a")
        << sliding(1, 0, 0) << EndReason::AtRest << 0.25 << 0.0 << 0.01;
    // The speed is 1 m/s along (0.6, −0.8), so the same 0.25 m ends at (0.15, −0.2).
    QTest::newRow("stops on its line")
        << sliding(0.6, -0.8, 0) << EndReason::AtRest << 0.15 << -0.2 << 0.01;
    // A pull of 1 m/s² cannot overcome friction of 2 m/s², so the mobile stays at O.
    QTest::newRow("slope weaker than friction: stays")
        << sliding(0, 0, -1) << EndReason::AtRest << 0.0 << 0.0 << 1e-3;
    // Net -1 m/s^2 for one second.
    QTest::newRow("slope stronger than friction: slides")
        << sliding(0, 0, -3) << EndReason::EndTime << -0.5 << 0.0 << 0.01;
    // Solid friction can stop the spring anywhere its pull is at most the friction; the tolerance
    // 0.5/20 is that zone's half-width k/K for K = 20.
    QTest::newRow("spring ends in the zone |K.X| <= k") << SceneSetup([](Session& s) {
        s.forces.law = ForceLaw::Spring;
        s.forces.frictionKind = FrictionKind::Solid;
        s.forces.frictionCoefficient = 0.5;
        s.initialVelocity = {1, 0, 0, 0};
    }) << EndReason::AtRest << 0.0 << 0.0 << 0.5 / 20;
}

// A friction force of constant magnitude brings the mobile to rest and never
// drives it backwards.
void RunEngineTest::solidFriction()
{
    QFETCH(SceneSetup, setup);
    QFETCH(EndReason, reason);
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, tolerance);
    Session s = wideScene();
    setup(s);
    const RunSummary summary = runScene(s);
    QCOMPARE(summary.reason, reason);
    const int n = summary.pointCount;
    VERIFY_NEAR(shownX(s, n), X, tolerance);
    VERIFY_NEAR(shownY(s, n), Y, tolerance);
    // Only for pure friction without added forces: the velocity's dot product with the initial
    // velocity must never turn negative, so the mobile never reverses.
    if (s.forces.law == ForceLaw::SolidFriction && s.forceList.count == 0) {
        for (int i = 1; i <= n; ++i)
            QVERIFY(s.trajectory.vx[i] * s.initialVelocity.vx +
                        s.trajectory.vy[i] * s.initialVelocity.vy >=
                    0);
    }
}

void RunEngineTest::pointOutsideAreaIsStoredButNotCounted()
{
    // 0.01 m per unit: the area's right edge is at 117 m, the origin at 100 m.
    Session s = sceneAt(0.01, 10000, 4000);
    s.params.dt = 1;
    s.params.maxPoints = 100;
    s.initialVelocity = {1, 0, 0, 0};
    RunEngine engine(s);
    engine.start();
    StepResult last;
    int calls = 0;
    while ((last = engine.step()).status == StepStatus::PointStored) ++calls;
    QCOMPARE(calls, 16);
    QCOMPARE(last.status, StepStatus::Ended);
    QCOMPARE(last.reason, EndReason::AreaEdge);
    QCOMPARE(last.pointsStored(), 0);
    QCOMPARE(s.trajectory.pointCount, 16);
    // Trajectory x is in metres, the origin's 100 m plus the 16 m travelled.
    QCOMPARE(s.trajectory.x[16], 116.0);
    QCOMPARE(s.trajectory.x[17], 117.0);  // computed, kept in the arrays, not counted
    QCOMPARE(engine.step().status, StepStatus::Idle);
}

void RunEngineTest::divisionByZeroEndsTheRun()
{
    // The Coulomb charge sits at O, where the mobile starts.
    Session s = wideScene();
    s.forces.law = ForceLaw::Coulomb;
    RunEngine engine(s);
    engine.start();
    // The Coulomb centre and the mobile coincide, so the first step must throw AppError rather
    // than store a point.
    try {
        engine.step();
        QFAIL("no error");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::DivisionByZero);
    }
    QVERIFY(!engine.isRunning());
    QCOMPARE(engine.endReason(), EndReason::Error);
    // After the error the run is over: no points are counted and later steps report Idle.
    QCOMPARE(s.trajectory.pointCount, 0);
    QCOMPARE(engine.step().status, StepStatus::Idle);
}

void RunEngineTest::failedStartKeepsPreviousTrajectory()
{
    Session s = wideScene();
    s.initialVelocity = {1, 1, 0, 0};
    s.params.maxPoints = 10;
    runScene(s);
    const double x5 = s.trajectory.x[5];
    s.params.mass = 0;  // from a damaged scene file
    RunEngine engine(s);
    try {
        engine.start();
        QFAIL("no error");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::DivisionByZero);
    }
    QVERIFY(!engine.isRunning());
    // start() must fail before clearing the arrays, so the previous 10-point run, including x[5],
    // survives.
    QCOMPARE(s.trajectory.pointCount, 10);
    QCOMPARE(s.trajectory.x[5], x5);
}

void RunEngineTest::damagedPointCount_data()
{
    QTest::addColumn<double>("maxPoints");
    QTest::addColumn<int>("capacity");
    // A huge request is capped at 1000000, negative and NaN give 0, and a fraction is truncated:
    // 12.7 gives 12.
    QTest::newRow("huge") << 1e12 << 1000000;
    QTest::newRow("negative") << -5.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 0;
    QTest::newRow("fractional") << 12.7 << 12;
}

void RunEngineTest::damagedPointCount()
{
    QFETCH(double, maxPoints);
    QFETCH(int, capacity);
    Session s = wideScene();
    s.initialVelocity = {1, 0, 0, 0};
    s.params.maxPoints = maxPoints;
    RunEngine engine(s);
    engine.start();
    QCOMPARE(s.trajectory.capacity(), capacity);
    // Even with zero capacity, advance must report an end or a stored range rather than Idle, and
    // the count must never exceed the capacity.
    QVERIFY(engine.advance(20).status != StepStatus::Idle);
    QVERIFY(s.trajectory.pointCount <= capacity);
}

void RunEngineTest::pauseThenFinKeepsPoints()
{
    Session s = wideScene();
    s.initialVelocity = {1, 2, 0, 0};
    RunEngine engine(s);
    engine.start();
    QCOMPARE(engine.advance(7).lastIndex, 7);
    engine.pause();
    QCOMPARE(s.trajectory.pointCount, 7);
    // Pausing marks a new segment so that drawing restarts cleanly after the gap.
    QVERIFY(s.run.newSegment);
    QCOMPARE(engine.step().status, StepStatus::Paused);
    QCOMPARE(engine.step().status, StepStatus::Paused);
    engine.finish();
    const StepResult end = engine.step();
    QCOMPARE(end.status, StepStatus::Ended);
    QCOMPARE(end.reason, EndReason::UserEnded);
    QCOMPARE(end.pointsStored(), 0);
    QCOMPARE(s.trajectory.pointCount, 7);
    // x[8] stays at zero, so the step computed after the pause was not written into the arrays.
    QCOMPARE(s.trajectory.x[8], 0.0);  // the step after the pause was dropped
    // Finishing sets the run's end time to the time reached at the pause.
    QCOMPARE(s.run.time, s.run.endTime);
}

void RunEngineTest::finWhileRunning()
{
    Session s = wideScene();
    s.initialVelocity = {1, 2, 0, 0};
    RunEngine engine(s);
    engine.start();
    engine.advance(5);
    // finish() without a pause ends the run at the next call, which adds no point past the five
    // already stored.
    engine.finish();
    const StepResult end = engine.advance(100);
    QCOMPARE(end.reason, EndReason::UserEnded);
    QCOMPARE(s.trajectory.pointCount, 5);
}

void RunEngineTest::impulse_data()
{
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("factor");
    QTest::newRow("Non") << QList<int>{0} << 1.0 << 2.0 << 1.0;
    QTest::newRow("Poussée faible") << QList<int>{1} << 1.0 << 2.0 << 1.02;
    QTest::newRow("Poussée forte") << QList<int>{2} << 1.0 << -2.0 << 1.1;
    QTest::newRow("Freinage faible") << QList<int>{3} << -1.0 << 2.0 << 0.98;
    QTest::newRow("Freinage fort, vertical speed") << QList<int>{4} << 0.0 << -3.0 << 0.9;
    QTest::newRow("two clicks compound") << QList<int>{1, 1} << 1.0 << 2.0 << 1.02 * 1.02;
}

void RunEngineTest::impulse()
{
    QFETCH(QList<int>, options);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, factor);

    Session s = wideScene();
    s.initialVelocity = {vx, vy, 0, 0};
    RunEngine engine(s);
    engine.start();
    engine.advance(5);
    engine.applyImpulse(2);  // not paused: ignored
    engine.pause();
    s.run.newSegment = false;  // as plotPoint leaves it after the dot
    // Each click multiplies both velocity components; two weak pushes give 1.02² = 1.0404.
    for (int option : options) engine.applyImpulse(impulseFactor(option));
    QCOMPARE(s.run.vx, vx * factor);
    QCOMPARE(s.run.vy, vy * factor);
    engine.resume();
    const StepResult next = engine.step();
    QCOMPARE(next.firstIndex, 6);
    // Without a force, the displacement over the next step is the scaled velocity times dt = 0.01.
    VERIFY_NEAR(shownX(s, 6) - shownX(s, 5), vx * factor * 0.01, 1e-9);
    VERIFY_NEAR(shownY(s, 6) - shownY(s, 5), vy * factor * 0.01, 1e-9);
}

void RunEngineTest::resumeWhenNotPausedChangesNothing()
{
    Session s = wideScene();
    s.initialVelocity = {1, 2, 0, 0};
    RunEngine engine(s);
    engine.start();
    engine.advance(3);
    s.run.newSegment = false;
    // Resuming while not paused must not scale the velocity, move the point index or mark a new
    // segment.
    engine.resume(1.1);
    QCOMPARE(s.run.vx, 1.0);
    QCOMPARE(s.run.pointIndex, 3);
    QVERIFY(!s.run.newSegment);
    QCOMPARE(engine.step().firstIndex, 4);
}

void RunEngineTest::stopLimits_data()
{
    QTest::addColumn<bool>("onX");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("pausedAt");

    // At 1 m/s and dt = 0.25, X = 2 exactly at point 8, and reaching the limit is enough to pause.
    QTest::newRow("x 2 m, reached exactly (X >= 2)")
        << true << 2.0 << 1.0 << 0.0 << 0.0 << 0.25 << 8;
    QTest::newRow("x -1 m (X <= -1)") << true << -1.0 << -1.0 << 0.0 << 0.0 << 0.25 << 4;
    // Y goes 0.3, 0.6, 0.9, 1.2, so the first point strictly above 1 is point 4.
    QTest::newRow("y 1 m (Y > 1)") << false << 1.0 << 0.0 << 1.0 << 0.0 << 0.3 << 4;
    // Y = 5t − 5t²: 1.05, 1.2 and 0.45 at the first three points, then −1.2 at t = 1.2 s, so the
    // pause comes at point 4.
    QTest::newRow("y 0, projectile back below O")
        << false << 0.0 << 1.0 << 5.0 << -10.0 << 0.3 << 4;
}

void RunEngineTest::stopLimits()
{
    QFETCH(bool, onX);
    QFETCH(double, limit);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, g);
    QFETCH(double, dt);
    QFETCH(int, pausedAt);

    Session s = wideScene();
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = g;
    s.initialVelocity = {vx, vy, 0, 0};
    s.params.dt = dt;
    s.params.maxPoints = 20;
    if (onX)
        setXStop(s.run, limit);
    else
        setYStop(s.run, limit);

    RunEngine engine(s);
    engine.start();
    // A large batch shows that the limit pause ends the batch early, at the point that met the
    // limit.
    const StepResult paused = engine.advance(1000);
    QCOMPARE(paused.status, StepStatus::PausedAtLimit);
    QCOMPARE(paused.lastIndex, pausedAt);
    QCOMPARE(s.trajectory.pointCount, pausedAt);
    QVERIFY(engine.isPaused());
    QVERIFY(s.run.newSegment);
    QCOMPARE(engine.step().status, StepStatus::Paused);

    // The limit moved to the border in its direction and does not act again.
    const WorldFrame& f = s.frame;
    if (onX)
        QCOMPARE(s.run.xStop, (limit > 0 ? f.areaRight : f.areaLeft) * f.metresPerUnit - f.originX);
    else
        QCOMPARE(s.run.yStop, f.originY - (limit > 0 ? f.areaTop : f.areaBottom) * f.metresPerUnit);
    // Once resumed, the moved limit lies on the border, so the run must reach its 20 points
    // without pausing again.
    engine.resume();
    const StepResult rest = engine.advance(1000);
    QCOMPARE(rest.status, StepStatus::Ended);
    QCOMPARE(rest.firstIndex, pausedAt + 1);
    QCOMPARE(s.trajectory.pointCount, 20);
}

void RunEngineTest::batchesMatchSingleSteps()
{
    auto scene = [] {
        Session s = wideScene();
        s.forces.law = ForceLaw::Spring;
        s.forces.frictionKind = FrictionKind::Solid;
        s.forces.frictionCoefficient = 0.3;
        s.initialVelocity = {2, 1, 0, 0};
        s.params.maxPoints = 500;
        setXStop(s.run, 0.4);
        return s;
    };
    Session one = scene(), many = scene();
    RunEngine a(one), b(many);
    a.start();
    b.start();
    int expectedFirst = 1;
    // Any status other than a stored point, such as a limit pause, is answered with resume(), so
    // both runs go through the same pauses.
    for (StepResult r; (r = a.step()).status != StepStatus::Ended;)
        if (r.status != StepStatus::PointStored) a.resume();
    // 37 steps per batch do not divide 500, so batch boundaries land in the middle of pauses and
    // friction stops.
    for (StepResult r; (r = b.advance(37)).status != StepStatus::Ended;) {
        if (r.pointsStored() > 0) {
            QCOMPARE(r.firstIndex, expectedFirst);  // ranges follow each other
            expectedFirst = r.lastIndex + 1;
        }
        if (r.status != StepStatus::PointStored) b.resume();
    }
    QCOMPARE(many.trajectory.pointCount, one.trajectory.pointCount);
    // Equal arrays show that grouping steps in batches changes neither positions, velocities nor
    // accelerations.
    QCOMPARE(many.trajectory.x, one.trajectory.x);
    QCOMPARE(many.trajectory.vy, one.trajectory.vy);
    QCOMPARE(many.trajectory.ay, one.trajectory.ay);
}

// A field command between two ticks acts from the next step on.
void RunEngineTest::fieldChangedDuringRun()
{
    Session s = wideScene();
    s.forces.law = ForceLaw::Magnetic;
    s.forces.magneticField = 2;
    s.params.charge = 1;
    s.initialVelocity = {1, 0, 0, 0};
    RunEngine engine(s);
    engine.start();
    engine.advance(10);
    QVERIFY(std::abs(s.trajectory.vy[10]) > 0.1);  // turning
    s.forces.magneticField = 0;
    // refreshForces() picks up the field change without a restart; the velocity saved afterwards
    // is the one carried into the next steps.
    engine.refreshForces();
    const double vx = s.run.vx, vy = s.run.vy;
    QCOMPARE(engine.advance(20).lastIndex, 30);
    // With B = 0 and no other force, the velocity from point 10 is kept through point 30.
    QCOMPARE(s.trajectory.vx[30], vx);  // straight on
    QCOMPARE(s.trajectory.vy[30], vy);
}

void RunEngineTest::goldenRuns_data()
{
    QTest::addColumn<SceneSetup>("setup");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");

    QTest::newRow("projectile, fluid friction, to the right edge") << SceneSetup([](Session& s) {
        s = sceneAt(1.0 / 390.0, 1500, 6500);
        s.forces.law = ForceLaw::FluidFriction;
        s.forces.frictionCoefficient = 0.1;
        s.params.mass = 0.5;
        addForce(s, 0, -4.905, QStringLiteral("P"));
        s.initialVelocity = {12, 15, 0, 0};
    }) << 286 << 29.982422758989717 << 17.447331344405015 << 6.7727462174328261
                                                                   << -12.900467064452336;
    // Expected speeds of zero: the mobile ends at rest inside the friction zone, before the
    // 2000-point limit.
    QTest::newRow("spring off-centre, solid friction") << SceneSetup([](Session& s) {
        s.forces.law = ForceLaw::Spring;
        s.forces.frictionKind = FrictionKind::Solid;
        s.forces.frictionCoefficient = 0.3;
        s.forces.centreX = 0.5;
        s.forces.centreY = 0.2;
        s.initialVelocity = {1, 2, 0, 0};
        s.params.maxPoints = 2000;
    }) << 1669 << 6000.5026331315412 << 3999.7976526803518
                                                       << 0.0 << 0.0;
    QTest::newRow("Coulomb repulsion, deflected") << SceneSetup([](Session& s) {
        s = sceneAt(0.0001, 6000, 4000);
        s.forces.law = ForceLaw::Coulomb;
        s.forces.lawConstant = 9e9 * 1e-6;
        s.forces.centreX = -0.05;
        s.forces.centreY = 0.01;
        s.params.charge = 1e-6;
        s.params.mass = 1e-3;
        s.params.dt = 1e-4;
        s.params.maxPoints = 3000;
        s.initialVelocity = {-2, 0, 0, 0};
    }) << 381 << 1.1686561899105019 << 0.54271942510506443
                                                  << 17.595810277243633 << -4.3759717819849149;
    QTest::newRow("E and B with fluid friction and g") << SceneSetup([](Session& s) {
        s.forces.law = ForceLaw::Electric;
        s.forces.electricX = 2;
        s.forces.electricY = -1;
        s.forces.magneticField = 0.7;
        s.forces.gravityY = -9.81;
        s.forces.frictionKind = FrictionKind::Fluid;
        s.forces.frictionCoefficient = 0.5;
        s.params.charge = 1;
        addForce(s, 50, 50);  // plays no part
        s.initialVelocity = {1, 1, 0, 0};
        s.params.maxPoints = 500;
    }) << 500 << 5973.1286921194605 << 4049.0894151963848
                                                       << -9.9269366972044661
                                                       << -9.6953768854360476;
    QTest::newRow("Kepler ellipse") << SceneSetup([](Session& s) {
        s = sceneAt(kSatelliteScale, 6000, 1500);
        s.forces.law = ForceLaw::Newton;
        s.forces.lawConstant = 6.67e-11 * 5.98e24;
        s.forces.centreY = -7e6;
        s.params.dt = 5;
        s.params.mass = 720;
        s.params.maxPoints = 2000;
        s.initialVelocity = {1.2 * std::sqrt(6.67e-11 * 5.98e24 / 7e6), 0, 0, 0};
    }) << 2000 << 144365397.8904025 << 57653757.582351267
                                    << -2198.0011370115312 << 3861.4481590378323;
    QTest::newRow("law 4 pull to a canvas point") << SceneSetup([](Session& s) {
        s.forces.law = ForceLaw::Law4;
        s.forces.lawConstant = 3;
        s.forces.centreX = s.frame.originX + 2;
        s.forces.centreY = s.frame.originY - 1;
        s.initialVelocity = {0, 1, 0, 0};
        s.params.maxPoints = 1000;
    }) << 1000 << 6000.6126817347258 << 3997.2569645561707
                                                  << 0.39483732145000661 << 0.94555415730735048;
}

void RunEngineTest::goldenRuns()
{
    QFETCH(SceneSetup, setup);
    QFETCH(int, points);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, vx);
    QFETCH(double, vy);
    Session s = wideScene();
    setup(s);
    runScene(s);
    const int n = s.trajectory.pointCount;
    QCOMPARE(n, points);
    // 1e-9, relative for the satellite's large coordinates.
    auto tolerance = [](double expected) { return 1e-9 * std::max(1.0, std::abs(expected)); };
    // For x = 144365397.89 m the tolerance is ≈ 0.144 m; for |values| below 1 it stays at 1e-9.
    VERIFY_NEAR(s.trajectory.x[n], x, tolerance(x));
    VERIFY_NEAR(s.trajectory.y[n], y, tolerance(y));
    VERIFY_NEAR(s.trajectory.vx[n], vx, tolerance(vx));
    VERIFY_NEAR(s.trajectory.vy[n], vy, tolerance(vy));
}

QTEST_GUILESS_MAIN(RunEngineTest)
#include "tst_runengine.moc"
