#include "ui/simulation/RunDriver.h"

#include "analysis/ModelComparison.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "simulation/Pendulum.h"
#include "ui/forces/MagneticFrame.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellRedraw.h"
#include "ui/simulation/TrajectoryMarkers.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>

namespace vortilo {

namespace {

// Time given to the engine in one tick; the markers and labels follow, so a
// tick stays near 10 ms and the window answers between two ticks.
constexpr double kTickBudgetNs = 10'000'000;
constexpr int kStepsPerCheck = 512;

constexpr RunButton kRunButtons[] = {RunButton::cmdstopper, RunButton::cmdrelancer,
                                     RunButton::cmdfin};

}  // namespace

RunDriver::RunDriver(MainWindow& window, CanvasInteraction& canvas, MagneticFrame& magneticFrame)
    : w_(window), canvas_(canvas), magneticFrame_(magneticFrame), engine_(window.session())
{
    connect(&timer_, &QTimer::timeout, this, &RunDriver::onTick);
}

RunDriver::~RunDriver() = default;

// ---------------------------------------------------------------- command

void RunDriver::trace()
{
    Session& s = w_.session();
    // A balance exercise with unknown forces must not be run as a motion.
    const ForceBalance& b = s.balance;
    if ((b.showUnknown || b.showTwoUnknowns) && !b.showSum) return;
    if (engine_.isRunning()) return;
    w_.setCommandCode(commands::Trace);

    w_.strip().setShown(StripSlot::Vy2, true);
    for (RunButton b : kRunButtons) w_.runButton(b).show();
    w_.action(MenuId::mnutrace).setEnabled(false);

    StepPolicy policy;
    policy.beforeResume = [this] { w_.redrawScene(); };
    policy.cleanUp = [this] { abandonCleanUp(); };
    runSteps(w_.dialogs(),
             {[this] { startRun(); },
              [this] {
                  if (!engine_.isRunning()) endSteps();
              }},
             policy);
}

void RunDriver::startRun()
{
    Session& s = w_.session();
    engine_.start();
    // A model compared with a measurement starts from its first point.
    startModelRun(s, engine_.isPendulum());
    lastDrawn_ = 0;
    drawNsPerPoint_ = 0;
    adoptPendingColour(s);
    canvas_.modes().clearAll();  // a drawing tool armed before stays off
    showRunLabels();
    refreshValueLabels();
    if (s.runOptions.markerStyle == 7) drawOriginBlock(s, w_.surface());
    startTimer();
}

// ---------------------------------------------------------------- ticks

void RunDriver::onTick()
{
    if (!ticking_) return;
    // Temporisation may have been switched since the last tick.
    followInterval();

    StepPolicy policy;
    policy.beforeResume = [this] { w_.redrawScene(); };
    policy.cleanUp = [this] { abandonCleanUp(); };
    runSteps(w_.dialogs(),
             {[this] {
                  // After a retry the run starts afresh.
                  if (!engine_.isRunning()) {
                      startRun();
                      return;
                  }
                  try {
                      advanceTick();
                  } catch (...) {
                      stopTimer();  // no tick while the error is shown
                      endEngine();  // a retry starts afresh
                      throw;
                  }
              },
              [this] {
                  if (!engine_.isRunning()) endSteps();
              }},
             policy);
}

void RunDriver::advanceTick()
{
    Session& s = w_.session();
    // Forces, fields and parameters may have been changed between two ticks.
    engine_.refreshForces();
    const bool paced = s.runOptions.temporisationOn;
    StepResult r;
    int first = 0, last = 0;
    QElapsedTimer clock;
    clock.start();
    try {
        for (;;) {
            r = engine_.advance(paced ? 1 : kStepsPerCheck);
            if (r.firstIndex > 0) {
                if (first == 0) first = r.firstIndex;
                last = r.lastIndex;
            }
            if (paced || r.status != StepStatus::PointStored || r.message) break;
            // The drawing of the points so far counts in the tick: lines and
            // blocks cost far more than the small markers. Until its cost is
            // known, one batch is enough to measure it.
            if (drawNsPerPoint_ <= 0) break;
            const double drawing = drawNsPerPoint_ * (last - first + 1);
            if (double(clock.nsecsElapsed()) + drawing >= kTickBudgetNs) break;
        }
    } catch (...) {
        // The run ended on the error: the points it kept are drawn all the same.
        plotMarkers(s, w_.surface(), painter_, lastDrawn_ + 1, s.trajectory.pointCount);
        lastDrawn_ = s.trajectory.pointCount;
        refreshValueLabels();
        throw;
    }
    if (first > 0) {
        const qint64 before = clock.nsecsElapsed();
        plotMarkers(s, w_.surface(), painter_, first, last);
        lastDrawn_ = last;
        const int drawn = last - first + 1;
        if (drawn >= 64) drawNsPerPoint_ = double(clock.nsecsElapsed() - before) / drawn;
    }
    refreshValueLabels();

    if (r.message) {
        stopTimer();
        w_.dialogs().message(r.message->text, r.message->title, r.message->icon);
    }
    switch (r.status) {
    case StepStatus::Ended:
    case StepStatus::Idle:
    case StepStatus::Paused:
    case StepStatus::PausedAtLimit:
        stopTimer();  // Relancer or Fin starts it again
        break;
    case StepStatus::PointStored:
        if (!ticking_) startTimer();  // after a message
        break;
    }
}

// ---------------------------------------------------------------- ends

void RunDriver::endSteps()
{
    stopTimer();
    w_.restoreDefaultPrompt();
    for (MenuId id : {MenuId::mnufenetres, MenuId::mnuoutils, MenuId::mnutrace})
        w_.action(id).setEnabled(true);
    magneticFrame_.hide();
    for (RunButton b : kRunButtons) w_.runButton(b).hide();
    emit runEnded();
}

void RunDriver::abandonCleanUp()
{
    stopTimer();
    for (RunButton b : kRunButtons) w_.runButton(b).hide();
    w_.action(MenuId::mnutrace).setEnabled(true);
    emit runEnded();
}

void RunDriver::abandonForReset()
{
    if (!engine_.isRunning()) return;
    stopTimer();
    endEngine();
    w_.session().trajectory.pointCount = 0;
    emit runEnded();
}

void RunDriver::endEngine()
{
    if (!engine_.isRunning()) return;
    engine_.finish();
    try {
        engine_.advance(1);  // reaches its end test at once
    } catch (const AppError&) {
        // the run is over either way
    }
}

// ---------------------------------------------------------------- control

void RunDriver::pause()
{
    if (!engine_.isRunning()) return;
    engine_.pause();
    stopTimer();
}

void RunDriver::resume()
{
    showRunLabels();
    if (!engine_.isPaused()) return;
    engine_.resume();
    startTimer();
}

void RunDriver::applyImpulse(double factor) { engine_.applyImpulse(factor); }

void RunDriver::finish()
{
    if (!engine_.isRunning()) return;
    engine_.finish();
    startTimer();  // the next tick ends the run
}

// ---------------------------------------------------------------- labels

void RunDriver::showRunLabels()
{
    showTrajectoryLabels(w_, w_.session().forces.law == ForceLaw::Pendulum);
}

void RunDriver::refreshValueLabels()
{
    const Session& s = w_.session();
    const RunState& run = s.run;
    const QString& pattern = s.formats.valueFormat;
    const bool comma = s.decimalComma;
    LabelStrip& strip = w_.strip();
    strip.setValue(StripSlot::V, formatNumber(s.frame.shownX(run.x), pattern, comma));
    strip.setValue(StripSlot::Alpha, formatNumber(s.frame.shownY(run.y), pattern, comma));
    strip.setValue(StripSlot::Vx, formatNumber(run.vx, pattern, comma));
    strip.setValue(StripSlot::Vy, formatNumber(run.vy, pattern, comma));
    strip.setValue(StripSlot::Vy2, formatNumber(run.time, pattern, comma));
    if (engine_.isPendulum())
        strip.setValue(StripSlot::Vx2, formatNumber(radiansToDegrees(engine_.angle()),
                                                    QStringLiteral("##0.0"), comma));
}

// ---------------------------------------------------------------- timer

int RunDriver::wantedInterval() const
{
    const RunOptions& o = w_.session().runOptions;
    // Unpaced runs take every tick the event loop can give.
    return o.temporisationOn ? qBound(1, o.timerInterval, 1000) : 0;
}

void RunDriver::followInterval()
{
    if (ticking_ && timer_.interval() != wantedInterval()) timer_.setInterval(wantedInterval());
}

void RunDriver::startTimer()
{
    ticking_ = true;
    timer_.setInterval(wantedInterval());
    timer_.start();
}

void RunDriver::stopTimer()
{
    ticking_ = false;
    timer_.stop();
}

}  // namespace vortilo
