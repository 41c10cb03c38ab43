#include "simulation/RunEngine.h"

#include "shell/AppError.h"
#include "shell/Session.h"
#include "simulation/Pendulum.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vortilo {

namespace {

constexpr int kMostRunPoints = 1000000;
constexpr int kLastAngleIndex = 8000;  // angleStore holds indexes 0..8000
constexpr double kRestSpeed = 1e-10;   // m/s

// N of a run: a damaged scene file must not make us allocate without bound.
int runPoints(double maxPoints)
{
    if (!(maxPoints >= 0))
        return 0;
    return maxPoints >= kMostRunPoints ? kMostRunPoints : static_cast<int>(maxPoints);
}

struct Area {
    double left, right, top, bottom;  // canvas metres
    bool contains(double x, double y) const { return left < x && x < right && top < y && y < bottom; }
};

enum class Gate { Go, End, Limit };

// The end test and the stop limits that open every pass. A limit that acts
// moves to the border in its direction, so it acts once.
inline Gate passGate(const Area& a, double ox, double oy, double x, double y, double t, double endTime,
                     RunState& run)
{
    if (!(a.contains(x, y) && t < endTime))
        return Gate::End;
    const double X = x - ox, Y = oy - y;
    bool limit = false;
    if (run.xStopBelow ? X <= run.xStop : X >= run.xStop) {
        run.xStop = (run.xStopBelow ? a.left : a.right) - ox;
        limit = true;
    }
    if (run.yStopBelow ? Y < run.yStop : Y > run.yStop) {
        run.yStop = oy - (run.yStopBelow ? a.bottom : a.top);
        limit = true;
    }
    return limit ? Gate::Limit : Gate::Go;
}

// True when a stage velocity points against the motion of the step (the
// velocity at its start, or the first stage's when it starts at rest).
inline bool stoppedInStep(double vx, double vy, double v2x, double v2y, double v3x, double v3y, double v4x,
                          double v4y)
{
    double rx = vx, ry = vy;
    if (rx == 0 && ry == 0) {
        rx = v2x;
        ry = v2y;
    }
    return v2x * rx + v2y * ry < 0 || v3x * rx + v3y * ry < 0 || v4x * rx + v4y * ry < 0;
}

}  // namespace

RunEngine::RunEngine(Session& session) : s_(session) {}

void RunEngine::start()
{
    phase_ = Phase::Idle;
    messageShown_ = false;
    centralBodyHit_ = false;
    userEnded_ = false;
    endReason_ = EndReason::None;
    pendulum_ = s_.forces.law == ForceLaw::Pendulum;

    if (pendulum_)
        startPendulum();
    else
        startGeneral();

    RunState& run = s_.run;
    run.endTime = dt_ * runPoints(s_.params.maxPoints);
    run.time = 0;
    run.pointIndex = 0;
    run.paused = false;
    run.newSegment = true;
    run.running = true;
    s_.trajectory.measured = false;
    phase_ = Phase::EndTest;
}

void RunEngine::startGeneral()
{
    // Everything that can fail comes before the old trajectory is dropped.
    prepareBaseAcceleration(s_);
    refreshForces();
    const int n = runPoints(s_.params.maxPoints);
    s_.trajectory.resize(n);
    lastIndex_ = n;

    RunState& run = s_.run;
    run.x = s_.frame.originX;
    run.y = s_.frame.originY;
    run.vx = s_.initialVelocity.vx;
    run.vy = s_.initialVelocity.vy;
}

void RunEngine::startPendulum()
{
    refreshForces();
    PendulumState& p = s_.pendulum;
    const int n = runPoints(s_.params.maxPoints);
    if (p.angleStore.size() < kLastAngleIndex + 1)
        p.angleStore.resize(kLastAngleIndex + 1, 0.0);
    // One spare index: the end test on the accumulated time may let one more step through.
    s_.trajectory.resize(n + 1);
    lastIndex_ = std::min(kLastAngleIndex, n + 1);

    theta_ = p.initialAngle;
    omega_ = 0;
    RunState& run = s_.run;
    run.yStop = 0;
    const CanvasPoint start = bobPosition(s_.frame, wire_, theta_);
    run.x = start.x;
    run.y = start.y;
    run.vx = 0;
    run.vy = 0;
}

