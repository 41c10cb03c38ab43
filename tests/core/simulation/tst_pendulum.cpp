/*
 * Checks the pendulum law of the run engine: the set-up refusals and proposals, where the pivot's
 * origin goes, and runs whose stored angles and motion are measured against small-angle and
 * damped-oscillation results. Each run builds a Session with pendulumScene, hands it to a
 * RunEngine, calls start() before any step, and then reads the session's trajectory arrays and
 * angleStore, which the engine fills. The helpers upwardCrossings and largestAngle read angleStore
 * by point index, with index i standing for time i·dt.
 */
#include "RunFixtures.h"
#include "simulation/Pendulum.h"
#include "simulation/RunEngine.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;
using namespace vortilo::testing;

namespace {

// The scene the set-up leaves: 1 cm for 0.1 m, law 7, the stop limits on the
// borders.
Session pendulumScene(double length, double angle, double damping = 0)
{
    Session s = sceneAt(kPendulumMetresPerUnit, 6000, 6000);
    s.forces.law = ForceLaw::Pendulum;
    s.forces.frictionCoefficient = damping;
    s.pendulum.wireLength = length;
    s.pendulum.initialAngle = angle;
    // 8001 entries cover indices 0 through 8000, one for each of the 8000 points allowed below; at
    // dt = 0.001 that is 8 s of swinging.
    s.pendulum.angleStore.assign(8001, 0.0);
    s.params.dt = 0.001;
    s.params.maxPoints = 8000;
    return s;
}

// Times (s) at which the angle crosses 0 going up, by linear interpolation.
QList<double> upwardCrossings(const Session& s, double dt)
{
    QList<double> times;
    const auto& a = s.pendulum.angleStore;
    // Starting at 2 pairs each point with the one before, down to points 1 and 2. For a[i-1] =
    // -0.01 and a[i] = 0.03 the fraction is -0.01 / -0.04 = 0.25, so the crossing is put at (i -
    // 0.75)·dt.
    for (int i = 2; i <= s.trajectory.pointCount; ++i)
        if (a[i - 1] < 0 && a[i] >= 0) times.append((i - 1 + a[i - 1] / (a[i - 1] - a[i])) * dt);
    return times;
}

// Largest |angle| over the indices from through to, both included; returns 0 when from > to, and
// both ends must lie inside angleStore.
double largestAngle(const Session& s, int from, int to)
{
    double m = 0;
    for (int i = from; i <= to; ++i) m = std::max(m, std::abs(s.pendulum.angleStore[i]));
    return m;
}

}  // namespace

// Slots run in declaration order, each on its own Session, so no test depends on another's state.
class PendulumTest : public QObject {
    Q_OBJECT

private slots:
    void setUpRefusals_data();
    void setUpRefusals();
    void firstProposals();
    void originPlacement_data();
    void originPlacement();

    void smallAnglePeriodAndAmplitude();
    void dampingDecays();
    void storedMotionIsConsistent();
    void startsOnTheSideOfTheAngle();
    void stopsAt8000Points();
    void finAfterPauseKeepsPoints();
    void noYLimit_data();
    void noYLimit();
    void goldenRun();
};

// Bounds probed on both sides: 0.2 m and 1.2 m are accepted and 0.19 m and 1.21 m refused; ±40°
// passes while ±41° and 2° are refused. The angle is given in degrees and converted before the
// check.
void PendulumTest::setUpRefusals_data()
{
    QTest::addColumn<bool>("isLength");
    QTest::addColumn<double>("value");  // m, or degrees
    QTest::addColumn<QString>("message");
    QTest::newRow("1.2 m") << true << 1.2 << QString();
    QTest::newRow("0.2 m") << true << 0.2 << QString();
    QTest::newRow("1.21 m") << true << 1.21 << QStringLiteral("Longueur du fil trop grande");
    QTest::newRow("0.19 m") << true << 0.19 << QStringLiteral("Longueur du fil trop petite");
    QTest::newRow("40°") << false << 40.0 << QString();
    QTest::newRow("-30°") << false << -30.0 << QString();
    QTest::newRow("41°") << false << 41.0 << QStringLiteral("Angle initial trop grand");
    QTest::newRow("-41°") << false << -41.0 << QStringLiteral("Angle initial trop grand");
    QTest::newRow("2°") << false << 2.0 << QStringLiteral("Angle initial trop petit");
    // NaN fails every comparison, and the check is expected to report it as too large rather than
    // let it through.
    QTest::newRow("not a number") << false << std::nan("")
                                  << QStringLiteral("Angle initial trop grand");
}

