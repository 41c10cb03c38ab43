/*
 * Implements the canvas gestures of the drawing tools. CanvasInteraction hands each handler the
 * press, move or release events. The handler clamps the pointer to the drawing area, draws
 * feedback on the shared Surface and, on release or press, commits the shape through addSegment,
 * addRectangle, addCircle or placeText. The prepared slot is the item at index store.count, and
 * its colour inks the feedback. Live measurements go to the label strip in the session's number
 * formats. The circle gesture erases its previous stroke in the back colour before drawing the
 * next one, and the eraser wipes its outline on a single-shot timer.
 */
#include "ui/scene/drawing/DrawingGestures.h"

#include "forces/VectorGeometry.h"
#include "render/Surface.h"
#include "render/scene/AnnotationDrawing.h"
#include "scene/AnnotationEditing.h"
#include "shell/NumberFormat.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"

#include <cmath>

namespace vortilo {

namespace {

// How long an eraser outline stays before its timer wipes it, in milliseconds.
constexpr int kEraserOutlineMs = 100;
// Half the side of the eraser's square, in canvas units. The outline and the wipe both use it, so
// the wiped box covers exactly what was drawn.
constexpr double kEraserHalfSide = 100;

// Formats with the session's angle pattern when angle is set and with the value pattern otherwise,
// following its decimal-comma setting, then writes the text into the given strip slot.
void showValue(MainWindow& w, StripSlot slot, double value, bool angle = false)
{
    const Session& s = w.session();
    const QString& pattern = angle ? s.formats.angleFormat : s.formats.valueFormat;
    w.strip().setValue(slot, formatNumber(value, pattern, s.decimalComma));
}

// Gives the colour of the prepared slot items[count], or colour 0 when count is negative or the
// store has no free slot, so a full store still gets feedback without indexing past its items. For
// example, count 3 with kSlots 10 reads items[3].
ColourNumber preparedColour(const auto& store)
{
    if (store.count < 0 || store.count >= store.kSlots) return 0;
    return static_cast<ColourNumber>(store.items[std::size_t(store.count)].colour);
}

// Converts the drag from the anchor into metres, with y flipped so that up is positive. For
// example, 0.01 m per unit, anchor (100,200) and pointer (400,600) give dx 3 and dy -4, so the
// strip shows a length of 5.
void showSegmentValues(CanvasInteraction& canvas, QPointF at)
{
    const double s = canvas.session().frame.metresPerUnit;
    const QPointF a = canvas.gesture().anchor;
    const double dx = s * (at.x() - a.x());
    const double dy = s * (a.y() - at.y());
    showValue(canvas.window(), StripSlot::V, std::hypot(dx, dy));
    showValue(canvas.window(), StripSlot::Alpha, angleOf(dx, dy), true);
}

// Width and height are absolute values, so any drag direction gives the same numbers. The height
// goes into the Alpha slot.
void showRectangleValues(CanvasInteraction& canvas, QPointF at)
{
    const double s = canvas.session().frame.metresPerUnit;
    const QPointF a = canvas.gesture().anchor;
    showValue(canvas.window(), StripSlot::V, std::abs(s * (at.x() - a.x())));
    showValue(canvas.window(), StripSlot::Alpha, std::abs(s * (a.y() - at.y())));
}

// Draws the arc or circle of the prepared slot (its kind and angles) with a
// radius in canvas units.
void circleStroke(Surface& surface, const CircleShape& c, QPointF centre, double radius,
                  ColourNumber colour)
{
    // A full circle (kind 0) is drawn even at radius 0.
    if (c.kind == 0) {
        surface.circle(centre, radius, colour);
        return;
    }
    // An arc is not drawn at radius 0.
    if (radius == 0) return;
    // Both angles are scaled by kind, so kind -1 turns 30° and 90° into -30° and -90°.
    surface.circle(centre, radius, colour, c.kind * c.startAngle, c.kind * c.endAngle);
}

}  // namespace

// ---------------------------------------------------------------- segment

QString SegmentGesture::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::Segment);
}

void SegmentGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    QPointF at = event.at;
    // Clamping first makes both the rubber line and the shown length stop at the area's edge.
    canvas.clampToArea(at);
    canvas.rubberLine(at, preparedColour(canvas.session().annotations.segments));
    showSegmentValues(canvas, at);
}

void SegmentGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    AnnotationStores& a = canvas.session().annotations;
    QPointF at = event.at;
    canvas.clampToArea(at);
    // The last rubber line is drawn at the release point, so it matches the stored segment.
    // Clearing segmentMode afterwards makes one drag give one segment.
    canvas.rubberLine(at, preparedColour(a.segments));
    addSegment(a, canvas.gesture().anchor, at);
    showSegmentValues(canvas, at);
    canvas.modes().segmentMode = false;
}

// ---------------------------------------------------------------- rectangle

QString RectangleGesture::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::Rectangle);
}

void RectangleGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    QPointF at = event.at;
    canvas.clampToArea(at);
    canvas.rubberBox(at, preparedColour(canvas.session().annotations.rectangles));
    showRectangleValues(canvas, at);
}

void RectangleGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    AnnotationStores& a = canvas.session().annotations;
    QPointF at = event.at;
    canvas.clampToArea(at);
    canvas.rubberBox(at, preparedColour(a.rectangles));
    // The stored box runs from the anchor to the clamped release point that was shown. Clearing
    // rectangleMode ends the tool after one box.
    addRectangle(a, canvas.gesture().anchor, at);
    showRectangleValues(canvas, at);
    canvas.modes().rectangleMode = false;
}