void RunEngine::refreshForces()
{
    const WorldFrame& f = s_.frame;
    const double s = f.metresPerUnit;
    left_ = f.areaLeft * s;
    right_ = f.areaRight * s;
    top_ = f.areaTop * s;
    bottom_ = f.areaBottom * s;
    dt_ = s_.params.dt;
    if (pendulum_) {
        wire_ = effectiveWireLength(s_.pendulum);
        gravity_ = s_.params.gravity;
        damping_ = s_.forces.frictionCoefficient;
        batch_ = &RunEngine::pendulumBatch;
        return;
    }
    law_ = makeLawConstants(s_);
    batch_ = withLaw(law_, [&]<class Law>() -> Batch { return &RunEngine::generalBatch<Law>; });
}

StepResult RunEngine::step()
{
    return advance(1);
}

StepResult RunEngine::advance(int maxSteps)
{
    if (phase_ == Phase::Idle || batch_ == nullptr)
        return {};
    return (this->*batch_)(std::max(maxSteps, 1));
}

EndReason RunEngine::reasonAtEndTest(bool inside) const
{
    if (userEnded_)
        return EndReason::UserEnded;
    if (centralBodyHit_)
        return EndReason::CentralBody;
    return inside ? EndReason::EndTime : EndReason::AreaEdge;
}

StepResult RunEngine::endRun(StepResult result, EndReason reason, int pointIndex)
{
    s_.run.pointIndex = pointIndex;
    s_.run.paused = false;
    s_.run.running = false;
    s_.trajectory.pointCount = pointIndex;
    phase_ = Phase::Idle;
    endReason_ = reason;
    result.status = StepStatus::Ended;
    result.reason = reason;
    return result;
}

