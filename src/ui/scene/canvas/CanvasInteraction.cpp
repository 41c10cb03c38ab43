/*
 * Routes the canvas widget's press, move and release signals to the GestureHandler objects
 * registered for each pointer flag, picking the flags from the current PointerMode in a fixed
 * order for each kind of event. Each handler call runs as a step under runSteps, with failureReset
 * as cleanup. A failed step latches aborted_ and stops the rest of that event, and a handler that
 * sets event.stop ends the chain as well. Handlers share the gesture state (anchor, dragEnd,
 * active flag) and the selection state through accessors, and a scene reset clears both. A right
 * click outside a mode ends the gesture and asks for a pop-up menu.
 */
#include "ui/scene/canvas/CanvasInteraction.h"

#include "analysis/ToolResults.h"
#include "frame/FrameMath.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "shell/CommandSteps.h"
#include "ui/forces/MagneticFrame.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace vortilo {

namespace {

// One entry of the move order: the flag to dispatch, and whether it is dispatched only while the
// left-button gesture is on (the circle follows the pointer with the button up).
struct MoveStep {
    PointerFlag flag;
    bool needsGesture;  // only while the left-button gesture is active
};

// The order of the move handler after the measuring tools.
constexpr MoveStep kMoveSteps[] = {
    {PointerFlag::Segment, true}, {PointerFlag::Rectangle, true}, {PointerFlag::Circle, false},
    {PointerFlag::Zoom, true},    {PointerFlag::Velocity, true},  {PointerFlag::Force, true},
    {PointerFlag::Field, true},   {PointerFlag::Freehand, true},
};

}  // namespace

// beep_ starts as the application beep; setBeep replaces it.
CanvasInteraction::CanvasInteraction(MainWindow& window, MagneticFrame& magneticFrame)
    : QObject(&window), window_(window), magneticFrame_(magneticFrame),
      beep_([] { QApplication::beep(); })
{
    setObjectName(QStringLiteral("canvasInteraction"));
    CanvasWidget* canvas = window.canvas();
    // Some gestures follow the pointer with the button up (the circle's
    // centre, the position tool's cross, a text being moved).
    canvas->setMouseTracking(true);
    connect(canvas, &CanvasWidget::pressed, this,
            [this](QPointF at, Qt::MouseButton b, Qt::KeyboardModifiers m) { press(at, b, m); });
    connect(canvas, &CanvasWidget::moved, this,
            [this](QPointF at, Qt::MouseButtons b, Qt::KeyboardModifiers m) { move(at, b, m); });
    connect(canvas, &CanvasWidget::released, this,
            [this](QPointF at, Qt::MouseButton b, Qt::KeyboardModifiers m) { release(at, b, m); });
    // A scene reset clears modes, gesture and selection; registered handlers stay.
    connect(&window, &MainWindow::sceneReset, this, [this] {
        modes_.clearAll();
        gesture_ = GestureState{};
        selection_ = SelectionState{};
    });
}

CanvasInteraction::~CanvasInteraction() = default;

Session& CanvasInteraction::session() { return window_.session(); }

Surface& CanvasInteraction::surface() { return window_.surface(); }

void CanvasInteraction::addHandler(PointerFlag flag, GestureHandler* handler)
{
    // A null handler is ignored; a handler added twice under one flag is called twice.
    if (handler) handlers_[std::size_t(flag)].push_back(handler);
}

// ---------------------------------------------------------------- commands

void CanvasInteraction::arm(PointerFlag flag)
{
    modes_.only(flag);
    gesture_.clearAnchor();
    // Only the first handler with a non-empty prompt sets the status line; if none has one, the
    // prompt is left as it was.
    for (GestureHandler* h : handlers_[std::size_t(flag)]) {
        const QString text = h->prompt(modes_);
        if (!text.isEmpty()) {
            window_.setStatusPrompt(text);
            break;
        }
    }
}

void CanvasInteraction::clearModes()
{
    modes_.clearAll();
    gesture_ = GestureState{};
}