// ---------------------------------------------------------------- circle

QString CircleGesture::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::Circle);
}

void CircleGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    const Session& s = canvas.session();
    if (canvas.gesture().anchor.x() == 0) {
        // No centre yet: where the centre would go, in metres from the origin.
        const WorldFrame& f = s.frame;
        // The position is measured from the frame's origin offsets, with y flipped so it grows
        // upward.
        showValue(canvas.window(), StripSlot::V, f.metresPerUnit * event.at.x() - f.originX);
        showValue(canvas.window(), StripSlot::Alpha, f.originY - f.metresPerUnit * event.at.y());
        return;
    }
    // Once a centre exists, the radius follows the pointer only during an active gesture.
    if (canvas.gesture().gestureActive) stretch(canvas, event.at);
}

// Redraws the circle for a new pointer position: the centre dot first, then the previous stroke
// erased in the back colour, then the new stroke. It stores the pointer in dragEnd for the next
// erase and does nothing when the store has no prepared slot.
void CircleGesture::stretch(CanvasInteraction& canvas, QPointF at)
{
    Session& s = canvas.session();
    const auto& circles = s.annotations.circles;
    if (circles.count < 0 || circles.count >= circles.kSlots) return;
    const CircleShape& next = circles.items[std::size_t(circles.count)];
    const WorldFrame& f = s.frame;
    GestureState& g = canvas.gesture();
    int cuts = 0;
    // circleRadius works in metres and reports cuts. One beep sounds for each cut, using the value
    // left after both calls.
    const double r = circleRadius(f, g.anchor, at, cuts);
    const double previous = circleRadius(f, g.anchor, g.dragEnd, cuts);
    for (int i = 0; i < cuts; ++i) canvas.beep();

    Surface& surface = canvas.surface();
    const auto ink = static_cast<ColourNumber>(next.colour);
    surface.point(g.anchor, ink);
    const double s1 = f.metresPerUnit;
    // A full circle always erases its previous stroke, while an arc erases only a non-zero
    // previous radius.
    if (next.kind == 0 || previous != 0)
        circleStroke(surface, next, g.anchor, previous / s1, surface.backColour());
    circleStroke(surface, next, g.anchor, r / s1, ink);
    g.dragEnd = at;
    showValue(canvas.window(), StripSlot::Vx, r);
}

void CircleGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    Session& s = canvas.session();
    // Without a centre nothing is committed. Otherwise a last stretch draws the final stroke, and
    // the radius is recomputed at the release point for addCircle.
    if (canvas.gesture().anchor.x() == 0) return;
    stretch(canvas, event.at);
    int cuts = 0;
    const double r = circleRadius(s.frame, canvas.gesture().anchor, event.at, cuts);
    addCircle(s.annotations, canvas.gesture().anchor, r);
}

// ---------------------------------------------------------------- freehand

FreehandGesture::FreehandGesture(MainWindow& window) : window_(window)
{
    // Single-shot, so each eraser move restarts it and the wipe comes 100 ms after the last move.
    outline_.setSingleShot(true);
    outline_.setInterval(kEraserOutlineMs);
    // The timer itself is the connection's context, so the connection lasts as long as the timer.
    QObject::connect(&outline_, &QTimer::timeout, &outline_, [this] { wipeOutline(); });
    // A new scene starts on a clean canvas: nothing is left to wipe.
    QObject::connect(&window, &MainWindow::sceneReset, &outline_, &QTimer::stop);
}

QString FreehandGesture::prompt(const PointerMode& modes) const
{
    return pointerPrompt(modes.eraserMode ? PointerPrompt::Eraser : PointerPrompt::Freehand);
}

void FreehandGesture::wipeOutline()
{
    // Stopping the timer first means an early wipe from move is not repeated at timeout.
    outline_.stop();
    const QPointF d(kEraserHalfSide, kEraserHalfSide);
    Surface& surface = window_.surface();
    surface.filledBox(outlineAt_ - d, outlineAt_ + d, surface.backColour());
}

void FreehandGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    QPointF at = event.at;
    canvas.clampToArea(at);
    Surface& surface = canvas.surface();
    const ColourNumber ink = canvas.session().annotations.freehandColour;
    // Without the eraser flag the move is a Courbe stroke in the freehand colour, and nothing is
    // stored.
    if (!canvas.modes().eraserMode) {
        surface.lineTo(at, ink);
        return;
    }
    // The previous outline goes before the next one is shown.
    if (outline_.isActive()) wipeOutline();
    const QPointF d(kEraserHalfSide, kEraserHalfSide);
    surface.box(at - d, at + d, ink);
    // The outline's centre is kept so that the wipe covers the same box.
    outlineAt_ = at;
    outline_.start();
}

// ---------------------------------------------------------------- text

QString TextPlacement::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::Text);
}

void TextPlacement::press(CanvasInteraction& canvas, GestureEvent& event)
{
    Session& s = canvas.session();
    AnnotationStores& a = s.annotations;
    // textMode is cleared before placing, so one click places one text. Only a non-negative slot
    // index from placeText is drawn. The foreground colour is set back to 0 afterwards.
    canvas.modes().textMode = false;
    const int i = placeText(a, event.at, a.pendingText, s.canvasFont);
    if (i >= 0) drawTextShape(canvas.surface(), a.texts.items[std::size_t(i)]);
    canvas.window().restoreDefaultPrompt();
    canvas.surface().setForeColour(0);
}

}  // namespace vortilo
