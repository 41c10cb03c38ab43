/*
 * Geometry of the drawing frame. It clamps gesture points inside the drawing area less a 50-unit
 * margin, places the origin from a click, shifts a stored trajectory, builds a zoom box from a
 * drag and applies it, restores the normal size, and filters and stores the typed scale.
 * Everything here works on WorldFrame and VectorScales passed in by the caller. The results of
 * zoomBox are meant to go through applyZoom only when box.valid is set.
 */
#include "frame/FrameMath.h"

#include "simulation/TrajectoryStore.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// One coordinate into [low, high]; true when it had to move. An inverted
// range (an area thinner than the two margins) keeps the middle of it.
bool clampCoordinate(double& v, double low, double high)
{
    // When the margins overlap, no value fits, so the middle is used. It counts as a move unless v
    // was already there.
    if (low > high) {
        const double middle = (low + high) / 2;
        const bool moved = v != middle;
        v = middle;
        return moved;
    }
    if (v < low) {
        v = low;
        return true;
    }
    if (v > high) {
        v = high;
        return true;
    }
    return false;
}

}  // namespace

int clampToArea(const WorldFrame& f, double& x, double& y)
{
    int moved = 0;
    // A non-finite coordinate is first put on the low edge of the allowed range. If clamping then
    // leaves it there, it is not counted in the result.
    if (!std::isfinite(x)) x = f.areaLeft + kAreaMargin;
    if (!std::isfinite(y)) y = f.areaTop + kAreaMargin;
    // With the default area, x is kept within [1050, 11650]. For example, x = 20 becomes 1050 and
    // counts one move.
    if (clampCoordinate(x, f.areaLeft + kAreaMargin, f.areaRight - kAreaMargin)) ++moved;
    if (clampCoordinate(y, f.areaTop + kAreaMargin, f.areaBottom - kAreaMargin)) ++moved;
    return moved;
}

int clampToArea(const WorldFrame& frame, QPointF& point)
{
    double x = point.x(), y = point.y();
    // The point is written back even when nothing moved.
    const int moved = clampToArea(frame, x, y);
    point = QPointF(x, y);
    return moved;
}

bool placeOrigin(WorldFrame& f, QPointF click)
{
    // The click is refused only when both origin coordinates are non-zero.
    if (f.originX != 0 && f.originY != 0) return false;
    // Canvas units are turned into metres from the canvas top-left, y downwards, with the current
    // metresPerUnit.
    f.originX = f.metresPerUnit * click.x();
    f.originY = f.metresPerUnit * click.y();
    return true;
}

void shiftTrajectory(TrajectoryStore& t, double dx, double dy)
{
    // pointCount is capped at capacity() so that indexing stays inside the arrays. Indexes run
    // from 1, so slot 0 is left alone.
    const int n = std::min(t.pointCount, t.capacity());
    for (int i = 1; i <= n; ++i) {
        t.x[std::size_t(i)] += dx;
        t.y[std::size_t(i)] += dy;
    }
}

ZoomBox zoomBox(QPointF anchor, QPointF release)
{
    ZoomBox box;
    // normalized() makes the box the same whichever corner the drag started from.
    const QRectF area = QRectF(anchor, release).normalized();
    // A box narrower or shorter than 100 units returns the default, invalid box.
    if (area.width() < 2 * kAreaMargin || area.height() < 2 * kAreaMargin) return box;
    box.valid = true;
    box.corners.area = area;
    // The canvas rectangle extends 1200 units left, above and below the box and 800 to the right,
    // with its top kept at 0 or more. For example, an area (2000, 500)-(4000, 2000) gives the
    // canvas (800, 0)-(4800, 3200).
    const double top = std::max(0.0, area.top() - 1200);
    box.corners.canvas =
        QRectF(QPointF(area.left() - 1200, top), QPointF(area.right() + 800, area.bottom() + 1200));
    return box;
}

void applyZoom(WorldFrame& f, const ZoomCorners& c)
{
    f.areaLeft = c.area.left();
    f.areaTop = c.area.top();
    f.areaRight = c.area.right();
    f.areaBottom = c.area.bottom();
    f.canvasLeft = c.canvas.left();
    // The top is clamped again here so that corners not made by zoomBox also keep canvasTop at 0
    // or more.
    f.canvasTop = std::max(0.0, c.canvas.top());
    f.canvasRight = c.canvas.right();
    f.canvasBottom = c.canvas.bottom();
    f.zoomed = true;
}

void applyFixedArea(WorldFrame& f)
{
    // These values equal WorldFrame's defaults.
    f.areaLeft = 1000;
    f.areaRight = 11700;
    f.areaTop = 900;
    f.areaBottom = 7200;
}

void applyNormalSize(WorldFrame& f)
{
    f.canvasLeft = 0;
    f.canvasTop = 0;
    f.canvasRight = kCanvasRight;
    f.canvasBottom = kCanvasBottom;
    // The zoom factor and flag are reset together with the canvas corners, and then the drawing
    // area is restored.
    f.zoomFactor = 1;
    f.zoomed = false;
    applyFixedArea(f);
}

bool isScaleKey(QChar key)
{
    const char16_t c = key.unicode();
    // Code 13 is carriage return, which the scale box takes as Enter.
    return c == 13 || c == u'+' || c == u',' || c == u'-' || c == u'.' ||
           (c >= u'0' && c <= u'9') || c == u'E' || c == u'e' || c == u'^' || c == 173;
}

void applyTypedScale(WorldFrame& f, VectorScales& s, ScaleTargets t, double typed)
{
    // The typed value is per centimetre; dividing by 390 makes it per canvas unit. For example,
    // typed 2 stores 2/390.
    const double value = typed / kUnitsPerCentimetre;
    // Each target is tested on its own, so several scales can receive the same value in one call.
    if (t.position) {
        f.metresPerUnit = value;
        f.positionScaleSet = true;
    }
    if (t.velocity) {
        s.velocity = value;
        s.velocityScaleSet = true;
    }
    if (t.field) {
        s.field = value;
        s.fieldScaleSet = true;
    }
    if (t.force) {
        s.force = value;
        s.forceScaleSet = true;
    }
}

}  // namespace vortilo
