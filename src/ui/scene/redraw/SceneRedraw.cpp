#include "ui/scene/redraw/SceneRedraw.h"

#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "render/scene/FieldSymbols.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/GraphMarker.h"
#include "render/scene/SceneVectors.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/MarkerPainter.h"
#include "ui/simulation/pendulum/PendulumDrawing.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

const char* const kProperty = "vortiloSceneRedraw";

void setCaption(MainWindow& w, const char* name, const QString& text)
{
    if (QLabel* l = w.label(QString::fromUtf8(name))) l->setText(text);
}

void setLabelsVisible(MainWindow& w, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        if (QLabel* l = w.label(QString::fromUtf8(name))) l->setVisible(visible);
}

void enableAction(MainWindow& w, const char* name)
{
    if (QAction* a = w.action(QString::fromUtf8(name))) a->setEnabled(true);
}

ColourNumber textSlotColour(const Session& s)
{
    return s.annotations.texts.items[0].colourChoice;
}

bool hasOriginPoint(const WorldFrame& f)
{
    // The redraw marks the origin only when both coordinates are set.
    return f.originX != 0 && f.originY != 0 && f.metresPerUnit > 0;
}

}  // namespace

SceneRedraw::SceneRedraw(MainWindow& window)
    : w_(window), s_(window.session()), painter_(std::make_unique<MarkerPainter>())
{
    w_.setProperty(kProperty, QVariant::fromValue<QObject*>(this));
    w_.setSceneRedraw([this](Surface& surface) { redraw(surface); });
    if (QTimer* timer = w_.timer())
        connect(timer, &QTimer::timeout, this, &SceneRedraw::onTimerTick);
    // A reset empties the trajectory the replay is reading.
    connect(&w_, &MainWindow::sceneReset, this, &SceneRedraw::cancelReplay);
}

SceneRedraw::~SceneRedraw()
{
    cancelReplay();
    w_.setSceneRedraw(nullptr);
    w_.setProperty(kProperty, QVariant());
}

SceneRedraw* SceneRedraw::of(const MainWindow& window)
{
    return qobject_cast<SceneRedraw*>(window.property(kProperty).value<QObject*>());
}

void SceneRedraw::addGraphWindow(GraphWindowView* window)
{
    if (window && std::find(graphs_.begin(), graphs_.end(), window) == graphs_.end())
        graphs_.push_back(window);
}

void SceneRedraw::removeGraphWindow(GraphWindowView* window)
{
    graphs_.erase(std::remove(graphs_.begin(), graphs_.end(), window), graphs_.end());
}

void SceneRedraw::setBusy(bool busy)
{
    if (busy == busy_) return;
    busy_ = busy;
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
    policy.cleanUp = [this] { setBusy(false); };

    const bool scene = vortilo::runSteps(
        dialogs,
        {[this] { hideImpulseControls(); }, [this] { applyPendingOrigin(); },
         [&] { drawOriginCrossStep(surface); }, [&] { drawAxesSteps(surface); },
         [&] { drawFields(surface); }, [&] { drawForces(surface); },
         [&] { drawAnnotations(surface, s_.annotations, s_.frame.metresPerUnit); }},
        policy);
    if (!scene)
        return;
    if (s_.params.maxPoints == 0) {
        setBusy(false);
        return;
    }
    int count = 0;
    const bool before = vortilo::runSteps(
        dialogs,
        {[&] { drawPendulum(surface); }, [this] { refreshGraphs(); },
         [&] { count = replayCount(); }},
        policy);
    if (!before)
        return;
    if (s_.runOptions.temporisationOn && count > 0) {
        startPacedReplay(surface, count);
        return;
    }
    const bool replayed = vortilo::runSteps(dialogs, {[&] { replayAll(surface, count); }}, policy);
    if (replayed)
        finishSteps(surface);
}

// ------------------------------------------------------------- first steps

void SceneRedraw::hideImpulseControls()
{
    static const char* const names[] = {"Frmrelancer", "Optrelancer0", "Optrelancer1",
                                        "Optrelancer2", "Cmdparamrela"};
    for (const char* name : names)
        if (QWidget* widget = w_.findChild<QWidget*>(QString::fromLatin1(name)))
            widget->hide();
}