template <class Law>
StepResult RunEngine::generalBatch(int maxSteps)
{
    RunState& run = s_.run;
    TrajectoryStore& store = s_.trajectory;
    // A local copy: the stores into the arrays cannot alias it, so the law's
    // constants stay in registers.
    const LawConstants c = law_;
    const Area area{left_, right_, top_, bottom_};
    const double ox = c.originX, oy = c.originY, h = dt_, endTime = run.endTime;
    const int last = std::min(lastIndex_, store.capacity());
    double* const sx = store.x.data();
    double* const sy = store.y.data();
    double* const svx = store.vx.data();
    double* const svy = store.vy.data();
    double* const sax = store.ax.data();
    double* const say = store.ay.data();

    double x = run.x, y = run.y, vx = run.vx, vy = run.vy, t = run.time;
    int idx = std::clamp(run.pointIndex, 0, std::max(last, 0));
    StepResult result;
    auto save = [&] {
        run.x = x;
        run.y = y;
        run.vx = vx;
        run.vy = vy;
        run.time = t;
        run.pointIndex = idx;
    };
    // Laws 5 and 6 divide by the distance to the centre: at the centre the
    // run ends with the points so far and the error goes to the command.
    auto checkCentre = [&](double X, double Y, int i) {
        if constexpr (Law::singular) {
            const double r2 = laws::centreDistance2(c, X, Y);
            if (r2 == 0) {
                save();
                endRun({}, EndReason::Error, idx);
                throw AppError(errors::DivisionByZero);
            }
            if constexpr (std::is_same_v<Law, laws::Newton>) {
                if (r2 <= c.bodyRadius2) {
                    centralBodyHit_ = true;
                    t = endTime;
                    if (!messageShown_) {
                        messageShown_ = true;
                        result.message = i == 1 ? centralBodyAtStartMessage() : centralBodyReachedMessage();
                    }
                }
            }
        }
    };

    for (int done = 0;;) {
        if (phase_ == Phase::EndTest) {
            const Gate gate = passGate(area, ox, oy, x, y, t, endTime, run);
            if (gate == Gate::End) {
                save();
                return endRun(result, reasonAtEndTest(area.contains(x, y)), idx);
            }
            phase_ = Phase::AfterPause;
            if (gate == Gate::Limit) {
                run.paused = true;
                run.newSegment = true;
                store.pointCount = idx;
                save();
                result.status = StepStatus::PausedAtLimit;
                return result;
            }
        }
        if (run.paused) {
            save();
            result.status = StepStatus::Paused;
            return result;
        }
        phase_ = Phase::EndTest;
        if (idx >= last) {
            save();
            return endRun(result, EndReason::StoreFull, idx);
        }
        if (idx > 5 && std::abs(vx) < kRestSpeed && std::abs(vy) < kRestSpeed) {
            save();
            return endRun(result, EndReason::AtRest, idx);
        }
        const int i = idx + 1;

        // Runge-Kutta in physical coordinates, Y up.
        const double X = x - ox, Y = oy - y;
        const Acceleration a1 = Law::at(c, X, Y, vx, vy);
        checkCentre(X, Y, i);
        // "Fin", Esc or the central body: the step is dropped.
        if (t >= endTime) {
            save();
            return endRun(result, reasonAtEndTest(true), idx);
        }
        const double v2x = vx + a1.ax * h / 2, v2y = vy + a1.ay * h / 2;
        const double X2 = X + vx * h / 2, Y2 = Y + vy * h / 2;
        const Acceleration a2 = Law::at(c, X2, Y2, v2x, v2y);
        checkCentre(X2, Y2, i);
        const double v3x = vx + a2.ax * h / 2, v3y = vy + a2.ay * h / 2;
        const double X3 = X + v2x * h / 2, Y3 = Y + v2y * h / 2;
        const Acceleration a3 = Law::at(c, X3, Y3, v3x, v3y);
        checkCentre(X3, Y3, i);
        const double v4x = vx + a3.ax * h, v4y = vy + a3.ay * h;
        const double X4 = X + v3x * h, Y4 = Y + v3y * h;
        const Acceleration a4 = Law::at(c, X4, Y4, v4x, v4y);
        checkCentre(X4, Y4, i);

        double sumX = a1.ax + 2 * a2.ax + 2 * a3.ax + a4.ax;
        double sumY = a1.ay + 2 * a2.ay + 2 * a3.ay + a4.ay;
        const double newX = X + (vx + 2 * v2x + 2 * v3x + v4x) * h / 6;
        const double newY = Y + (vy + 2 * v2y + 2 * v3y + v4y) * h / 6;
        bool stopped = false;
        if constexpr (Law::solidFriction) {
            // Across v = 0 the friction term flips inside the step and the
            // four stages cancel out: left alone, the mobile would creep on at
            // a small constant speed forever. A stage moving against the
            // motion means the mobile stopped during the step; it stays
            // stopped when the friction can hold it against the other forces.
            if (stoppedInStep(vx, vy, v2x, v2y, v3x, v3y, v4x, v4y)) {
                const Acceleration atRest = Law::at(c, newX, newY, 0, 0);
                stopped = atRest.ax * atRest.ax + atRest.ay * atRest.ay
                          <= c.frictionPerMass * c.frictionPerMass;
            }
            if (stopped) {
                sumX = -6 * vx / h;  // the mean acceleration that stopped it
                sumY = -6 * vy / h;
                vx = vy = 0;
            }
        }
        if (!stopped) {
            vx += sumX * h / 6;
            vy += sumY * h / 6;
        }
        x = ox + newX;
        y = oy - newY;
        sx[i] = x;
        sy[i] = y;
        svx[i] = vx;
        svy[i] = vy;
        sax[i] = sumX / 6;
        say[i] = sumY / 6;
        t += h;

        // A point outside the area stays in the arrays but does not count.
        if (!area.contains(x, y)) {
            save();
            return endRun(result, EndReason::AreaEdge, idx);
        }
        idx = i;
        if (result.firstIndex == 0)
            result.firstIndex = i;
        result.lastIndex = i;
        result.status = StepStatus::PointStored;
        if (result.message || ++done >= maxSteps) {
            save();
            return result;
        }
    }
}