void CanvasInteraction::failureReset()
{
    // Flags outside this list, such as NewOrigin and ForceDrag, keep their value.
    for (PointerFlag f :
         {PointerFlag::Segment, PointerFlag::Freehand, PointerFlag::Origin, PointerFlag::Rectangle,
          PointerFlag::Circle, PointerFlag::Measure, PointerFlag::Velocity, PointerFlag::Zoom,
          PointerFlag::Field, PointerFlag::Force, PointerFlag::Text, PointerFlag::Distance,
          PointerFlag::Angle})
        modes_.flag(f) = false;
    auto& circles = session().annotations.circles;
    // The slot at count, the next circle, has its kind reset only when count is a valid index from
    // 0 to kSlots-1.
    if (circles.count >= 0 && circles.count < circles.kSlots)
        circles.items[std::size_t(circles.count)].kind = 0;
    setWaitPointer(false);
    gesture_.clearAnchor();
    // Without a mode the gesture is over too: a move must not stretch a band
    // from a cleared anchor once the next mode is armed.
    gesture_.gestureActive = false;
    window_.restoreDefaultPrompt();
}

// ---------------------------------------------------------------- helpers

int CanvasInteraction::clampToArea(QPointF& point)
{
    // A point outside the area on both x and y gives two beeps and returns 2.
    const int moved = vortilo::clampToArea(session().frame, point);
    for (int i = 0; i < moved; ++i) beep();
    return moved;
}

void CanvasInteraction::beep()
{
    if (beep_) beep_();
}

void CanvasInteraction::rubberLine(QPointF to, ColourNumber colour)
{
    Surface& s = surface();
    // The old band is painted over in the background colour, along with whatever lay under it;
    // releaseOriginMarker draws the origin again after the gesture.
    s.line(gesture_.anchor, gesture_.dragEnd, s.backColour());
    s.line(gesture_.anchor, to, colour);
    gesture_.dragEnd = to;
}

void CanvasInteraction::rubberBox(QPointF to, ColourNumber colour)
{
    Surface& s = surface();
    // The same erase-then-draw for boxes, from the anchor to dragEnd.
    s.box(gesture_.anchor, gesture_.dragEnd, s.backColour());
    s.box(gesture_.anchor, to, colour);
    gesture_.dragEnd = to;
}

void CanvasInteraction::setPrompt(PointerPrompt which)
{
    window_.setStatusPrompt(pointerPrompt(which));
}

void CanvasInteraction::setWaitPointer(bool wait)
{
    window_.canvas()->setPointerShape(wait ? Qt::WaitCursor : Qt::ArrowCursor);
}

int CanvasInteraction::nearestTrajectoryPoint(QPointF at)
{
    return vortilo::nearestTrajectoryPoint(session().trajectory, session().frame.metresPerUnit,
                                           at.x(), at.y());
}

void CanvasInteraction::setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

bool CanvasInteraction::runStep(const std::function<void()>& step, bool pointerFirst)
{
    // Once a step has failed in the current event, later steps are skipped and return false;
    // press, move and release clear aborted_ when they start.
    if (aborted_) return false;
    StepPolicy policy;
    // runSteps calls failureReset as the cleanup; press steps also restore the arrow pointer as
    // their beforeResume action.
    policy.cleanUp = [this] { failureReset(); };
    if (pointerFirst) policy.beforeResume = [this] { setWaitPointer(false); };
    if (!runSteps(window_.dialogs(), {step}, policy)) aborted_ = true;
    return !aborted_;
}

bool CanvasInteraction::dispatch(PointerFlag flag, GestureEvent& event,
                                 void (GestureHandler::*method)(CanvasInteraction&, GestureEvent&))
{
    // A copy: a handler may register another while it runs.
    const std::vector<GestureHandler*> handlers = handlers_[std::size_t(flag)];
    for (GestureHandler* h : handlers) {
        // Handlers that do not accept the current modes are skipped; press handlers run with the
        // pointer restored first.
        if (!h->accepts(modes_)) continue;
        if (!runStep([&] { (h->*method)(*this, event); }, method == &GestureHandler::press))
            return false;
        // event.stop ends the chain with false, as a failure does, so callers stop their own
        // sequence either way.
        if (event.stop) return false;
    }
    return true;
}

void CanvasInteraction::showPopup(MenuId menu)
{
    emit popupRequested(menu);
    // The request is emitted before this check, so it is seen even when pop-ups are turned off.
    if (!popupShown_) return;
    window_.menu(menu).popup(QCursor::pos());
}