void PendulumTest::setUpRefusals()
{
    QFETCH(bool, isLength);
    QFETCH(double, value);
    QFETCH(QString, message);
    const std::optional<RunMessage> refusal =
        isLength ? wireLengthProblem(value) : initialAngleProblem(degreesToRadians(value));
    // An empty expected message means the value must be accepted, so a refusal must exist exactly
    // when a message is given.
    QCOMPARE(refusal.has_value(), !message.isEmpty());
    if (refusal) {
        QCOMPARE(refusal->text, message);
        QCOMPARE(refusal->title, QStringLiteral("Pendule simple"));
        QCOMPARE(refusal->icon, MessageIcon::Warning);
    }
}

// The first call on a fresh PendulumState proposes 1 m and 10° and copies them into the current
// values; the second call must keep the remembered values the caller set.
void PendulumTest::firstProposals()
{
    PendulumState p;
    proposePendulumDefaults(p);
    QCOMPARE(p.lastInitialAngle, 0.1745327777777778);  // 10° with pi = 3.14159
    QCOMPARE(p.initialAngle, p.lastInitialAngle);
    QCOMPARE(p.lastWireLength, 1.0);
    QCOMPARE(p.wireLength, 1.0);
    // Stored values stand in for a previous run's choices, which the next proposal must not
    // overwrite.
    p.lastWireLength = 0.5;
    p.lastInitialAngle = 0.3;
    proposePendulumDefaults(p);
    QCOMPARE(p.lastWireLength, 0.5);
    QCOMPARE(p.lastInitialAngle, 0.3);
}

void PendulumTest::originPlacement_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("large screen") << 19200.0 << 14400.0 << true << 2.9 << 6.5;
    QTest::newRow("medium screen") << 15360.0 << 11520.0 << true << 3.9 << 8.5;
    QTest::newRow("small screen") << 9600.0 << 7200.0 << true << 6.2 << 13.9;
    QTest::newRow("large but not maximised") << 19200.0 << 14400.0 << false << 5.0 << 11.0;
    QTest::newRow("in between") << 12000.0 << 9000.0 << true << 5.0 << 11.0;
}

void PendulumTest::originPlacement()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, maximised);
    QFETCH(double, fx);
    QFETCH(double, fy);
    const double s = kPendulumMetresPerUnit;
    const CanvasPoint o = pendulumOrigin(s, width, height, maximised);
    // The origin is a fraction of the area measured in sixteenths; for the large screen x =
    // s·19200·2.9/16 = 3480·s and y = s·14400·6.5/16 = 5850·s.
    QCOMPARE(o.x, s * width * fx / 16);
    QCOMPARE(o.y, s * height * fy / 16);
}

void PendulumTest::smallAnglePeriodAndAmplitude()
{
    const double theta0 = 0.05;
    Session s = pendulumScene(1, theta0);
    RunEngine engine(s);
    engine.start();
    QVERIFY(engine.isPendulum());
    const RunSummary summary = engine.runToEnd();
    QCOMPARE(summary.pointCount, 8000);
    const QList<double> crossings = upwardCrossings(s, 0.001);
    QVERIFY(crossings.size() >= 3);
    // The span from the first to the last upward crossing divided by the number of intervals
    // averages out the interpolation error of a single crossing.
    const double period = (crossings.last() - crossings.first()) / (crossings.size() - 1);
    const double smallAngle = 2 * M_PI * std::sqrt(1 / 9.81);  // 2.006 s
    // At θ0 = 0.05 the finite-amplitude lengthening is about θ0²/16 ≈ 1.6e-4 of the period, which
    // stays inside the 5e-4 tolerance.
    VERIFY_NEAR_RELATIVE(period, smallAngle, 5e-4);
    // Without damping the amplitude stays theta0.
    VERIFY_NEAR(largestAngle(s, 6000, 8000), theta0, 1e-6);
}

