/*
 * Runs each force law end to end and compares the recorded motion with its closed-form solution.
 * Each data row carries three things: a Setup that fills the fixture's session (scale, origin,
 * time step, point count, initial velocity) and picks laws through menu triggers and scripted
 * dialog answers, the law number the session must then hold, and a Check that reads the trajectory
 * and run summary. lawRuns applies the setup and checks that no friction frame is still waiting
 * and that the law matches. It then drives a RunEngine over that same session to its end and fails
 * with whatever text the check returns.
 */
#include "LawFixture.h"

#include "forces/ForceLawSetup.h"
#include "simulation/RunEngine.h"
#include <cmath>
#include <functional>

using namespace vortilo;
using vortilo::testing::LawFixture;

// Each law is chosen through its menu (scripted answers, the friction frame's
// OK), then run by the engine on the window's session and compared with the
// motion it must give.

using Setup = std::function<void(LawFixture&)>;
// Returns what went wrong, or an empty text.
using Check = std::function<QString(const Session&, const RunSummary&)>;
// These declarations let the std::function aliases be used as QTest data columns and read back
// with QFETCH.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Check)

namespace {

// As a worked value, 390 canvas units times 1e7/390 metres per unit gives 1e7 m.
constexpr double kSatelliteScale = 1e7 / 390;  // 1 cm for 10000 km

// Positions are taken relative to the frame origin, and the checks compare them directly with
// lengths in metres.
double X(const Session& s, int i) { return s.trajectory.x[std::size_t(i)] - s.frame.originX; }
// The sign is flipped because trajectory y grows downward, so Y is measured upward from the
// origin.
double Y(const Session& s, int i) { return s.frame.originY - s.trajectory.y[std::size_t(i)]; }
// Point i lies at time i*dt, so point 0 is the start; with dt 0.01, point 600 is at 6 s.
double t(const Session& s, int i) { return i * s.params.dt; }

// The scene: scale, origin, dt, N, mass, initial velocity.
void scene(LawFixture& f, double metresPerUnit, QPointF origin, double dt, int n, double vx,
           double vy)
{
    Session& s = f.session();
    s.frame.metresPerUnit = metresPerUnit;
    f.placeOrigin(origin);
    // Stop bounds of 1e300 are never reached, so no position limit cuts a run short.
    s.run.xStop = 1e300;  // no stop limit
    s.run.yStop = 1e300;
    s.params.dt = dt;
    // The point cap sets the run length; the first check expects exactly this many points.
    s.params.maxPoints = n;
    s.initialVelocity.vx = vx;
    s.initialVelocity.vy = vy;
}

// The "F" answer is queued before the trigger, so the prompt raised by the command finds it
// waiting; coefficients are typed with a decimal comma, as in "0,5".
void friction(LawFixture& f, const char* command, const char* k)
{
    f.answer({"F"});
    f.trigger(testing::menuIdNamed(QString::fromUtf8(command)));
    f.enterCoefficient(QString::fromUtf8(k));
    f.clickOk();
}

// Returns an empty text when the error is within tolerance, otherwise "what: error > tolerance".
// Checks join results with +, so an empty sum means every test passed. For example, largest("vy",
// 2e-6, 1e-6) gives "vy: 2e-06 > 1e-06".
QString largest(const char* what, double error, double tolerance)
{
    if (error <= tolerance) return {};
    return QStringLiteral("%1: %2 > %3").arg(QString::fromUtf8(what)).arg(error).arg(tolerance);
}

}  // namespace

class TestLawRuns : public QObject {
    Q_OBJECT

private slots:
    void lawRuns_data();
    void lawRuns();
};