void CanvasInteraction::endGesture(bool keepPrompt)
{
    gesture_.gestureActive = false;
    modes_.circleMode = false;
    // The anchor is kept in previousAnchor before it is cleared.
    gesture_.previousAnchor = gesture_.anchor;
    gesture_.clearAnchor();
    // A running text follow or selection keeps its own prompt.
    if (!keepPrompt && !selection_.textFollowActive && !selection_.selectionActive)
        window_.restoreDefaultPrompt();
}

// ---------------------------------------------------------------- press

void CanvasInteraction::press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    aborted_ = false;
    // Any press, right or left, hides the magnetic frame.
    magneticFrame_.hide();

    if (button == Qt::RightButton) {
        // A right click never leaves a mode.
        if (modes_.keepsRightClick()) return;
        // A right click answers the selection without setting selectionChoice, unlike a left
        // press.
        if (selection_.textFollowActive || selection_.selectionActive) {
            selection_.endBlink();
            emit selectionAnswered();
            return;
        }
        gesture_.gestureActive = false;
        modes_.circleMode = false;
        modes_.velocityMode = false;
        gesture_.previousAnchor = gesture_.anchor;
        gesture_.clearAnchor();
        window_.restoreDefaultPrompt();
        // The menu depends on the trajectory: pointCount 0 gives mnufich, any point gives
        // mnuoutils.
        showPopup(session().trajectory.pointCount > 0 ? MenuId::mnuoutils : MenuId::mnufich);
        return;
    }
    // The program knows the left and right buttons only.
    if (button != Qt::LeftButton) return;

    if (selection_.selectionActive) {
        // A left press takes the item under the blinking cursor as the answer and starts no
        // gesture.
        selection_.selectionChoice = selection_.selectionCursor;
        selection_.endBlink();
        selection_.selectionActive = false;
        emit selectionAnswered();
        return;
    }
    gesture_.gestureActive = true;

    GestureEvent event;
    event.at = at;
    event.button = button;
    event.buttons = button;
    event.modifiers = modifiers;
    // An anchor coordinate of 0 counts as unset and takes the clamped press point, each axis on
    // its own: anchor (0, 120) and a press at (40, 80) give anchor (40, 120) and dragEnd x 40.
    const bool anchored = runStep(
        [&] {
            clampToArea(event.at);
            surface().setCurrentPosition(event.at);
            if (gesture_.anchor.x() == 0) {
                gesture_.anchor.setX(event.at.x());
                gesture_.dragEnd.setX(event.at.x());
            }
            if (gesture_.anchor.y() == 0) {
                gesture_.anchor.setY(event.at.y());
                gesture_.dragEnd.setY(event.at.y());
            }
        },
        true);
    // Handlers run only when the anchor step did not fail.
    if (anchored) pressLeft(event);
}

void CanvasInteraction::pressLeft(GestureEvent& event)
{
    const auto pressStep = &GestureHandler::press;
    // Before the trajectory is measured, the new-origin mode takes the press alone.
    if (modes_.newOriginMode && !session().trajectory.measured) {
        dispatch(PointerFlag::NewOrigin, event, pressStep);
        return;
    }
    if (modes_.originMode && !dispatch(PointerFlag::Origin, event, pressStep)) return;
    // Text is placed only when a pending text exists.
    if (modes_.textMode && !session().annotations.pendingText.isEmpty() &&
        !dispatch(PointerFlag::Text, event, pressStep))
        return;
    if (!modes_.measureMode) return;
    // Position, distance and angle tools have nothing more to do on a press.
    if (!modes_.velocityMode && !modes_.fieldMode && !modes_.rectangleMode) return;

    setWaitPointer(true);
    event.nearestPoint = nearestTrajectoryPoint(event.at);
    // The Vx and Vy strip slots are shown before the measure handlers run.
    window_.strip().setShown({StripSlot::Vx, StripSlot::Vy}, true);
    // With no stored point there is nothing to measure.
    if (event.nearestPoint > 0 && !dispatch(PointerFlag::Measure, event, pressStep)) return;
    setWaitPointer(false);
}

// ---------------------------------------------------------------- move

