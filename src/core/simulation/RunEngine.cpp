#include "simulation/RunEngine.h"

#include "shell/AppError.h"
#include "shell/Session.h"
#include "simulation/Pendulum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

// The step of a law is written once and must melt into the loop.
#define VORTILO_INLINE __attribute__((always_inline))

namespace vortilo {

namespace {

constexpr int kMostRunPoints = 1000000;
constexpr int kLastAngleIndex = 8000;  // angleStore holds indexes 0..8000
constexpr double kRestSpeed = 1e-10;   // m/s

// N of a run: a damaged scene file must not make us allocate without bound.
int runPoints(double maxPoints)
{
    if (!(maxPoints >= 0)) return 0;
    return maxPoints >= kMostRunPoints ? kMostRunPoints : static_cast<int>(maxPoints);
}

struct Area {
    double left, right, top, bottom;  // canvas metres
    // One branch instead of four in the loop.
    bool contains(double x, double y) const
    {
        return (left < x) & (x < right) & (top < y) & (y < bottom);
    }
};

// True when a stage velocity points against the motion of the step (the
// velocity at its start, or the first stage's when it starts at rest).
inline bool stoppedInStep(double vx, double vy, double v2x, double v2y, double v3x, double v3y,
                          double v4x, double v4y)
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
    if (p.angleStore.size() < kLastAngleIndex + 1) p.angleStore.resize(kLastAngleIndex + 1, 0.0);
    // One spare index: the end test on the accumulated time may let one more step through.
    s_.trajectory.resize(n + 1);
    lastIndex_ = std::min(kLastAngleIndex, n + 1);