StepResult RunEngine::pendulumBatch(int maxSteps)
{
    RunState& run = s_.run;
    TrajectoryStore& store = s_.trajectory;
    const Area area{left_, right_, top_, bottom_};
    const double ox = s_.frame.originX, oy = s_.frame.originY, h = dt_, endTime = run.endTime;
    const double L = wire_, gOverL = gravity_ / wire_, k = damping_;
    const int last = std::min({lastIndex_, store.capacity(),
                               static_cast<int>(s_.pendulum.angleStore.size()) - 1});
    double* const angles = s_.pendulum.angleStore.data();
    double* const sx = store.x.data();
    double* const sy = store.y.data();
    double* const svx = store.vx.data();
    double* const svy = store.vy.data();
    double* const sax = store.ax.data();
    double* const say = store.ay.data();
    auto f = [gOverL, k](double theta, double omega) { return -gOverL * std::sin(theta) - k * omega; };

    double x = run.x, y = run.y, vx = run.vx, vy = run.vy, t = run.time;
    double theta = theta_, omega = omega_;
    int idx = std::clamp(run.pointIndex, 0, std::max(last, 0));
    StepResult result;
    auto save = [&] {
        run.x = x;
        run.y = y;
        run.vx = vx;
        run.vy = vy;
        run.time = t;
        run.pointIndex = idx;
        theta_ = theta;
        omega_ = omega;
    };

    for (int done = 0;;) {
        if (phase_ == Phase::EndTest) {
            const Gate gate = passGate(area, ox, oy, x, y, t, endTime, run);
            if (gate == Gate::End) {
                save();
                return endRun(result, reasonAtEndTest(area.contains(x, y)), idx);
            }
            phase_ = Phase::AfterPause;
            if (gate == Gate::Limit) {
                run.paused = true;
                run.newSegment = true;
                store.pointCount = idx;
                save();
                result.status = StepStatus::PausedAtLimit;
                return result;
            }
        }
        if (run.paused) {
            save();
            result.status = StepStatus::Paused;
            return result;
        }
        phase_ = Phase::EndTest;
        if (idx >= last) {
            save();
            return endRun(result, EndReason::StoreFull, idx);
        }
        // "Fin" during a pause keeps the points stored before it, as in the general run.
        if (t >= endTime) {
            save();
            return endRun(result, reasonAtEndTest(true), idx);
        }
        const int i = idx + 1;

        const double a1 = f(theta, omega), w1 = omega;
        const double w2 = omega + a1 * h / 2;
        const double a2 = f(theta + w1 * h / 2, w2);
        const double w3 = omega + a2 * h / 2;
        const double a3 = f(theta + w2 * h / 2, w3);
        const double w4 = omega + a3 * h;
        const double a4 = f(theta + w3 * h, w4);
        const double sum = a1 + 2 * a2 + 2 * a3 + a4;
        theta += (w1 + 2 * w2 + 2 * w3 + w4) * h / 6;
        omega += sum * h / 6;
        const double alpha = sum / 6;

        const double sinT = std::sin(theta), cosT = std::cos(theta);
        x = ox + L * sinT;
        y = oy - L * (1 - cosT);
        vx = L * omega * cosT;
        vy = L * omega * sinT;
        angles[i] = theta;
        sx[i] = x;
        sy[i] = y;
        svx[i] = vx;
        svy[i] = vy;
        sax[i] = L * (alpha * cosT - omega * omega * sinT);
        say[i] = L * (alpha * sinT + omega * omega * cosT);
        t += h;

        if (!area.contains(x, y)) {
            save();
            return endRun(result, EndReason::AreaEdge, idx);
        }
        idx = i;
        if (result.firstIndex == 0)
            result.firstIndex = i;
        result.lastIndex = i;
        result.status = StepStatus::PointStored;
        if (++done >= maxSteps) {
            save();
            return result;
        }
    }
}

bool RunEngine::isPaused() const
{
    return phase_ != Phase::Idle && s_.run.paused;
}

void RunEngine::pause()
{
    if (phase_ == Phase::Idle)
        return;
    s_.run.paused = true;
    s_.run.newSegment = true;
    s_.trajectory.pointCount = s_.run.pointIndex;
}

void RunEngine::applyImpulse(double factor)
{
    if (!isPaused())
        return;
    s_.run.vx *= factor;
    s_.run.vy *= factor;
}

void RunEngine::resume(double impulseFactor)
{
    if (!isPaused())
        return;  // only the labels would be refreshed
    if (impulseFactor != 1.0)
        applyImpulse(impulseFactor);
    s_.run.paused = false;
    s_.run.pointIndex = std::clamp(s_.trajectory.pointCount, 0, lastIndex_);
}

void RunEngine::finish()
{
    if (phase_ == Phase::Idle)
        return;
    s_.run.paused = false;
    s_.run.time = s_.run.endTime;
    userEnded_ = true;
}

RunSummary RunEngine::runToEnd()
{
    if (phase_ == Phase::Idle)
        start();
    RunSummary summary;
    for (;;) {
        const StepResult r = advance(1 << 16);
        if (r.message)
            summary.messages.append(*r.message);
        switch (r.status) {
        case StepStatus::PausedAtLimit:
            ++summary.limitPauses;
            resume();
            break;
        case StepStatus::Paused:
            resume();
            break;
        case StepStatus::Ended:
        case StepStatus::Idle:
            summary.reason = endReason_;
            summary.pointCount = s_.trajectory.pointCount;
            return summary;
        case StepStatus::PointStored:
            break;
        }
    }
}

}  // namespace vortilo
