// Cost of one Runge-Kutta step of the run engine, beside a minimal
// hand-written loop on the same law (the floor) and boost::odeint's
// runge_kutta4 on the same system. Each benchmark computes 1,000,000 steps
// and stores x, y, vx, vy, ax, ay for each.
#include "shell/Session.h"
#include "simulation/Pendulum.h"
#include "simulation/RunControl.h"
#include "simulation/RunEngine.h"

#include <benchmark/benchmark.h>
#include <boost/numeric/odeint.hpp>

#include <array>
#include <cmath>
#include <vector>

using namespace vortilo;

namespace {

// makeScene sets maxPoints to this, and BM_Engine skips with an error when a run stores fewer
// points.
constexpr int kSteps = 1000000;
// 1,000,000 / 8000 gives exactly 125 runs, so the pendulum benchmarks also total kSteps steps.
constexpr int kPendulumRun = 8000;  // the pendulum stores at most 8000 points a run

// Each Scene value is a template argument, which gives every benchmark its own instantiation.
enum class Scene { Constant, Fluid, Newton, Magnetic };

// Used as the law constant of the Newton scene and by HandLaw. The circular speed sqrt(kGm / 7e6)
// is taken at distance 7e6 from the centre.
constexpr double kGm = 6.67e-11 * 5.98e24;

// Scenes that stay inside the drawing area for a million steps.
Session makeScene(Scene scene)
{
    Session s;
    s.params.maxPoints = kSteps;
    // Sets the scale and puts the origin at canvas unit (ux, uy) in metres. For example, Constant
    // puts the origin at 6000 × 1e6 = 6e9 m across.
    auto place = [&](double metresPerUnit, double ux, double uy) {
        s.frame.metresPerUnit = metresPerUnit;
        s.frame.originX = ux * metresPerUnit;
        s.frame.originY = uy * metresPerUnit;
    };
    switch (scene) {
    case Scene::Constant:  // law 0: a slow push on a very large canvas
        place(1e6, 6000, 4000);
        s.forces.law = ForceLaw::ConstantForces;
        s.forceList.count = 1;
        s.forceList.at(1).fx = 1e-3;
        s.forceList.at(1).fy = -2e-3;
        s.initialVelocity.vx = 1;
        s.initialVelocity.vy = 0.5;
        break;
    case Scene::Fluid:  // law 1: towards a terminal velocity (never near 0: no subnormals)
        place(1e6, 6000, 4000);
        s.forces.law = ForceLaw::FluidFriction;
        s.forces.frictionCoefficient = 0.5;
        s.forceList.count = 1;
        s.forceList.at(1).fx = 1;
        s.forceList.at(1).fy = -9.81;
        s.initialVelocity.vx = 3;
        s.initialVelocity.vy = 4;
        break;
    // The centre lies 7e6 below the origin. A horizontal start at sqrt(kGm / r) with r = 7e6 gives
    // a circular path, stepped every 5 s.
    case Scene::Newton:  // law 5: a circular orbit
        place(25641.02564102564, 6000, 1500);
        s.forces.law = ForceLaw::Newton;
        s.forces.lawConstant = kGm;
        s.forces.centreY = -7e6;
        s.params.dt = 5;
        s.params.mass = 720;
        s.initialVelocity.vx = std::sqrt(kGm / 7e6);
        break;
    // With vy = 0 and B = 0.001, the radius m·v/(|q|·B) is 9.1e-31 × 1e7 / (1.6e-19 × 0.001),
    // about 0.057 m.
    case Scene::Magnetic:  // law 9: an electron turning in B
        place(2.5641025641025643e-05, 6000, 6500);
        s.forces.law = ForceLaw::Magnetic;
        s.forces.magneticField = 0.001;
        s.params.dt = 1e-11;
        s.params.mass = 9.1e-31;
        s.params.charge = -1.6e-19;
        s.initialVelocity.vx = 1e7;
        break;
    }
    // Called after the frame is placed, since it takes the frame.
    resetStopLimits(s.run, s.frame);
    return s;
}

struct Acc {
    double ax, ay;
};

// The same laws written by hand with the same arithmetic as the engine, in
// physical coordinates (Y up), so that the floor computes the same numbers.
struct HandLaw {
    // The defaults already hold the Newton values (gm, yc = -7e6) and the Magnetic values (charge
    // over mass, b = 0.001) matching makeScene. Only Constant and Fluid need the constructor.
    double ax0 = 0, ay0 = 0, kOverM = 0, gm = kGm, xc = 0, yc = -7e6;
    double gx = 0, gy = 0, qOverM = -1.6e-19 / 9.1e-31, ex = 0, ey = 0, b = 0.001;