    theta_ = p.initialAngle;
    omega_ = 0;
    RunState& run = s_.run;
    const CanvasPoint start = bobPosition(s_.frame, wire_, theta_);
    run.x = start.x;
    run.y = start.y;
    run.vx = 0;
    run.vy = 0;
}

StepResult RunEngine::step() { return advance(1); }

StepResult RunEngine::advance(int maxSteps)
{
    if (phase_ == Phase::Idle || batch_ == nullptr) return {};
    return (this->*batch_)(std::max(maxSteps, 1));
}

EndReason RunEngine::reasonAtEndTest(bool inside) const
{
    if (userEnded_) return EndReason::UserEnded;
    if (centralBodyHit_) return EndReason::CentralBody;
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

namespace {

// "Arrêt pour": a limit that acts moves to the border in its direction, so it
// acts once.
inline bool limitActs(double X, double Y, const Area& area, double ox, double oy, bool xBelow,
                      bool yBelow, double& xStop, double& yStop)
{
    bool acted = false;
    if (xBelow ? X <= xStop : X >= xStop) {
        xStop = (xBelow ? area.left : area.right) - ox;
        acted = true;
    }
    if (yBelow ? Y < yStop : Y > yStop) {
        yStop = oy - (yBelow ? area.bottom : area.top);
        acted = true;
    }
    return acted;
}

}  // namespace

// Writes the state of the loop back and says what the call did. Takes copies:
// the loop's locals must not have their address taken, or they would leave
// the registers.
StepResult RunEngine::leave(StepResult result, StepStatus status, Phase next,
                            const LoopState& state)
{
    RunState& run = s_.run;
    const Motion& m = state.motion;
    run.x = m.x;
    run.y = m.y;
    run.vx = m.vx;
    run.vy = m.vy;
    run.time = m.t;
    run.pointIndex = m.idx;
    theta_ = m.theta;
    omega_ = m.omega;
    run.xStop = state.xStop;
    if (!pendulum_) run.yStop = state.yStop;
    phase_ = next;
    result.status = status;
    if (state.first > 0) {
        result.firstIndex = state.first;
        result.lastIndex = m.idx;
    }
    if (status == StepStatus::PausedAtLimit) {
        run.paused = true;
        run.newSegment = true;
        s_.trajectory.pointCount = m.idx;
    }
    return result;
}

StepResult RunEngine::leaveEnded(StepResult result, EndReason reason, const LoopState& state)
{
    return endRun(leave(std::move(result), StepStatus::Ended, Phase::Idle, state), reason,
                  state.motion.idx);
}

// The loop of the run, one pass per point: end test, stop limits, pause,
// store full, rest, then the step given by the law. The state lives in
// locals while the call lasts and goes back to RunState when it returns.
template <bool RestTest, bool CanMessage, class StepFn>
StepResult RunEngine::runPasses(int maxSteps, int bound, const StepFn& stepFn)
{
    // A local copy of the step and of what it captured by value: nothing
    // stored into the arrays can alias it, so it stays in registers.
    const StepFn stepOnce = stepFn;
    const RunState& run = s_.run;
    const Area area{left_, right_, top_, bottom_};
    const double ox = law_.originX, oy = law_.originY, endTime = run.endTime;
    const int last = std::max(0, std::min({lastIndex_, s_.trajectory.capacity(), bound}));
    Motion m{run.x,    run.y,  run.vx, run.vy,
             run.time, theta_, omega_, std::clamp(run.pointIndex, 0, last)};
    double xStop = run.xStop, yStop = run.yStop;
    const bool xBelow = run.xStopBelow;
    bool yBelow = run.yStopBelow;
    if (pendulum_) {
        // The bob never goes below O: the pendulum has no y limit. It is kept
        // to this run, so the session's own limit waits for the next run.
        yStop = -std::numeric_limits<double>::infinity();
        yBelow = true;
    }
    StepResult result;
    int first = 0;
    // Copies, for the exits: the locals themselves never leave the registers.
    auto state = [&]() VORTILO_INLINE { return LoopState{m, xStop, yStop, first}; };

    if (phase_ == Phase::EndTest) {
        const bool inside = area.contains(m.x, m.y);
        if (!(inside && m.t < endTime))
            return leaveEnded(std::move(result), reasonAtEndTest(inside), state());
        if (limitActs(m.x - ox, oy - m.y, area, ox, oy, xBelow, yBelow, xStop, yStop))
            return leave(std::move(result), StepStatus::PausedAtLimit, Phase::AfterPause, state());
    }
    if (run.paused) return leave(std::move(result), StepStatus::Paused, Phase::AfterPause, state());

    // The point after which this call hands back (maxSteps points at most).
    const int batchEnd = static_cast<int>(std::min<long long>(
        std::numeric_limits<int>::max(), static_cast<long long>(m.idx) + maxSteps));
    for (;;) {
        if (m.idx >= last) return leaveEnded(std::move(result), EndReason::StoreFull, state());
        if constexpr (RestTest) {
            if (m.idx > 5 && std::abs(m.vx) < kRestSpeed && std::abs(m.vy) < kRestSpeed)
                return leaveEnded(std::move(result), EndReason::AtRest, state());
        }
        const int i = m.idx + 1;
        switch (stepOnce(m, i, result)) {
        case StepOutcome::Stored: break;
        case StepOutcome::Outside:  // stored, but it does not count
            return leaveEnded(std::move(result), EndReason::AreaEdge, state());
        case StepOutcome::Dropped:
            return leaveEnded(std::move(result), reasonAtEndTest(true), state());
        case StepOutcome::AtCentre:
            leaveEnded(std::move(result), EndReason::Error, state());
            throw AppError(errors::DivisionByZero);
        }
        m.idx = i;
        if (first == 0) first = i;
        bool handBack = m.idx >= batchEnd;
        if constexpr (CanMessage) handBack = handBack || result.message;
        if (handBack)
            return leave(std::move(result), StepStatus::PointStored, Phase::EndTest, state());
        // The next pass's end test: the point just counted is inside the area.
        if (!(m.t < endTime)) return leaveEnded(std::move(result), reasonAtEndTest(true), state());
        if (limitActs(m.x - ox, oy - m.y, area, ox, oy, xBelow, yBelow, xStop, yStop))
            return leave(std::move(result), StepStatus::PausedAtLimit, Phase::AfterPause, state());
    }
}

void RunEngine::reachCentralBody(int index, StepResult& result)
{
    centralBodyHit_ = true;
    if (!messageShown_) {
        messageShown_ = true;
        result.message = index == 1 ? centralBodyAtStartMessage() : centralBodyReachedMessage();
    }
}

template <class Law>
StepResult RunEngine::generalBatch(int maxSteps)
{
    // A local copy: the stores into the arrays cannot alias it, so the law's
    // constants stay in registers.
    const LawConstants c = law_;
    const Area area{left_, right_, top_, bottom_};
    const double ox = c.originX, oy = c.originY, h = dt_, endTime = s_.run.endTime;
    TrajectoryStore& store = s_.trajectory;
    double* const sx = store.x.data();
    double* const sy = store.y.data();
    double* const svx = store.vx.data();
    double* const svy = store.vy.data();
    double* const sax = store.ax.data();
    double* const say = store.ay.data();

    // Laws 0 and 8: the four stages are alike, so their sums are worked out
    // once here, with the same operations in the same order as in the step.
    // (The compiler may not hoist a division out of a loop that can stop first.)
    constexpr bool constantLaw = std::is_same_v<Law, laws::Constant>;
    const double constSumX = c.ax0 + 2 * c.ax0 + 2 * c.ax0 + c.ax0;
    const double constSumY = c.ay0 + 2 * c.ay0 + 2 * c.ay0 + c.ay0;
    const double constDvX = constSumX * h / 6, constDvY = constSumY * h / 6;
    const double constAx = constSumX / 6, constAy = constSumY / 6;

    return runPasses<true, std::is_same_v<Law, laws::Newton>>(
        maxSteps, std::numeric_limits<int>::max(),
        [=, this](Motion& m, int i, StepResult& result) VORTILO_INLINE {
            // Laws 5 and 6 divide by the distance to the centre; law 5 also
            // looks for the central body at every stage.
            auto atCentre = [&, this](double X, double Y) VORTILO_INLINE {
                if constexpr (Law::singular) {
                    const double r2 = laws::centreDistance2(c, X, Y);
                    if (r2 == 0) return true;
                    if constexpr (std::is_same_v<Law, laws::Newton>) {
                        if (r2 <= c.bodyRadius2) {
                            reachCentralBody(i, result);
                            m.t = endTime;  // the run ends at its next test
                        }
                    }
                }
                return false;
            };

            // Runge-Kutta in physical coordinates, Y up.
            double vx = m.vx, vy = m.vy;
            const double X = m.x - ox, Y = oy - m.y;
            const Acceleration a1 = Law::at(c, X, Y, vx, vy);
            if (atCentre(X, Y)) return StepOutcome::AtCentre;
            // "Fin", Esc or the central body right at the start: the step is dropped.
            if (m.t >= endTime) return StepOutcome::Dropped;
            const double v2x = vx + a1.ax * h / 2, v2y = vy + a1.ay * h / 2;
            const double X2 = X + vx * h / 2, Y2 = Y + vy * h / 2;
            const Acceleration a2 = Law::at(c, X2, Y2, v2x, v2y);
            if (atCentre(X2, Y2)) return StepOutcome::AtCentre;
            const double v3x = vx + a2.ax * h / 2, v3y = vy + a2.ay * h / 2;
            const double X3 = X + v2x * h / 2, Y3 = Y + v2y * h / 2;
            const Acceleration a3 = Law::at(c, X3, Y3, v3x, v3y);
            if (atCentre(X3, Y3)) return StepOutcome::AtCentre;
            const double v4x = vx + a3.ax * h, v4y = vy + a3.ay * h;
            const double X4 = X + v3x * h, Y4 = Y + v3y * h;
            const Acceleration a4 = Law::at(c, X4, Y4, v4x, v4y);
            if (atCentre(X4, Y4)) return StepOutcome::AtCentre;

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
                    stopped = atRest.ax * atRest.ax + atRest.ay * atRest.ay <=
                              c.frictionPerMass * c.frictionPerMass;
                }
                if (stopped) {
                    sumX = -6 * vx / h;  // the mean acceleration that stopped it
                    sumY = -6 * vy / h;
                    vx = vy = 0;
                }
            }
            if constexpr (constantLaw) {
                vx += constDvX;
                vy += constDvY;
            } else if (!stopped) {
                vx += sumX * h / 6;
                vy += sumY * h / 6;
            }
            m.x = ox + newX;
            m.y = oy - newY;
            m.vx = vx;
            m.vy = vy;
            sx[i] = m.x;
            sy[i] = m.y;
            svx[i] = vx;
            svy[i] = vy;
            sax[i] = constantLaw ? constAx : sumX / 6;
            say[i] = constantLaw ? constAy : sumY / 6;
            m.t += h;
            return area.contains(m.x, m.y) ? StepOutcome::Stored : StepOutcome::Outside;
        });
}