void SceneRedraw::applyPendingOrigin()
{
    WorldFrame& f = s_.frame;
    if (!f.newOriginPending || s_.trajectory.measured)
        return;
    // A coordinate left at 0 keeps the current one.
    if (f.chosenOriginX != 0) f.originX = f.chosenOriginX;
    if (f.chosenOriginY != 0) f.originY = f.chosenOriginY;
    f.chosenOriginX = f.originX;
    f.chosenOriginY = f.originY;
    f.newOriginPending = false;
}

void SceneRedraw::drawOriginCrossStep(Surface& surface)
{
    if (!hasOriginPoint(s_.frame))
        return;
    enableAction(w_, "mnuvitesse");
    enableAction(w_, "mnuposi");
    surface.setFont(labelFont());
    surface.setForeColour(textSlotColour(s_));
    drawOriginCross(surface, originPoint(s_.frame), s_.colours.trajectory);
}

void SceneRedraw::drawAxesSteps(Surface& surface)
{
    surface.setFont(labelFont());
    surface.setForeColour(textSlotColour(s_));
    const WorldFrame& f = s_.frame;
    if (!(f.metresPerUnit > 0))
        return;
    if (f.axesDrawn)
        drawAxes(surface, f, s_.colours.axes);
    if (f.axisAngle != 0)
        drawChangedAxes(surface, f, s_.colours.axes, s_.colours.trajectory);
}

void SceneRedraw::drawFields(Surface& surface)
{
    const ForceModel& m = s_.forces;
    const ColourNumber colour = s_.colours.field;
    if (m.gravityY != 0) {
        const double inclined = s_.fields.inclinedGravity;
        const bool primed = inclined != 0;
        drawGravitySymbol(surface, s_.frame, primed ? inclined : s_.params.gravity,
                          s_.scales.gravity, primed ? QStringLiteral("g'") : QStringLiteral("g"),
                          colour);
    }
    if (m.electricX != 0 || m.electricY != 0)
        s_.fields.electricAngle =
            drawVector(surface, electricVector(m, s_.fields, s_.scales, s_.frame, colour));
    if (m.magneticField != 0) {
        drawMagneticSymbol(surface, s_.frame, m.magneticField, colour);
        setCaption(w_, "lblv", QStringLiteral("B(T)"));
        setCaption(w_, "lblvalv",
                   formatNumber(std::abs(m.magneticField), s_.formats.valueFormat, s_.decimalComma));
        setLabelsVisible(w_, {"lblalpha", "lblvx", "lblvy", "lblvalalpha", "lblvalvx", "lblvalvy"},
                         false);
    }
}

void SceneRedraw::drawForces(Surface& surface)
{
    ForceList& list = s_.forceList;
    for (int i = 1; i <= list.count; ++i)
        drawForce(surface, list, i, s_.scales, s_.frame);

    for (const VectorDrawing& v :
         balanceVectors(s_.balance, list, s_.scales, s_.frame, static_cast<ColourNumber>(s_.balance.colour)))
        drawVector(surface, v);

    const auto special =
        specialForceVectors(s_.specialForces, s_.forces, list, s_.scales, s_.frame);
    if (!special.empty()) {
        // The friction and spring commands take the prepared entry from here.
        ForceEntry& next = list.prepared();
        next.pointX = s_.frame.originX / s_.frame.metresPerUnit * s_.scales.force;
        next.pointY = s_.frame.originY / s_.frame.metresPerUnit * s_.scales.force;
    }
    for (const VectorDrawing& v : special)
        drawVector(surface, v);
}

void SceneRedraw::drawPendulum(Surface& surface)
{
    if (s_.forces.law == ForceLaw::Pendulum)
        drawPendulumFigure(surface, s_);
}

void SceneRedraw::refreshGraphs()
{
    // After Energies the graph windows keep what they show.
    if (s_.commandCode == 95)
        return;
    for (GraphWindowView* g : graphs_)
        if (g->isOpen()) g->refresh();
}

// ------------------------------------------------------------- the replay

int SceneRedraw::replayCount()
{
    TrajectoryStore& t = s_.trajectory;
    const double max = s_.params.maxPoints;
    if (max >= 0 && t.pointCount > max)
        t.pointCount = static_cast<int>(max);
    // Never read past the arrays, whatever a damaged file claimed.
    return std::clamp(std::min(t.pointCount, t.capacity()), 0, t.capacity());
}