void TestLawRuns::lawRuns_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("law");
    QTest::addColumn<Check>("check");

    // m = 1 kg, k = 2 N.s/m under g: vy = -(m g / k)(1 - exp(-k t / m)) -> -4.905 m/s.
    QTest::newRow("fluid friction under g: terminal velocity") << Setup([](LawFixture& f) {
        // The run is 600 points at 0.01 s, so 6 s or twelve time constants of m/k = 0.5 s. The
        // leftover 4.905*exp(-12) is about 3e-5, inside the 1e-4 terminal tolerance.
        scene(f, 0.01, {6000, 1500}, 0.01, 600, 0, 0);
        // Gravity is chosen first and the friction after it; the expected law is still 1.
        f.trigger(MenuId::mnug);
        friction(f, "mnufrottfluide", "2");
    }) << 1 << Check([](const Session& s, const RunSummary& r) {
        double worst = 0;
        for (int i = 1; i <= r.pointCount; ++i)
            worst = std::max(worst, std::abs(s.trajectory.vy[std::size_t(i)] +
                                             4.905 * (1 - std::exp(-2 * t(s, i)))));
        const double end = s.trajectory.vy[std::size_t(r.pointCount)];
        // The point count is checked first, since a short run would make the other errors
        // meaningless.
        return r.pointCount != 600
                   ? QStringLiteral("%1 points").arg(r.pointCount)
                   : largest("vy", worst, 1e-6) + largest("terminal", std::abs(end + 4.905), 1e-4);
    });

    // k = 0.5 N.s/m, V0 = (2, 0): vx = 2 exp(-t / 2), X = 4 (1 - exp(-t / 2)).
    QTest::newRow("fluid friction alone: exponential decay") << Setup([](LawFixture& f) {
        // The run covers 10 s, so X reaches 4(1 - exp(-5)), about 3.97 m. Y must stay 0 because no
        // vertical force acts.
        scene(f, 0.01, {3000, 3000}, 0.01, 1000, 2, 0);
        friction(f, "mnufrottfluide", "0,5");
    }) << 1 << Check([](const Session& s, const RunSummary& r) {
        double worst = 0;
        for (int i = 1; i <= r.pointCount; ++i) {
            const double e = std::exp(-0.5 * t(s, i));
            worst = std::max({worst, std::abs(s.trajectory.vx[std::size_t(i)] - 2 * e),
                              std::abs(X(s, i) - 4 * (1 - e)), std::abs(Y(s, i))});
        }
        return largest("decay", worst, 1e-7);
    });

    // k = 0.5 N, m = 1 kg, V0 = (2, 0): stops after v0^2 / (2 k / m) = 4 m.
    QTest::newRow("solid friction: stop") << Setup([](LawFixture& f) {
        // The run may last up to 20 s; with a deceleration of k/m = 0.5 m/s², 2 m/s stops at t = 4
        // s after 4 m.
        scene(f, 0.01, {3000, 3000}, 0.01, 2000, 2, 0);
        friction(f, "mnufrottsolide", "0,5");
    }) << 2 << Check([](const Session& s, const RunSummary& r) {
        // A run that ends on the point cap instead of coming to rest fails here.
        if (r.reason != EndReason::AtRest) return QStringLiteral("not ended at rest");
        for (int i = 1; i <= r.pointCount; ++i)
            if (s.trajectory.vx[std::size_t(i)] < 0) return QStringLiteral("went back");
        // The 0.06 s time tolerance allows for the stop landing between steps of 0.01 s.
        return largest("stop", std::abs(X(s, r.pointCount) - 4), 0.01) +
               largest("stop time", std::abs(t(s, r.pointCount) - 4), 0.06);
    });

    // K = 20 N/m, m = 1 kg, O = (0.1, 0): X = 0.1 (1 - cos wt), period 2 pi sqrt(m / K).
    QTest::newRow("spring: period") << Setup([](LawFixture& f) {
        // The run covers 3 s at dt 0.001, and the period 2 pi sqrt(1/20) is about 1.405 s, so X
        // rises through O at about T/4 and again at about 5T/4.
        scene(f, 1.0 / 390, {3000, 3000}, 0.001, 3000, 0, 0);
        f.answer({"T", "20", "0,1", "0"});
        f.trigger(MenuId::mnutensionressort);
    }) << 3 << Check([](const Session& s, const RunSummary& r) {
        // Times X rises through O, interpolated between points.
        std::vector<double> rising;
        for (int i = 1; i < r.pointCount; ++i) {
            const double a = X(s, i) - 0.1, b = X(s, i + 1) - 0.1;
            // Linear interpolation inside step i: with a = -0.002 and b = 0.001, the crossing is
            // t(i) + 2/3 dt.
            if (a < 0 && b >= 0) rising.push_back(t(s, i) + s.params.dt * a / (a - b));
        }
        // At least two crossings are needed to measure one full period.
        if (rising.size() < 2) return QStringLiteral("%1 crossings").arg(rising.size());
        const double period = 2 * M_PI * std::sqrt(1.0 / 20);
        double amplitude = 0;
        // Starting at rest at 0 with O at 0.1, the far swing must reach 0.2.
        for (int i = 1; i <= r.pointCount; ++i) amplitude = std::max(amplitude, X(s, i));
        return largest("period", std::abs(rising[1] - rising[0] - period) / period, 1e-5) +
               largest("amplitude", std::abs(amplitude - 0.2), 1e-5);
    });

    // A friction chosen before the spring keeps braking it: successive swings
    // shrink by exp(-k T / 2m), T the damped period.
    QTest::newRow("spring after fluid friction: damped") << Setup([](LawFixture& f) {
        scene(f, 1.0 / 390, {3000, 3000}, 0.001, 3000, 0, 0);
        // The friction is chosen before the spring, and the law recorded afterwards is the
        // spring's, 3.
        friction(f, "mnufrottfluide", "0,5");
        f.answer({"T", "20", "0,1", "0"});
        f.trigger(MenuId::mnutensionressort);
    }) << 3 << Check([](const Session& s, const RunSummary& r) {
        std::vector<double> peaks;
        // Local maxima are found from point 2, and each peak is measured from O.
        for (int i = 2; i < r.pointCount; ++i)
            if (X(s, i) > X(s, i - 1) && X(s, i) >= X(s, i + 1)) peaks.push_back(X(s, i) - 0.1);
        if (peaks.size() < 2) return QStringLiteral("%1 swings").arg(peaks.size());
        // gamma = k/2m = 0.25 gives a damped period 2 pi / sqrt(20 - 0.0625), about 1.407 s.
        // Successive peaks should then keep exp(-0.25 * 1.407), about 0.70, of the last.
        const double gamma = 0.5 / 2, period = 2 * M_PI / std::sqrt(20 - gamma * gamma);
        return largest("decay", std::abs(peaks[1] / peaks[0] - std::exp(-gamma * period)), 1e-3);
    });

    // The defaults: O = (0, -3E7) m, GM = 3.99E14; V0 = sqrt(GM / r) keeps r.
    QTest::newRow("Newton: circular orbit") << Setup([](LawFixture& f) {
        // With M = 5.98e24 and r = 3e7, GM is about 3.99e14 and v is about 3647 m/s.
        const double v = std::sqrt(5.98e24 * kGravitationalConstant / 3e7);
        // The run is 1100 steps of 50 s, so 55000 s, longer than the period of about 51700 s.
        scene(f, kSatelliteScale, {6000, 2000}, 50, 1100, v, 0);
        // The last answer puts the attracting centre 3E7 m below the origin, which is why the
        // check measures the radius from (0, -r0).
        f.answer({"6,38E6", "5,98E24", "00E0", "-3E7"});
        f.trigger(MenuId::mnunewton);
    }) << 5 << Check([](const Session& s, const RunSummary& r) {
        // GM is read back from the session's law constant, not recomputed from the test's own
        // numbers.
        const double gm = s.forces.lawConstant, r0 = 3e7;
        const double period = 2 * M_PI * std::sqrt(r0 * r0 * r0 / gm);
        // The run must record at least one whole period.
        if (r.pointCount * s.params.dt < period)
            return QStringLiteral("ended after %1 points").arg(r.pointCount);
        double worst = 0;
        // Only the first period is checked.
        for (int i = 1; t(s, i) <= period; ++i)
            worst = std::max(worst, std::abs(std::hypot(X(s, i), Y(s, i) + r0) - r0) / r0);
        return largest("radius", worst, 1e-5);
    });

    // Same-sign charges: q = 1 uC, m = 1 g, Q = 1 uC, 20 cm above O.
    QTest::newRow("Coulomb: repulsion") << Setup([](LawFixture& f) {
        // The particle starts at 0.5 m/s along x.
        scene(f, 1.0 / 390, {6000, 1500}, 0.001, 3000, 0.5, 0);
        Session& s = f.session();
        // Mass and charge are set directly in the session before the law is chosen.
        s.params.mass = 1e-3;
        s.params.charge = 1e-6;
        f.answer({"1E-6", "0", "0,2"});
        f.trigger(MenuId::mnucoulomb);
    }) << 6 << Check([](const Session& s, const RunSummary& r) {
        // kQq is the law constant times the particle's charge, so the energy is ½mv² + kQq/d.
        const double m = s.params.mass, kQq = s.forces.lawConstant * s.params.charge;
        auto distance = [&](int i) { return std::hypot(X(s, i), Y(s, i) - 0.2); };
        auto energy = [&](int i) {
            const double vx = s.trajectory.vx[std::size_t(i)], vy = s.trajectory.vy[std::size_t(i)];
            return 0.5 * m * (vx * vx + vy * vy) + kQq / distance(i);
        };
        // The starting energy uses v0² = 0.25 and d = 0.2 m.
        const double e0 = 0.5 * m * 0.25 + kQq / 0.2;
        if (r.pointCount < 100) return QStringLiteral("%1 points").arg(r.pointCount);
        double previous = 0.2, worst = 0;
        for (int i = 1; i <= r.pointCount; ++i) {
            // The distance must grow at every point, starting from 0.2 m; the negated comparison
            // also rejects NaN.
            if (!(distance(i) > previous)) return QStringLiteral("closer at point %1").arg(i);
            previous = distance(i);
            worst = std::max(worst, std::abs(energy(i) - e0) / e0);
        }
        return largest("energy", worst, 1e-6);
    });
}

void TestLawRuns::lawRuns()
{
    QFETCH(Setup, setup);
    QFETCH(Check, check);
    LawFixture f;
    setup(f);
    // A frame still waiting means the setup's dialog was never completed.
    QVERIFY(!f.friction->waiting());
    QTEST(int(f.session().forces.law), "law");

    // The engine works on the fixture's own session, so the check reads the trajectory it filled;
    // start must come before runToEnd.
    RunEngine engine(f.session());
    engine.start();
    const RunSummary summary = engine.runToEnd();
    const QString fault = check(f.session(), summary);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestLawRuns)
#include "tst_lawruns.moc"
