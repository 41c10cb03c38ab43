/*
 * Runs the scene's drawing steps on a surface the window hands it, installed as the window's scene
 * redraw in the constructor and removed in the destructor. drawSteps sends the steps to runSteps
 * in batches, each with a policy whose cleanUp lowers the busy state set by redraw. A false result
 * from any batch ends the redraw there. After the scene steps, the pendulum and the graph refresh,
 * the stored trajectory is drawn in one batch or, with temporisation on, one point per tick of a
 * QTimer. finishSteps runs once the trajectory is drawn. The replay state (surface, next point,
 * count) is shared by startPacedReplay, onReplayTick and cancelReplay, and a redraw or a scene
 * reset cancels it first.
 */
#include "ui/scene/redraw/SceneRedraw.h"

#include "forces/VectorGeometry.h"
#include "render/Surface.h"
#include "render/analysis/ComparisonDrawing.h"
#include "render/scene/MarkerPainter.h"
#include "render/scene/SceneDrawing.h"
#include "render/scene/SceneVectors.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "simulation/RunControl.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/TrajectoryMarkers.h"

#include <QAction>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace vortilo {

// Installing the lambda makes MainWindow::redrawScene call redraw after its shell steps. The
// timer's timeout drives the paced replay.
SceneRedraw::SceneRedraw(MainWindow& window)
    : w_(window), s_(window.session()), painter_(std::make_unique<MarkerPainter>())
{
    w_.setSceneRedraw([this](Surface& surface) { redraw(surface); });
    connect(&replayTimer_, &QTimer::timeout, this, &SceneRedraw::onReplayTick);
    // A reset empties the trajectory the replay is reading.
    connect(&w_, &MainWindow::sceneReset, this, &SceneRedraw::cancelReplay);
}

// The replay is stopped before unhooking, so no tick can reach the surface after this object is
// gone. The window then falls back on its own trajectory dots.
SceneRedraw::~SceneRedraw()
{
    cancelReplay();
    w_.setSceneRedraw(nullptr);
}

// Null and already registered windows are ignored, so each window is listed once and refreshGraphs
// never visits it twice.
void SceneRedraw::addGraphWindow(GraphWindowView* window)
{
    if (window && std::find(graphs_.begin(), graphs_.end(), window) == graphs_.end())
        graphs_.push_back(window);
}

void SceneRedraw::removeGraphWindow(GraphWindowView* window)
{
    // Erase-remove drops every copy of the pointer. A pointer that was never added leaves the list
    // as it is.
    graphs_.erase(std::remove(graphs_.begin(), graphs_.end(), window), graphs_.end());
}

