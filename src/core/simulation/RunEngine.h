#pragma once

#include "simulation/ForceLaws.h"
#include "simulation/RunMessage.h"
#include <QList>
#include <optional>

namespace vortilo {

struct Session;

enum class StepStatus {
    Idle,           // no run in progress: before start() or after the end
    PointStored,    // points firstIndex..lastIndex were stored and count
    PausedAtLimit,  // an "Arrêt pour" limit paused the run in this call
    Paused,         // waiting for resume() or finish(); nothing was done
    Ended,          // the run is over; TrajectoryStore::pointCount is final
};

enum class EndReason {
    None,
    EndTime,      // time reached dt*N
    AreaEdge,     // the new point left the drawing area (it is stored but does not count)
    AtRest,       // both velocity components below 1e-10 m/s after the fifth point
    StoreFull,    // N points (8000 for the pendulum)
    CentralBody,  // the mobile reached the central body (law 5)
    UserEnded,    // "Fin" or Esc
    Error,        // a step threw AppError (the run ended with the points so far)
};

// What one call of step() or advance() did.
struct StepResult {
    StepStatus status = StepStatus::Idle;
    // Points stored (and counted) during the call, firstIndex..lastIndex;
    // both 0 when none. Set with PointStored and also with Ended or
    // PausedAtLimit when points were stored earlier in the same call.
    int firstIndex = 0;
    int lastIndex = 0;
    EndReason reason = EndReason::None;  // with Ended
    std::optional<RunMessage> message;   // to show before the next call

    int pointsStored() const { return firstIndex > 0 ? lastIndex - firstIndex + 1 : 0; }
};

// What runToEnd() saw.
struct RunSummary {
    EndReason reason = EndReason::None;
    int pointCount = 0;
    int limitPauses = 0;         // stop limits met (each resumed at once)
    QList<RunMessage> messages;  // in the order they came
};

// The trajectory run ("Tracé") and its control, one Runge-Kutta step at a
// time, on the session's state: it reads the parameters, forces, frame and
// initial velocity, and writes RunState (position, velocity, time, index,
// pause flags), TrajectoryStore and, for the pendulum (law 7), the angles of
// PendulumState. It never calls the user interface.
//
// How the window drives it:
//  - "Tracé": engine.start(), then a QTimer. Without temporisation, each tick
//    calls advance(n) repeatedly for about 10 ms (n of a few hundred), then
//    draws the markers of every point returned (firstIndex..lastIndex, with
//    plotPoint) and refreshes the labels once from RunState (x, y shown as
//    X = x - originX, Y = originY - y; vx, vy, time; for the pendulum also
//    angle()). With temporisation on, each tick calls step() once, so one
//    point per tick at the slider's interval.
//  - A result with a message: stop the timer, show it (Dialogs::message with
//    its text, title and icon), then restart the timer; the run goes on to
//    its end by itself.
//  - PausedAtLimit or Paused: nothing to draw; the timer may keep ticking
//    (step() then returns Paused at once) or stop until resume()/finish().
//  - Ended: stop the timer, hide the run buttons, enable "Tracé" again;
//    TrajectoryStore::pointCount holds the points of the run.
//  - "Stopper" pause(); impulse options applyImpulse(impulseFactor(i));
//    "Relancer" resume(); "Fin" and Esc finish(). These only change flags,
//    the time or the velocity, as the buttons did between two steps.
//  - A force, field or parameter command during a run: refreshForces().
//  - An AppError thrown by start() or a step (error 11 "Division par zéro"
//    for laws 5 and 6 at the centre, or a zero mass) has already ended the
//    run: report it with reportError; a retry calls start() again.
class RunEngine {
public:
    explicit RunEngine(Session& session);

    // Prepares a run: the arrays of TrajectoryStore (0..N, or 0..N+1 for the
    // pendulum), the start state at O (or the bob's start point), the end
    // time dt*N, the base acceleration and the law. N is taken as
    // SimulationParameters::maxPoints clamped to 0..1000000 (a damaged scene
    // file must not make us allocate without bound). The stop limits are
    // read as they stand in RunState: resetScene (or resetStopLimits) puts
    // them at the borders, where they never act. The pendulum has no y limit.
    void start();

    // One pass of the run loop: end test, stop limits, pause, then one
    // Runge-Kutta step. Allocates nothing.
    StepResult step();
    // Up to maxSteps passes; stops early at a pause, at the end or after a
    // point that carries a message.
    StepResult advance(int maxSteps);
    // Runs to the end without a window: stop limits are resumed at once
    // (as if "Relancer" were pressed) and the messages are collected.
    RunSummary runToEnd();

    void pause();                             // "Stopper"
    void applyImpulse(double factor);         // an impulse option, during a pause only
    void resume(double impulseFactor = 1.0);  // "Relancer", with an optional impulse
    void finish();                            // "Fin" and Esc
    void refreshForces();                     // after the forces changed during a run

    bool isRunning() const { return phase_ != Phase::Idle; }
    bool isPaused() const;
    bool isPendulum() const { return pendulum_; }
    EndReason endReason() const { return endReason_; }
    double angle() const { return theta_; }            // pendulum angle, rad
    double angularVelocity() const { return omega_; }  // rad/s

private:
    enum class Phase { Idle, EndTest, AfterPause };
    enum class StepOutcome { Stored, Outside, Dropped, AtCentre };
    struct Motion {
        double x, y, vx, vy, t;
        double theta, omega;  // pendulum only
        int idx;
    };
    using Batch = StepResult (RunEngine::*)(int);

    struct LoopState {
        Motion motion;
        double xStop, yStop;
        int first;
    };

    template <bool RestTest, bool CanMessage, class StepFn>
    StepResult runPasses(int maxSteps, int bound, const StepFn& stepFn);
    template <class Law>
    StepResult generalBatch(int maxSteps);
    StepResult pendulumBatch(int maxSteps);
    StepResult leave(StepResult result, StepStatus status, Phase next, const LoopState& state);
    StepResult leaveEnded(StepResult result, EndReason reason, const LoopState& state);
    void reachCentralBody(int index, StepResult& result);
    StepResult endRun(StepResult result, EndReason reason, int pointIndex);
    EndReason reasonAtEndTest(bool inside) const;
    void startGeneral();
    void startPendulum();

    Session& s_;
    LawConstants law_;
    Batch batch_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool pendulum_ = false;
    bool messageShown_ = false;
    bool centralBodyHit_ = false;
    bool userEnded_ = false;
    EndReason endReason_ = EndReason::None;
    int lastIndex_ = 0;  // highest index the arrays allow this run
    double dt_ = 0;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;  // drawing area, canvas metres
    // Pendulum
    double theta_ = 0, omega_ = 0;
    double wire_ = 1, gravity_ = 0, damping_ = 0;
};

}  // namespace vortilo