// Defined after generalBatch: the batch pointer taken here instantiates it,
// and some compilers only do so for a template defined before the use.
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
        law_.originX = f.originX;
        law_.originY = f.originY;
        wire_ = effectiveWireLength(s_.pendulum);
        gravity_ = s_.params.gravity;
        damping_ = s_.forces.frictionCoefficient;
        batch_ = &RunEngine::pendulumBatch;
        return;
    }
    law_ = makeLawConstants(s_);
    batch_ = withLaw(law_, [&]<class Law>() -> Batch { return &RunEngine::generalBatch<Law>; });
}

StepResult RunEngine::pendulumBatch(int maxSteps)
{
    const Area area{left_, right_, top_, bottom_};
    const double ox = law_.originX, oy = law_.originY, h = dt_, endTime = s_.run.endTime;
    const double L = wire_, gOverL = gravity_ / wire_, k = damping_;
    std::vector<double>& angleStore = s_.pendulum.angleStore;
    TrajectoryStore& store = s_.trajectory;
    double* const angles = angleStore.data();
    double* const sx = store.x.data();
    double* const sy = store.y.data();
    double* const svx = store.vx.data();
    double* const svy = store.vy.data();
    double* const sax = store.ax.data();
    double* const say = store.ay.data();
    auto f = [gOverL, k](double theta, double omega) {
        return -gOverL * std::sin(theta) - k * omega;
    };
    return runPasses<false, false>(maxSteps, static_cast<int>(angleStore.size()) - 1,
                                   [=](Motion& m, int i, StepResult&) VORTILO_INLINE {
                                       // "Fin" during a pause keeps the points stored before it, as
                                       // in the general run.
                                       if (m.t >= endTime) return StepOutcome::Dropped;
                                       double theta = m.theta, omega = m.omega;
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

                                       m.theta = theta;
                                       m.omega = omega;
                                       const double sinT = std::sin(theta), cosT = std::cos(theta);
                                       m.x = ox + L * sinT;
                                       m.y = oy - L * (1 - cosT);
                                       m.vx = L * omega * cosT;
                                       m.vy = L * omega * sinT;
                                       angles[i] = theta;
                                       sx[i] = m.x;
                                       sy[i] = m.y;
                                       svx[i] = m.vx;
                                       svy[i] = m.vy;
                                       sax[i] = L * (alpha * cosT - omega * omega * sinT);
                                       say[i] = L * (alpha * sinT + omega * omega * cosT);
                                       m.t += h;
                                       return area.contains(m.x, m.y) ? StepOutcome::Stored
                                                                      : StepOutcome::Outside;
                                   });
}