void CanvasInteraction::move(QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    aborted_ = false;
    GestureEvent event;
    event.at = at;
    event.buttons = buttons;
    event.modifiers = modifiers;
    const auto moveStep = &GestureHandler::move;

    // A following text moves to the raw pointer on every move, before any mode dispatch; a cursor
    // outside the text slots is ignored.
    if (selection_.textFollowActive) {
        auto& texts = session().annotations.texts;
        const int i = selection_.selectionCursor;
        if (i >= 0 && i < texts.kSlots) {
            texts.items[std::size_t(i)].x = at.x();
            texts.items[std::size_t(i)].y = at.y();
        }
    }
    // The measure mode takes every move, and kMoveSteps is not consulted.
    if (modes_.measureMode) {
        dispatch(PointerFlag::Measure, event, moveStep);
        return;
    }
    for (const MoveStep& step : kMoveSteps) {
        if (!modes_.flag(step.flag)) continue;
        if (step.needsGesture && !gesture_.gestureActive) continue;
        // A false dispatch stops the remaining flags of the table.
        if (!dispatch(step.flag, event, moveStep)) return;
    }
}

// ---------------------------------------------------------------- release

void CanvasInteraction::releaseOriginMarker()
{
    Session& s = session();
    WorldFrame& f = s.frame;
    if (!f.hasOrigin()) return;
    // Drawn again over whatever the gesture's rubber band crossed; its "0"
    // in the freehand colour.
    Surface& canvas = surface();
    const ColourNumber fore = canvas.foreColour();
    // The foreground colour is switched for the marker and then restored, so later drawing keeps
    // its colour.
    canvas.setForeColour(s.colours.freehand);
    drawOriginMarker(canvas, originPoint(f), s.runOptions.markerStyle, s.colours.trajectory);
    canvas.setForeColour(fore);
    // The stop limits go back to the borders: right for x, top for y.
    s.run.xStop = f.areaRight * f.metresPerUnit - f.originX;
    s.run.yStop = f.originY - f.areaTop * f.metresPerUnit;
}

void CanvasInteraction::release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Right and middle releases do nothing.
    if (button != Qt::LeftButton) return;
    aborted_ = false;
    GestureEvent event;
    event.at = at;
    event.button = button;
    event.buttons = button;
    event.modifiers = modifiers;
    const auto releaseStep = &GestureHandler::release;

    // False when the event ended early, true when the whole chain ran.
    const bool went = [&] {
        if (modes_.forceDragActive && !dispatch(PointerFlag::ForceDrag, event, releaseStep))
            return false;
        // The origin marker is drawn again on every left release, whatever the mode, whenever an
        // origin exists.
        if (!runStep([this] { releaseOriginMarker(); })) return false;
        if (modes_.measureMode && !dispatch(PointerFlag::Measure, event, releaseStep)) return false;
        // With measureMode on, the velocity and field handlers are not called on release; the
        // measure handlers had it.
        if (modes_.velocityMode && !modes_.measureMode &&
            !dispatch(PointerFlag::Velocity, event, releaseStep))
            return false;
        if (modes_.zoomMode && !dispatch(PointerFlag::Zoom, event, releaseStep)) return false;
        if (modes_.fieldMode && !modes_.measureMode &&
            !dispatch(PointerFlag::Field, event, releaseStep))
            return false;
        // After the force release the chain always ends, so went is false and the prompt is kept.
        if (modes_.forceMode) {
            dispatch(PointerFlag::Force, event, releaseStep);
            return false;
        }
        // The energy tool arms the rectangle mode too: a measuring click
        // commits no drawing.
        if (modes_.measureMode) return true;
        // The drawing flags are released in this order: segment, rectangle, circle.
        for (PointerFlag f : {PointerFlag::Segment, PointerFlag::Rectangle, PointerFlag::Circle})
            if (modes_.flag(f) && !dispatch(f, event, releaseStep)) return false;
        return true;
    }();
    // After a failed step failureReset has already run, so endGesture is skipped.
    if (aborted_) return;
    // A handler that ended the event keeps its own prompt; the gesture is
    // over all the same, so the next press takes a fresh anchor.
    endGesture(!went);
}

}  // namespace vortilo
