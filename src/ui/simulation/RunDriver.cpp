#include "ui/simulation/RunDriver.h"

#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "simulation/Pendulum.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/TrajectoryMarkers.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortilo {

namespace {

// Time given to the engine in one tick; the markers and labels follow, so a
// tick stays near 10 ms and the window answers between two ticks.
constexpr double kTickBudgetNs = 10'000'000;
constexpr int kStepsPerCheck = 512;

const char* const kRunButtons[] = {"cmdstopper", "cmdrelancer", "cmdfin"};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

RunDriver::RunDriver(MainWindow& window) : w_(window), engine_(window.session())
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
    if ((b.showUnknown || b.showTwoUnknowns) && !b.showSum)
        return;
    if (engine_.isRunning())
        return;
    w_.setCommandCode(commands::Trace);

    for (const char* name : {"lblvy2", "lblvalvy2"})
        if (QLabel* l = w_.label(utf8(name))) l->show();
    for (const char* name : kRunButtons)
        if (QPushButton* b = w_.runButton(utf8(name))) b->show();
    if (QAction* a = w_.action(QStringLiteral("mnutracé"))) a->setEnabled(false);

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
    lastDrawn_ = 0;
    drawNsPerPoint_ = 0;
    adoptPendingColour(s);
    CanvasInteraction::of(w_).modes().clearAll();  // a drawing tool armed before stays off
    showRunLabels();
    refreshValueLabels();
    if (s.runOptions.markerStyle == 7)
        drawOriginBlock(s, w_.surface());
    startTimer();
}

// ---------------------------------------------------------------- ticks

void RunDriver::onTick()
{
    if (!ticking_)
        return;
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
            if (paced || r.status != StepStatus::PointStored || r.message)
                break;
            // The drawing of the points so far counts in the tick: lines and
            // blocks cost far more than the small markers. Until its cost is
            // known, one batch is enough to measure it.
            if (drawNsPerPoint_ <= 0)
                break;
            const double drawing = drawNsPerPoint_ * (last - first + 1);
            if (double(clock.nsecsElapsed()) + drawing >= kTickBudgetNs)
                break;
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
        if (drawn >= 64)
            drawNsPerPoint_ = double(clock.nsecsElapsed() - before) / drawn;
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
    for (const char* name : {"mnufenetres", "mnuoutils", "mnutracé"})
        if (QAction* a = w_.action(utf8(name))) a->setEnabled(true);
    if (QWidget* fieldFrame = w_.findChild<QWidget*>(QStringLiteral("cadreB"))) fieldFrame->hide();
    for (const char* name : kRunButtons)
        if (QPushButton* b = w_.runButton(utf8(name))) b->hide();
    emit runEnded();
}

void RunDriver::abandonCleanUp()
{
    stopTimer();
    for (const char* name : kRunButtons)
        if (QPushButton* b = w_.runButton(utf8(name))) b->hide();
    if (QAction* a = w_.action(QStringLiteral("mnutracé"))) a->setEnabled(true);
    emit runEnded();
}

void RunDriver::abandonForReset()
{
    if (!engine_.isRunning())
        return;
    stopTimer();
    endEngine();
    w_.session().trajectory.pointCount = 0;
    emit runEnded();
}

void RunDriver::endEngine()
{
    if (!engine_.isRunning())
        return;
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
    if (!engine_.isRunning())
        return;
    engine_.pause();
    stopTimer();
}

void RunDriver::resume()
{
    showRunLabels();
    if (!engine_.isPaused())
        return;
    engine_.resume();
    startTimer();
}

void RunDriver::applyImpulse(double factor) { engine_.applyImpulse(factor); }

void RunDriver::finish()
{
    if (!engine_.isRunning())
        return;
    engine_.finish();
    startTimer();  // the next tick ends the run
}

// ---------------------------------------------------------------- labels

void RunDriver::showRunLabels()
{
    const Session& s = w_.session();
    const bool pendulum = s.forces.law == ForceLaw::Pendulum;
    const struct {
        const char* caption;
        const char* value;
        const char* text;
    } rows[] = {{"lblv", "lblvalv", "x(m)"},       {"lblalpha", "lblvalalpha", "y(m)"},
                {"lblvx", "lblvalvx", "vx(m/s)"}, {"lblvy", "lblvalvy", "vy(m/s)"},
                {"lblvy2", "lblvalvy2", "t(s)"},  {"lblvx2", "lblvalvx2", "téta (°)"}};
    for (const auto& row : rows) {
        const bool shown = pendulum || qstrcmp(row.caption, "lblvx2") != 0;
        QLabel* caption = w_.label(utf8(row.caption));
        QLabel* value = w_.label(utf8(row.value));
        if (!caption || !value) continue;
        caption->setText(utf8(row.text));
        caption->setVisible(shown);
        value->setVisible(shown);
    }
    w_.refreshScaleBox();
    w_.scaleBox()->setEnabled(false);
    if (QLabel* unit = w_.label(QStringLiteral("lblunite"))) unit->setText(QStringLiteral("m"));
}

void RunDriver::refreshValueLabels()
{
    const Session& s = w_.session();
    const RunState& run = s.run;
    const QString& pattern = s.formats.valueFormat;
    const bool comma = s.decimalComma;
    const auto set = [&](const char* name, const QString& text) {
        if (QLabel* l = w_.label(utf8(name))) l->setText(text);
    };
    set("lblvalv", formatNumber(s.frame.shownX(run.x), pattern, comma));
    set("lblvalalpha", formatNumber(s.frame.shownY(run.y), pattern, comma));
    set("lblvalvx", formatNumber(run.vx, pattern, comma));
    set("lblvalvy", formatNumber(run.vy, pattern, comma));
    set("lblvalvy2", formatNumber(run.time, pattern, comma));
    if (engine_.isPendulum())
        set("lblvalvx2", formatNumber(radiansToDegrees(engine_.angle()), QStringLiteral("##0.0"), comma));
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
    if (ticking_ && timer_.interval() != wantedInterval())
        timer_.setInterval(wantedInterval());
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