    // Copies the force values makeScene gives each scene. kOverM equals the frictionCoefficient of
    // the Fluid scene.
    explicit HandLaw(Scene sc)
    {
        switch (sc) {
        case Scene::Constant:
            ax0 = 1e-3;
            ay0 = -2e-3;
            break;
        case Scene::Fluid:
            ax0 = 1;
            ay0 = -9.81;
            kOverM = 0.5;
            break;
        case Scene::Newton:
        case Scene::Magnetic: break;
        }
    }
};

// if constexpr picks one formula at compile time, so the stepping loops carry no branch on the
// law. Newton pulls towards (xc, yc) with gm/r². Magnetic adds q/m·(v × B) with B perpendicular to
// the plane: ax gets +b·vy and ay gets −b·vx.
template <Scene S>
inline Acc handAcceleration(const HandLaw& l, double X, double Y, double vx, double vy)
{
    if constexpr (S == Scene::Constant) {
        return {l.ax0, l.ay0};
    } else if constexpr (S == Scene::Fluid) {
        return {l.ax0 - l.kOverM * vx, l.ay0 - l.kOverM * vy};
    } else if constexpr (S == Scene::Newton) {
        const double dx = X - l.xc, dy = Y - l.yc, r2 = dx * dx + dy * dy, r3 = r2 * std::sqrt(r2);
        return {l.ax0 - l.gm * dx / r3, l.ay0 - l.gm * dy / r3};
    } else {
        return {l.gx + l.qOverM * (l.ex + l.b * vy), l.gy + l.qOverM * (l.ey - l.b * vx)};
    }
}

// Holds n + 1 slots so that points use indices 1 to n, as the loops write them. Index 0 stays
// zero.
struct Arrays {
    std::vector<double> x, y, vx, vy, ax, ay;
    explicit Arrays(int n) : x(n + 1), y(n + 1), vx(n + 1), vy(n + 1), ax(n + 1), ay(n + 1) {}
    void store(int i, double px, double py, double pvx, double pvy, double pax, double pay)
    {
        x[i] = px;
        y[i] = py;
        vx[i] = pvx;
        vy[i] = pvy;
        ax[i] = pax;
        ay[i] = pay;
    }
};

// Like the engine, the loop keeps the position in canvas metres (y down).
template <Scene S>
void floorRun(Arrays& out, const Session& s, const HandLaw& law)
{
    // Each step converts the canvas position to physical coordinates relative to the origin (X = x
    // − ox, Y = oy − y) and takes the four Runge-Kutta stages. It then converts back. The result
    // must match the engine bit for bit, which BM_Floor checks.
    const double ox = s.frame.originX, oy = s.frame.originY, h = s.params.dt;
    double x = ox, y = oy, vx = s.initialVelocity.vx, vy = s.initialVelocity.vy;
    for (int i = 1; i <= kSteps; ++i) {
        const double X = x - ox, Y = oy - y;
        const Acc a1 = handAcceleration<S>(law, X, Y, vx, vy);
        const double v2x = vx + a1.ax * h / 2, v2y = vy + a1.ay * h / 2;
        const Acc a2 = handAcceleration<S>(law, X + vx * h / 2, Y + vy * h / 2, v2x, v2y);
        const double v3x = vx + a2.ax * h / 2, v3y = vy + a2.ay * h / 2;
        const Acc a3 = handAcceleration<S>(law, X + v2x * h / 2, Y + v2y * h / 2, v3x, v3y);
        const double v4x = vx + a3.ax * h, v4y = vy + a3.ay * h;
        const Acc a4 = handAcceleration<S>(law, X + v3x * h, Y + v3y * h, v4x, v4y);
        const double sx = a1.ax + 2 * a2.ax + 2 * a3.ax + a4.ax;
        const double sy = a1.ay + 2 * a2.ay + 2 * a3.ay + a4.ay;
        // Positions use the weighted mean of the stage velocities before vx and vy are overwritten
        // below. The stored acceleration is the weighted mean sx/6, sy/6.
        x = ox + (X + (vx + 2 * v2x + 2 * v3x + v4x) * h / 6);
        y = oy - (Y + (vy + 2 * v2y + 2 * v3y + v4y) * h / 6);
        vx += sx * h / 6;
        vy += sy * h / 6;
        out.store(i, x, y, vx, vy, sx / 6, sy / 6);
    }
}

// The state is relative to the origin and starts at (0, 0). dq is computed before each step and
// passed to do_step as the first-stage derivative. Since that argument is read only, the stored ax
// and ay are the accelerations at the start of the step.
template <Scene S>
void odeintRun(Arrays& out, const Session& s, const HandLaw& law)
{
    using State = std::array<double, 4>;  // X, Y, vx, vy
    boost::numeric::odeint::runge_kutta4<State> stepper;
    auto system = [&law](const State& q, State& dq, double) {
        const Acc a = handAcceleration<S>(law, q[0], q[1], q[2], q[3]);
        dq = {q[2], q[3], a.ax, a.ay};
    };
    const double ox = s.frame.originX, oy = s.frame.originY, h = s.params.dt;
    State q{0, 0, s.initialVelocity.vx, s.initialVelocity.vy}, dq{};
    double t = 0;
    for (int i = 1; i <= kSteps; ++i) {
        system(q, dq, t);
        stepper.do_step(system, q, dq, t, h);
        t += h;
        out.store(i, ox + q[0], oy - q[1], q[2], q[3], dq[2], dq[3]);
    }
}

// Items are iterations × kSteps. kIsRate divides by the elapsed time and kInvert turns steps per
// second into seconds per step.
void perStep(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kSteps);
    // Steps per second, inverted: the time of one step.
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// engine.start runs with the clock paused, so only runToEnd is measured. A pointCount below kSteps
// means a stop limit ended the run, which invalidates the measure.
template <Scene S>
void BM_Engine(benchmark::State& state)
{
    Session s = makeScene(S);
    RunEngine engine(s);
    for (auto _ : state) {
        state.PauseTiming();
        engine.start();  // allocation and set-up, outside the measure
        state.ResumeTiming();
        const RunSummary summary = engine.runToEnd();
        benchmark::DoNotOptimize(summary.pointCount);
        benchmark::ClobberMemory();
        if (summary.pointCount != kSteps) state.SkipWithError("the scene ended early");
    }
    perStep(state);
}

template <Scene S>
void BM_Floor(benchmark::State& state)
{
    // After the timed loop, one engine run on a fresh session is compared with the floor's last
    // point. x and vy must be exactly equal, because the check uses !=, not a tolerance.
    const Session s = makeScene(S);
    const HandLaw law(S);
    Arrays out(kSteps);
    for (auto _ : state) {
        floorRun<S>(out, s, law);
        benchmark::DoNotOptimize(out.x.data());
        benchmark::ClobberMemory();
    }
    perStep(state);
    // The comparison is fair only if both compute the same numbers.
    Session check = makeScene(S);
    RunEngine engine(check);
    engine.start();
    engine.runToEnd();
    if (check.trajectory.x[kSteps] != out.x[kSteps] ||
        check.trajectory.vy[kSteps] != out.vy[kSteps])
        state.SkipWithError("the floor and the engine disagree");
}

template <Scene S>
void BM_Odeint(benchmark::State& state)
{
    const Session s = makeScene(S);
    const HandLaw law(S);
    Arrays out(kSteps);
    for (auto _ : state) {
        odeintRun<S>(out, s, law);
        benchmark::DoNotOptimize(out.x.data());
        benchmark::ClobberMemory();
    }
    perStep(state);
}

// The pendulum: a million steps as 125 runs of 8000 points.
Session pendulumScene()
{
    Session s;
    s.frame.metresPerUnit = kPendulumMetresPerUnit;
    s.frame.originX = 6000 * kPendulumMetresPerUnit;
    s.frame.originY = 6000 * kPendulumMetresPerUnit;
    s.forces.law = ForceLaw::Pendulum;
    s.forces.frictionCoefficient = 0.1;
    s.pendulum.wireLength = 1;
    s.pendulum.initialAngle = 0.5;
    s.params.maxPoints = kPendulumRun;
    resetStopLimits(s.run, s.frame);
    setYStop(s.run, 0);
    return s;
}

// 125 runs per iteration. Each start is untimed, as in BM_Engine.
void BM_Engine_Pendulum(benchmark::State& state)
{
    Session s = pendulumScene();
    RunEngine engine(s);
    for (auto _ : state) {
        for (int run = 0; run < kSteps / kPendulumRun; ++run) {
            state.PauseTiming();
            engine.start();
            state.ResumeTiming();
            const RunSummary summary = engine.runToEnd();
            benchmark::DoNotOptimize(summary.pointCount);
            benchmark::ClobberMemory();
        }
    }
    perStep(state);
}

// Runge-Kutta on the angle th and angular speed w, with f = −(g/L)·sin th − k·w. At the start, a1
// = −9.81 × sin 0.5, about −4.70. The bob is placed at (ox + L·sin th, oy − L·(1 − cos th)). Its
// velocity is L·w·(cos, sin), and its acceleration combines the tangential part alpha with the
// centripetal part w².
void pendulumFloorRun(Arrays& out, std::vector<double>& angles, const Session& s)
{
    const double ox = s.frame.originX, oy = s.frame.originY, h = s.params.dt, L = 1, gl = 9.81 / L,
                 k = 0.1;
    auto f = [gl, k](double th, double w) { return -gl * std::sin(th) - k * w; };
    double th = 0.5, w = 0;
    for (int i = 1; i <= kPendulumRun; ++i) {
        const double a1 = f(th, w), w1 = w, w2 = w + a1 * h / 2;
        const double a2 = f(th + w1 * h / 2, w2), w3 = w + a2 * h / 2;
        const double a3 = f(th + w2 * h / 2, w3), w4 = w + a3 * h;
        const double a4 = f(th + w3 * h, w4);
        const double sum = a1 + 2 * a2 + 2 * a3 + a4;
        th += (w1 + 2 * w2 + 2 * w3 + w4) * h / 6;
        w += sum * h / 6;
        const double alpha = sum / 6, c = std::cos(th), sn = std::sin(th);
        angles[i] = th;
        out.store(i, ox + L * sn, oy - L * (1 - c), L * w * c, L * w * sn,
                  L * (alpha * c - w * w * sn), L * (alpha * sn + w * w * c));
    }
}

// Unlike BM_Floor, no comparison with the engine is made here.
void BM_Floor_Pendulum(benchmark::State& state)
{
    const Session s = pendulumScene();
    Arrays out(kPendulumRun);
    std::vector<double> angles(kPendulumRun + 1);
    for (auto _ : state) {
        for (int run = 0; run < kSteps / kPendulumRun; ++run) {
            pendulumFloorRun(out, angles, s);
            benchmark::DoNotOptimize(out.x.data());
            benchmark::ClobberMemory();
        }
    }
    perStep(state);
}

// Same law and same conversion to the bob's position as pendulumFloorRun. The state returns to
// (0.5, 0) at each of the 125 runs.
void BM_Odeint_Pendulum(benchmark::State& state)
{
    using State = std::array<double, 2>;  // theta, omega
    const Session s = pendulumScene();
    const double ox = s.frame.originX, oy = s.frame.originY, h = s.params.dt, L = 1, gl = 9.81,
                 k = 0.1;
    auto system = [gl, k](const State& q, State& dq, double) {
        dq = {q[1], -gl * std::sin(q[0]) - k * q[1]};
    };
    boost::numeric::odeint::runge_kutta4<State> stepper;
    Arrays out(kPendulumRun);
    std::vector<double> angles(kPendulumRun + 1);
    for (auto _ : state) {
        for (int run = 0; run < kSteps / kPendulumRun; ++run) {
            State q{0.5, 0}, dq{};
            double t = 0;
            for (int i = 1; i <= kPendulumRun; ++i) {
                system(q, dq, t);
                stepper.do_step(system, q, dq, t, h);
                t += h;
                const double c = std::cos(q[0]), sn = std::sin(q[0]), w = q[1], alpha = dq[1];
                angles[i] = q[0];
                out.store(i, ox + L * sn, oy - L * (1 - c), L * w * c, L * w * sn,
                          L * (alpha * c - w * w * sn), L * (alpha * sn + w * w * c));
            }
            benchmark::DoNotOptimize(out.x.data());
            benchmark::ClobberMemory();
        }
    }
    perStep(state);
}

}  // namespace

// Registers three benchmarks per scene, named Engine/, Floor/ and Odeint/ followed by the scene's
// name.
#define ENGINE_BENCHMARKS(name, scene)                                                \
    BENCHMARK(BM_Engine<scene>)->Name("Engine/" name)->Unit(benchmark::kMillisecond); \
    BENCHMARK(BM_Floor<scene>)->Name("Floor/" name)->Unit(benchmark::kMillisecond);   \
    BENCHMARK(BM_Odeint<scene>)->Name("Odeint/" name)->Unit(benchmark::kMillisecond)

ENGINE_BENCHMARKS("law0_constant", Scene::Constant);
ENGINE_BENCHMARKS("law1_fluid", Scene::Fluid);
ENGINE_BENCHMARKS("law5_newton", Scene::Newton);
ENGINE_BENCHMARKS("law9_magnetic", Scene::Magnetic);
BENCHMARK(BM_Engine_Pendulum)->Name("Engine/pendulum")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Pendulum)->Name("Floor/pendulum")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Odeint_Pendulum)->Name("Odeint/pendulum")->Unit(benchmark::kMillisecond);

// Plain benchmark main. These benchmarks build no window and need no QApplication.
BENCHMARK_MAIN();