void PendulumTest::dampingDecays()
{
    const double theta0 = 0.05, k = 0.5;
    Session s = pendulumScene(1, theta0, k);
    RunEngine engine(s);
    engine.start();
    engine.runToEnd();
    // Damping rate k on omega: the amplitude falls as exp(-k.t/2).
    const double late = largestAngle(s, 6000, 8000);  // t from 6 to 8 s
    // The window starts at t = 6 s, where the envelope is largest: 0.05·exp(-1.5) ≈ 0.0112 rad.
    const double expected = theta0 * std::exp(-k * 6 / 2);
    // The bound theta0/2 = 0.025 alone shows the amplitude fell; the next check then matches the
    // exponential rate within 10%.
    QVERIFY2(late < theta0 / 2, qPrintable(QString::number(late)));
    VERIFY_NEAR_RELATIVE(late, expected, 0.1);
}

// Velocities and accelerations agree with the stored positions (central
// differences), so each stored component has the right sign and frame.
void PendulumTest::storedMotionIsConsistent()
{
    const double L = 0.8, h = 0.001;
    Session s = pendulumScene(L, -0.6);
    s.params.maxPoints = 3000;
    RunEngine engine(s);
    engine.start();
    engine.runToEnd();
    const TrajectoryStore& t = s.trajectory;
    // The loop stops one short of pointCount so that index i + 1 is still a counted point for the
    // central differences.
    for (int i = 2; i < t.pointCount; ++i) {
        VERIFY_NEAR((shownX(s, i + 1) - shownX(s, i - 1)) / (2 * h), t.vx[i], 1e-4);
        VERIFY_NEAR((shownY(s, i + 1) - shownY(s, i - 1)) / (2 * h), t.vy[i], 1e-4);
        // The angular acceleration stored is the mean over the step: half a
        // step late, about 0.02 m/s^2 here, against accelerations of ~7 m/s^2.
        VERIFY_NEAR((t.vx[i + 1] - t.vx[i - 1]) / (2 * h), t.ax[i], 0.05);
        VERIFY_NEAR((t.vy[i + 1] - t.vy[i - 1]) / (2 * h), t.ay[i], 0.05);
        // On the circle around the pivot, L above O.
        VERIFY_NEAR(std::hypot(shownX(s, i), shownY(s, i) - L), L, 1e-12);
    }
    // Through the bottom, the acceleration points up to the pivot: (0, L.omega^2).
    int bottom = 2;
    // The point with the smallest |angle| is the nearest one to the bottom, where the tangential
    // acceleration vanishes and only the centripetal v²/L remains.
    for (int i = 2; i < t.pointCount; ++i)
        if (std::abs(s.pendulum.angleStore[i]) < std::abs(s.pendulum.angleStore[bottom]))
            bottom = i;
    const double speed2 = t.vx[bottom] * t.vx[bottom] + t.vy[bottom] * t.vy[bottom];
    VERIFY_NEAR(t.ax[bottom], 0.0, 0.01);
    VERIFY_NEAR(t.ay[bottom], speed2 / L, 0.01);
}

void PendulumTest::startsOnTheSideOfTheAngle()
{
    Session s = pendulumScene(1, degreesToRadians(-30));
    RunEngine engine(s);
    engine.start();
    QVERIFY(s.run.x < s.frame.originX);
    // For L = 1 the bob starts 1 − cos 30° ≈ 0.134 away from O's y, the rise of a pendulum held at
    // 30°.
    VERIFY_NEAR(s.run.y, s.frame.originY - (1 - std::cos(degreesToRadians(30))), 1e-12);
    engine.step();
    // After one step the bob is still on the negative side, so the first stored x and angle keep
    // the sign of the initial angle.
    QVERIFY(shownX(s, 1) < 0);
    QVERIFY(s.pendulum.angleStore[1] < 0);
}