void SceneRedraw::setBusy(bool busy)
{
    // Only real changes touch the cursor, because Qt stacks override cursors and each set must be
    // matched by exactly one restore.
    if (busy == busy_) return;
    busy_ = busy;
    // With only a QCoreApplication there is no cursor to change, but busy_ still follows the
    // request.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void SceneRedraw::redraw(Surface& surface)
{
    // A redraw in the middle of a paced replay starts the picture again.
    cancelReplay();
    setBusy(true);
    drawSteps(surface);
}

void SceneRedraw::drawSteps(Surface& surface)
{
    Dialogs& dialogs = w_.dialogs();
    StepPolicy policy;
    // The same policy goes to every batch below and to none other, so the busy state raised in
    // redraw is lowered through it.
    policy.cleanUp = [this] { setBusy(false); };

    const bool scene = vortilo::runSteps(dialogs,
                                         {[this] { applyPendingOrigin(); },
                                          [&] {
                                              enableOriginCommands();
                                              drawSceneOrigin(s_, surface);
                                          },
                                          [&] { drawSceneAxes(s_, surface); },
                                          [&] {
                                              drawSceneFields(s_, surface);
                                              showFieldValues();
                                          },
                                          [&] {
                                              drawSceneForces(s_, surface);
                                              placeNextForceAtOrigin();
                                          },
                                          [&] { drawSceneAnnotations(s_, surface); },
                                          [&] { drawReferenceSeries(s_, surface); }},
                                         policy);
    // A stopped scene batch ends the redraw with neither the trajectory nor the last steps.
    if (!scene) return;
    // With no points allowed there is nothing to replay, so the last steps are skipped as well and
    // only the busy state is cleared.
    if (s_.params.maxPoints == 0) {
        setBusy(false);
        return;
    }
    // Filled by the last step of the next batch, after replayCount has trimmed the store.
    int count = 0;
    const bool before =
        vortilo::runSteps(dialogs,
                          {[&] { drawScenePendulum(s_, surface); }, [this] { refreshGraphs(); },
                           [&] { count = replayCount(); }},
                          policy);
    if (!before) return;
    // The paced path returns at once and leaves busy on, and onReplayTick runs finishSteps after
    // the last point. With a count of 0 the direct path is taken instead: replayAll draws nothing
    // and finishSteps still runs.
    if (s_.runOptions.temporisationOn && count > 0) {
        startPacedReplay(surface, count);
        return;
    }
    const bool replayed = vortilo::runSteps(dialogs, {[&] { replayAll(surface, count); }}, policy);
    if (replayed) finishSteps(surface);
}

// ------------------------------------------------------------- first steps

void SceneRedraw::applyPendingOrigin()
{
    WorldFrame& f = s_.frame;
    // Nothing changes unless a new origin was asked for and the trajectory is not marked measured.
    if (!f.newOriginPending || s_.trajectory.measured) return;
    // A coordinate left at 0 falls back on point 1 of the first pointed
    // image, and keeps the current one when nothing was pointed.
    const PointedImage first = s_.measuredPoints.at(0);
    // For example, chosenOriginX 0 with first.x1 350 gives originX 350, while chosenOriginX 200
    // gives 200 whatever was pointed.
    if (f.chosenOriginX != 0)
        f.originX = f.chosenOriginX;
    else if (first.x1 != 0)
        f.originX = first.x1;
    if (f.chosenOriginY != 0)
        f.originY = f.chosenOriginY;
    else if (first.y1 != 0)
        f.originY = first.y1;
    // Writing the result back makes the chosen values match the origin in use, and clearing the
    // flag makes later redraws leave the origin alone.
    f.chosenOriginX = f.originX;
    f.chosenOriginY = f.originY;
    f.newOriginPending = false;
}

void SceneRedraw::enableOriginCommands()
{
    // The mnuvitesse and mnuposi items are only enabled here, once the frame has an origin point,
    // and nothing in this file disables them again.
    if (!hasOriginPoint(s_.frame)) return;
    w_.action(MenuId::mnuvitesse).setEnabled(true);
    w_.action(MenuId::mnuposi).setEnabled(true);
}

void SceneRedraw::showFieldValues()
{
    const ForceModel& m = s_.forces;
    // The E commands turn the vector from the angle it was drawn at.
    if (m.electricX != 0 || m.electricY != 0)
        s_.fields.electricAngle = angleOf(m.electricX, m.electricY);
    // A run in progress keeps its labels.
    if (m.magneticField != 0 && !s_.run.running) {
        // The B value takes over the V caption and value. The direction and component places are
        // hidden but keep their room.
        LabelStrip& strip = w_.strip();
        strip.setCaption(StripSlot::V, QStringLiteral("B(T)"));
        strip.setValue(StripSlot::V, formatNumber(std::abs(m.magneticField), s_.formats.valueFormat,
                                                  s_.decimalComma));
        strip.setShown({StripSlot::Alpha, StripSlot::Vx, StripSlot::Vy}, false);
    }
}

void SceneRedraw::placeNextForceAtOrigin()
{
    ForceList& list = s_.forceList;
    // The prepared entry gets an anchor only when the special forces give at least one vector.
    if (specialForceVectors(s_.specialForces, s_.forces, list, s_.scales, s_.frame).empty()) return;
    // The friction and spring commands take the prepared entry from here.
    ForceEntry& next = list.prepared();
    // For example, originX 2000, metresPerUnit 100 and a force scale of 1 give pointX 20.
    next.pointX = s_.frame.originX / s_.frame.metresPerUnit * s_.scales.force;
    next.pointY = s_.frame.originY / s_.frame.metresPerUnit * s_.scales.force;
}

void SceneRedraw::refreshGraphs()
{
    // After Energies the graph windows keep what they show.
    if (s_.commandCode == 95) return;
    // Only windows registered through addGraphWindow and open at this moment are refreshed.
    for (GraphWindowView* g : graphs_)
        if (g->isOpen()) g->refresh();
}

// Each open graph redraws its axes, then gets the stored points 1 through pointCount plotted. An
// empty store leaves just the axes.
void SceneRedraw::redrawGraphs()
{
    if (s_.commandCode == 95) return;
    refreshGraphs();
    const int n = s_.trajectory.pointCount;
    if (n < 1) return;
    for (GraphPlot* g : openGraphs()) plotGraphMarkers(s_, *g, 1, n);
}

std::vector<GraphPlot*> SceneRedraw::openGraphs() const
{
    // Collected as GraphPlot pointers, the type the marker plotting takes.
    std::vector<GraphPlot*> open;
    for (GraphWindowView* g : graphs_)
        if (g->isOpen()) open.push_back(g);
    return open;
}

// ------------------------------------------------------------- the replay

int SceneRedraw::replayCount()
{
    // The stored count is cut to the current limit, and a negative limit leaves it alone. For
    // example, maxPoints 500 with 800 stored points leaves 500. The result then comes from
    // replayedPointCount.
    TrajectoryStore& t = s_.trajectory;
    const double max = s_.params.maxPoints;
    // The store keeps no more points than are now allowed.
    if (max >= 0 && t.pointCount > max) t.pointCount = static_cast<int>(max);
    return replayedPointCount(s_);
}

void SceneRedraw::showPoint(int i)
{
    const TrajectoryStore& t = s_.trajectory;
    // i serves both as the array index and as the point number. The time shown is dt times i, so
    // dt 0.01 at point 250 gives 2.5.
    const auto k = static_cast<std::size_t>(i);
    const QString& pattern = s_.formats.valueFormat;
    const bool comma = s_.decimalComma;
    LabelStrip& strip = w_.strip();
    // Positions go through the frame's shownX and shownY before formatting, while velocities are
    // shown as stored.
    strip.setValue(StripSlot::V, formatNumber(s_.frame.shownX(t.x[k]), pattern, comma));
    strip.setValue(StripSlot::Alpha, formatNumber(s_.frame.shownY(t.y[k]), pattern, comma));
    strip.setValue(StripSlot::Vx, formatNumber(t.vx[k], pattern, comma));
    strip.setValue(StripSlot::Vy, formatNumber(t.vy[k], pattern, comma));
    strip.setValue(StripSlot::Vy2, formatNumber(s_.params.dt * i, pattern, comma));
}

void SceneRedraw::replayAll(Surface& surface, int count)
{
    // A count of zero or less draws nothing and leaves the labels as they are.
    if (count <= 0) return;
    // All markers in one batch, the labels once for the last point.
    plotReplayed(surface, 1, count);
    showPoint(count);
}

void SceneRedraw::plotReplayed(Surface& surface, int first, int last)
{
    // The replay draws the stored line whole. A run in progress keeps its own
    // segment flag: paused, it still starts a new line when it goes on.
    RunState& run = s_.run;
    // The flag is only touched while a run is in progress. Otherwise plotMarkers sees newSegment
    // unchanged.
    const bool runSegment = run.newSegment;
    if (run.running) run.newSegment = false;
    plotMarkers(s_, surface, *painter_, first, last, openGraphs());
    if (run.running) run.newSegment = runSegment;
}

// The interval is kept within 1 to 1000 ms: 0 gives 1 and 5000 gives 1000.
int SceneRedraw::replayInterval() const { return std::clamp(s_.runOptions.timerInterval, 1, 1000); }

void SceneRedraw::startPacedReplay(Surface& surface, int count)
{
    // Points 1 to count are plotted one per tick. The surface pointer must stay valid until the
    // replay ends or is cancelled.
    replay_ = Replay{true, &surface, 1, count};
    replayTimer_.setInterval(replayInterval());
    replayTimer_.start();
}

void SceneRedraw::onReplayTick()
{
    // A tick still queued after cancelReplay finds the replay inactive and does nothing.
    if (!replay_.active) return;
    // The slider of the options may have moved since the last tick.
    if (replayTimer_.interval() != replayInterval()) replayTimer_.setInterval(replayInterval());
    const TrajectoryStore& t = s_.trajectory;
    const int i = replay_.next;
    // The store may have changed under the replay (a new run): stop there.
    if (i > std::min(pointsSoFar(s_.run, t), t.capacity())) {
        replay_.count = 0;
    } else {
        plotReplayed(*replay_.surface, i, i);
        showPoint(i);
        ++replay_.next;
    }
    // Reached after the last point or after a stop. The surface is read before cancelReplay resets
    // replay_, then the last steps run and listeners hear the end.
    if (replay_.next > replay_.count) {
        Surface& surface = *replay_.surface;
        cancelReplay();
        finishSteps(surface);
        emit replayFinished();
    }
}

void SceneRedraw::cancelReplay()
{
    // Only an active replay has a timer and busy state to undo, so extra calls do nothing.
    if (!replay_.active) return;
    replayTimer_.stop();
    // The defaults make replaying() false and replayedPoints() 0.
    replay_ = Replay{};
    setBusy(false);
}

// ------------------------------------------------------------- last steps

void SceneRedraw::finishSteps(Surface& surface)
{
    // Velocity, origin marker, centre and tool results are drawn in that order, so the tool
    // results lie over the rest of the scene.
    StepPolicy policy;
    policy.cleanUp = [this] { setBusy(false); };
    const bool done = vortilo::runSteps(w_.dialogs(),
                                        {[&] {
                                             drawSceneVelocity(s_, surface);
                                             const InitialVelocity& v = s_.initialVelocity;
                                             // Any nonzero initial velocity enables mnuaxes; this
                                             // file never disables it.
                                             if (v.vx != 0 || v.vy != 0)
                                                 w_.action(MenuId::mnuaxes).setEnabled(true);
                                         },
                                         [&] { drawSceneOriginMarker(s_, surface); },
                                         [&] { drawSceneCentre(s_, surface); },
                                         [&] {
                                             // When no tool results have been installed, this step
                                             // draws nothing.
                                             if (toolResults_) toolResults_(surface);
                                         }},
                                        policy);
    // Busy is cleared after success too, ending the state that redraw raised.
    if (done) setBusy(false);
}

}  // namespace vortilo
