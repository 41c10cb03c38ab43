/*
 * Handles the canvas gestures of the measuring tools. Each handler's accepts() reads the
 * pointer-mode flags that ToolCommands set, so only one acts for a given tool. Drawing goes
 * straight onto the surface, and a shape is erased by drawing it again in the background colour at
 * its remembered place. Position follows the pointer with a crosshair. The two-point gesture
 * rubber-bands a segment from the press anchor and shows a distance or an angle. The vector
 * gesture hands its press to ToolCommands::vectorClick. Values go to the owner window's strip.
 */
#include "ui/analysis/tools/ToolGestures.h"

#include "forces/VectorGeometry.h"
#include "frame/FrameMath.h"
#include "render/Surface.h"
#include "render/analysis/ToolDrawing.h"
#include "ui/analysis/tools/ToolCommands.h"
#include "ui/forces/VectorLabels.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <cmath>

namespace vortilo {

namespace {

constexpr double kAnchorCrossHalf = 150;  // two 300-unit strokes
// Points closer than this to an edge of the area are ignored. Example: areaLeft 0 and areaRight
// 1000 accept x from 50 to 950, both ends included.
constexpr double kAreaMargin = 50;

bool insideArea(const WorldFrame& f, QPointF p)
{
    return p.x() >= f.areaLeft + kAreaMargin && p.x() <= f.areaRight - kAreaMargin &&
           p.y() >= f.areaTop + kAreaMargin && p.y() <= f.areaBottom - kAreaMargin;
}

void show(MainWindow& w, StripSlot slot, double value, bool angle = false)
{
    w.strip().setValue(slot, angle ? vectorlabels::angleText(w, value)
                                   : vectorlabels::valueText(w, value));
}

}  // namespace

// ---------------------------------------------------------------- Position

bool PositionGesture::accepts(const PointerMode& m) const
{
    // Any sub-mode, rectangle included, leaves the event to another handler.
    return m.measureMode && !m.distanceMode && !m.angleMode && !m.velocityMode && !m.fieldMode &&
           !m.rectangleMode;
}

void PositionGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    const Session& s = canvas.session();
    const WorldFrame& f = s.frame;
    // Outside the area nothing changes, and the last crosshair stays where it was.
    if (!insideArea(f, event.at)) return;
    Surface& surface = canvas.surface();
    const ColourNumber colour = owner_.toolColour();
    // The old crosshair is erased at its remembered place before the new one is drawn.
    erase(canvas);
    drawDottedCrosshair(surface, f, event.at, colour);
    shownAt_ = event.at;
    const double metres = f.metresPerUnit;
    // Canvas units are scaled to metres, then shown through the frame's shownX and shownY. The V
    // slot holds x and the Alpha slot holds y, under the x(m) and y(m) captions.
    show(owner_.window(), StripSlot::V, f.shownX(event.at.x() * metres));
    show(owner_.window(), StripSlot::Alpha, f.shownY(event.at.y() * metres));
    canvas.setPrompt(PointerPrompt::PositionTool);
}

void PositionGesture::erase(CanvasInteraction& canvas)
{
    if (!shownAt_) return;
    Surface& surface = canvas.surface();
    // Redrawn in the background colour, which erases it.
    drawDottedCrosshair(surface, canvas.session().frame, *shownAt_, surface.backColour());
    shownAt_.reset();
}

void PositionGesture::release(CanvasInteraction& canvas, GestureEvent&)
{
    // Releasing the button ends the tool, so the next press does not reach this gesture.
    canvas.modes().measureMode = false;
    canvas.window().canvas()->setPointerShape(Qt::ArrowCursor);
    erase(canvas);
}

// ---------------------------------------------------------------- Distance, Angle

bool TwoPointGesture::accepts(const PointerMode& m) const
{
    return m.measureMode && (m.distanceMode || m.angleMode);
}

void TwoPointGesture::showValue(CanvasInteraction& canvas, QPointF at)
{
    const double metres = canvas.session().frame.metresPerUnit;
    const QPointF a = canvas.gesture().anchor;
    const double dx = metres * (at.x() - a.x());
    // dy is taken as anchor minus pointer, the reverse order of dx. Example: anchor (100, 200),
    // pointer (130, 160) and 0.01 m per unit give dx 0.3, dy 0.4 and a distance of 0.5.
    const double dy = metres * (a.y() - at.y());
    if (canvas.modes().angleMode)
        show(owner_.window(), StripSlot::V, angleOf(dx, dy), true);
    else
        show(owner_.window(), StripSlot::V, std::hypot(dx, dy));
}

void TwoPointGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    GestureState& g = canvas.gesture();
    // Nothing is drawn before the press sets the anchor.
    if (!g.gestureActive) return;
    Surface& surface = canvas.surface();
    const ColourNumber colour = owner_.toolColour();
    canvas.setPrompt(PointerPrompt::DistanceTool);
    if (canvas.modes().angleMode)
        drawDottedHorizontal(surface, canvas.session().frame, g.anchor, colour);
    drawToolCross(surface, g.anchor, kAnchorCrossHalf, colour);
    // The previous segment is erased through dragEnd before the new one is drawn; dragEnd is then
    // updated for the next move.
    drawDottedSegment(surface, g.anchor, g.dragEnd, surface.backColour());
    drawDottedSegment(surface, g.anchor, event.at, colour);
    g.dragEnd = event.at;
    showValue(canvas, event.at);
}

void TwoPointGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    GestureState& g = canvas.gesture();
    Session& s = canvas.session();
    Surface& surface = canvas.surface();
    const ColourNumber colour = owner_.toolColour();
    QPointF at = event.at;
    // The press was held inside the area; a click must meet its own anchor.
    clampToArea(s.frame, at);
    const bool angle = canvas.modes().angleMode;
    // The distance tool marks the end point with a cross; the angle tool draws an arc instead.
    if (!angle) drawToolCross(surface, at, kAnchorCrossHalf, colour);
    drawDottedSegment(surface, g.anchor, g.dragEnd, surface.backColour());
    drawDottedSegment(surface, g.anchor, at, colour);
    g.dragEnd = at;
    showValue(canvas, at);
    if (angle) {
        const double metres = s.frame.metresPerUnit;
        drawAngleArc(surface, g.anchor,
                     angleOf(metres * (at.x() - g.anchor.x()), metres * (g.anchor.y() - at.y())),
                     colour);
        return;
    }
    // Exact equality only holds for a click without a drag, and only then is a mark recorded.
    if (at == g.anchor)
        recordDistanceMark(s.measure.tools.distanceMarks,
                           {static_cast<float>(at.x()), static_cast<float>(at.y())});
}

// ---------------------------------------------------------------- Vitesse, Accélération

bool VectorToolGesture::accepts(const PointerMode& m) const
{
    return m.measureMode && (m.velocityMode || m.fieldMode);
}

void VectorToolGesture::press(CanvasInteraction& canvas, GestureEvent& event)
{
    // Any mode other than velocity is treated as acceleration, since accepts let in only these
    // two.
    const bool velocity = canvas.modes().velocityMode;
    owner_.vectorClick(velocity ? ToolQuantity::Velocity : ToolQuantity::Acceleration,
                       event.nearestPoint);
}

void VectorToolGesture::release(CanvasInteraction&, GestureEvent& event) { event.stop = true; }

}  // namespace vortilo