void SceneRedraw::showPoint(int i)
{
    const TrajectoryStore& t = s_.trajectory;
    const auto k = static_cast<std::size_t>(i);
    const QString& pattern = s_.formats.valueFormat;
    const bool comma = s_.decimalComma;
    setCaption(w_, "lblvalv", formatNumber(s_.frame.shownX(t.x[k]), pattern, comma));
    setCaption(w_, "lblvalalpha", formatNumber(s_.frame.shownY(t.y[k]), pattern, comma));
    setCaption(w_, "lblvalvx", formatNumber(t.vx[k], pattern, comma));
    setCaption(w_, "lblvalvy", formatNumber(t.vy[k], pattern, comma));
    setCaption(w_, "lblvalvy2", formatNumber(s_.params.dt * i, pattern, comma));
}

void SceneRedraw::plotOnGraphs(int i)
{
    const double t = s_.params.dt * i;
    for (GraphWindowView* g : graphs_)
        if (g->isOpen())
            plotGraphMarker(g->graphSurface(), g->graphPoint(i, t), i, s_.runOptions.markerStyle,
                            s_.colours.trajectory);
}

void SceneRedraw::replayAll(Surface& surface, int count)
{
    if (count <= 0)
        return;
    // All markers in one batch, the labels once for the last point.
    painter_->plot(s_, surface, 1, count);
    for (GraphWindowView* g : graphs_)
        if (g->isOpen())
            for (int i = 1; i <= count; ++i) {
                plotGraphMarker(g->graphSurface(), g->graphPoint(i, s_.params.dt * i), i,
                                s_.runOptions.markerStyle, s_.colours.trajectory);
            }
    showPoint(count);
}

void SceneRedraw::startPacedReplay(Surface& surface, int count)
{
    replay_ = Replay{true, &surface, 1, count, false};
    QTimer* timer = w_.timer();
    if (timer && !timer->isActive()) {
        timer->setInterval(std::clamp(s_.runOptions.timerInterval, 1, 1000));
        timer->start();
        replay_.startedTimer = true;
    }
}

void SceneRedraw::onTimerTick()
{
    if (!replay_.active)
        return;
    s_.run.timerTick = false;
    const TrajectoryStore& t = s_.trajectory;
    const int i = replay_.next;
    // The store may have changed under the replay (a new run): stop there.
    if (i > std::min(t.pointCount, t.capacity())) {
        replay_.count = 0;
    } else {
        painter_->plot(s_, *replay_.surface, i, i);
        showPoint(i);
        plotOnGraphs(i);
        ++replay_.next;
    }
    if (replay_.next > replay_.count) {
        Surface& surface = *replay_.surface;
        cancelReplay();
        finishSteps(surface);
        emit replayFinished();
    }
}

void SceneRedraw::cancelReplay()
{
    if (!replay_.active)
        return;
    if (replay_.startedTimer)
        if (QTimer* timer = w_.timer()) timer->stop();
    replay_ = Replay{};
    setBusy(false);
}

// ------------------------------------------------------------- last steps

void SceneRedraw::finishSteps(Surface& surface)
{
    StepPolicy policy;
    policy.cleanUp = [this] { setBusy(false); };
    const bool done = vortilo::runSteps(
        w_.dialogs(),
        {[&] {
             const InitialVelocity& v = s_.initialVelocity;
             if (v.vx == 0 && v.vy == 0) return;
             drawVector(surface, initialVelocityVector(v, s_.scales, s_.frame, s_.colours.velocity));
             enableAction(w_, "mnuaxes");
         },
         [&] {
             if (!hasOriginPoint(s_.frame)) return;
             surface.setFont(labelFont());
             drawOriginMarker(surface, originPoint(s_.frame), s_.runOptions.markerStyle,
                              s_.colours.trajectory);
         },
         [&] {
             const ForceModel& m = s_.forces;
             if (m.centreX == 0 && m.centreY == 0) return;
             surface.setFont(labelFont());
             surface.setForeColour(textSlotColour(s_));
             drawCentreMark(surface, s_.frame, m.centreX, m.centreY, s_.colours.trajectory);
         },
         [&] {
             if (toolResults_) toolResults_(surface);
         }},
        policy);
    if (done)
        setBusy(false);
}

}  // namespace vortilo