void PendulumTest::stopsAt8000Points()
{
    Session s = pendulumScene(1, 0.3);
    s.params.maxPoints = 10000;
    s.pendulum.angleStore.clear();  // a scene opened without the set-up
    RunEngine engine(s);
    engine.start();
    const RunSummary summary = engine.runToEnd();
    // maxPoints of 10000 is asked for, yet the pendulum run must stop at 8000 because its store is
    // full.
    QCOMPARE(summary.reason, EndReason::StoreFull);
    QCOMPARE(summary.pointCount, 8000);
    // Although cleared above, the store must come back with 8001 entries, so the engine sizes it
    // itself.
    QCOMPARE(s.pendulum.angleStore.size(), std::size_t(8001));
    QVERIFY(s.pendulum.angleStore[8000] != 0);
}

void PendulumTest::finAfterPauseKeepsPoints()
{
    Session s = pendulumScene(1, 0.3);
    RunEngine engine(s);
    engine.start();
    engine.advance(50);
    engine.pause();
    // While paused, step() stores nothing and only reports the pause.
    QCOMPARE(engine.step().status, StepStatus::Paused);
    engine.finish();
    const StepResult end = engine.step();
    QCOMPARE(end.reason, EndReason::UserEnded);
    QCOMPARE(s.trajectory.pointCount, 50);
    // Index 51 is the first one past the 50 counted points; a zero there shows no extra angle was
    // written after the pause.
    QCOMPARE(s.pendulum.angleStore[51], 0.0);
}

void PendulumTest::noYLimit_data()
{
    QTest::addColumn<double>("limit");  // NaN: on the top border
    QTest::addColumn<bool>("below");
    QTest::newRow("on the border, as a scene file leaves it") << qQNaN() << false;
    QTest::newRow("0 below") << 0.0 << true;
    QTest::newRow("0 above") << 0.0 << false;
    QTest::newRow("just above O") << 0.01 << false;
}

// The bob starts above O and swings back through it: no y limit may pause
// the pendulum, and the session's limit is left for the runs of other laws.
void PendulumTest::noYLimit()
{
    QFETCH(double, limit);
    QFETCH(bool, below);
    Session s = pendulumScene(1, 0.3);
    s.params.maxPoints = 3000;
    // NaN keeps the limit the set-up left; any other row overrides it with a value near O.
    if (!std::isnan(limit)) s.run.yStop = limit;
    s.run.yStopBelow = below;
    const double yStop = s.run.yStop;
    RunEngine engine(s);
    engine.start();
    const RunSummary summary = engine.runToEnd();
    QCOMPARE(summary.limitPauses, 0);
    // The engine must leave both the limit and its direction unchanged, so that runs under other
    // laws still find them.
    QCOMPARE(s.run.yStop, yStop);
    QCOMPARE(s.run.yStopBelow, below);
}

void PendulumTest::goldenRun()
{
    Session s = pendulumScene(0.8, 0.6, 0.2);
    s.params.dt = 0.01;
    s.params.maxPoints = 1000;
    RunEngine engine(s);
    engine.start();
    const RunSummary summary = engine.runToEnd();
    // The time, added up step by step, stays just below dt*N after N steps:
    // the pendulum's arrays have room for that one more point.
    QCOMPARE(summary.pointCount, 1001);
    const int n = summary.pointCount;
    // Tolerances are absolute 1e-9 at the 1001st point, after 10 s of damped motion at dt = 0.01.
    VERIFY_NEAR(s.trajectory.x[n], 1.3658944819780348, 1e-9);
    VERIFY_NEAR(s.trajectory.y[n], 1.519627725016371, 1e-9);
    VERIFY_NEAR(s.trajectory.vx[n], 0.084061518685073028, 1e-9);
    VERIFY_NEAR(s.trajectory.vy[n], -0.018569990730132394, 1e-9);
    VERIFY_NEAR(s.pendulum.angleStore[n], -0.21741768188672786, 1e-9);
}

QTEST_GUILESS_MAIN(PendulumTest)
#include "tst_pendulum.moc"