bool RunEngine::isPaused() const { return phase_ != Phase::Idle && s_.run.paused; }

void RunEngine::pause()
{
    if (phase_ == Phase::Idle) return;
    s_.run.paused = true;
    s_.run.newSegment = true;
    s_.trajectory.pointCount = s_.run.pointIndex;
}

void RunEngine::applyImpulse(double factor)
{
    if (!isPaused()) return;
    s_.run.vx *= factor;
    s_.run.vy *= factor;
}

void RunEngine::resume(double impulseFactor)
{
    if (!isPaused()) return;  // only the labels would be refreshed
    if (impulseFactor != 1.0) applyImpulse(impulseFactor);
    s_.run.paused = false;
    s_.run.pointIndex = std::clamp(s_.trajectory.pointCount, 0, lastIndex_);
}

void RunEngine::finish()
{
    if (phase_ == Phase::Idle) return;
    s_.run.paused = false;
    s_.run.time = s_.run.endTime;
    userEnded_ = true;
}

RunSummary RunEngine::runToEnd()
{
    if (phase_ == Phase::Idle) start();
    RunSummary summary;
    for (;;) {
        const StepResult r = advance(1 << 16);
        if (r.message) summary.messages.append(*r.message);
        switch (r.status) {
        case StepStatus::PausedAtLimit:
            ++summary.limitPauses;
            resume();
            break;
        case StepStatus::Paused: resume(); break;
        case StepStatus::Ended:
        case StepStatus::Idle:
            summary.reason = endReason_;
            summary.pointCount = s_.trajectory.pointCount;
            return summary;
        case StepStatus::PointStored: break;
        }
    }
}

}  // namespace vortilo
