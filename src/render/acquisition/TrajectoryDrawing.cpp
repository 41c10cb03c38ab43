/*
 * Draws the trajectory window's picture from the session. After the clear and the axes sign, the
 * effective view picks either the relative view or the grid, scale segment, point crosses,
 * highlight and origin mark for point 1, point 2 or both. Measured metres go through
 * trajectoryWindowPoint(); scale-segment ends get displayFactor on x only. Helpers that change the
 * fore colour put it back; drawOriginMark() leaves its font set. drawRelativeJoin() and
 * drawMeasuredSegment() are called on their own.
 */
#include "render/acquisition/TrajectoryDrawing.h"

#include "render/Surface.h"
#include "render/acquisition/AxesSign.h"
#include "shell/Session.h"
#include <QFont>
#include <QList>

namespace vortilo {

namespace {

constexpr ColourNumber kRed = paletteColour(12);
constexpr ColourNumber kGridFrame = paletteColour(14);
constexpr ColourNumber kGridLine = paletteColour(0);
constexpr double kGridMargin = 20;

QPointF windowPointOf(const Session& s, const PointedImage& p, PointChoice which)
{
    return which == PointChoice::First ? trajectoryWindowPoint(s, p.x1, p.y1)
                                       : trajectoryWindowPoint(s, p.x2, p.y2);
}

bool pointed(const PointedImage& p, PointChoice which)
{
    return which == PointChoice::First ? p.hasPoint1() : p.hasPoint2();
}

// Images never pointed (gaps left by going back) have no mark: a cross at the
// picture's corner would stand for nothing.
void drawPointMarks(const Session& s, PointChoice which, ColourNumber colour, Surface& surface)
{
    // Only the first pointCount images are read; the measured points beyond them are ignored.
    const int n = s.trajectory.pointCount;
    for (int i = 0; i < n; ++i) {
        const PointedImage p = s.measuredPoints.at(i);
        if (pointed(p, which))
            surface.plotCross(windowPointOf(s, p, which), kPointMarkHalf, colour);
    }
}

// A yellow frame, then a black vertical and horizontal line through each
// position of the point shown.
void drawGrid(const Session& s, PointChoice which, Surface& surface)
{
    const QRectF area = surface.coordinates();
    // The frame is measured from 0 by the rectangle's width and height: 12000 × 8010 units give a
    // frame from (20, 20) to (11980, 7990).
    const double right = area.width() - kGridMargin, bottom = area.height() - kGridMargin;
    surface.box({kGridMargin, kGridMargin}, {right, bottom}, kGridFrame);
    for (int i = 0; i < s.trajectory.pointCount; ++i) {
        const PointedImage p = s.measuredPoints.at(i);
        if (!pointed(p, which)) continue;
        const QPointF at = windowPointOf(s, p, which);
        // Each pointed position draws one black line across the frame's full height and one across
        // its width.
        surface.line({at.x(), kGridMargin}, {at.x(), bottom}, kGridLine);
        surface.line({kGridMargin, at.y()}, {right, at.y()}, kGridLine);
    }
}

// The reference mark of the relative view; its place in metres.
QPointF drawRelativeReference(const Session& s, Surface& surface)
{
    // The reference cross goes where the centre falls in the window; the centre itself is returned
    // in metres for the relative mark positions.
    const QPointF centre = relativeCentre(s.measuredPoints, s.trajectory.pointCount);
    surface.plotCross(trajectoryWindowPoint(centre.x(), centre.y(), s.frame.metresPerUnit,
                                            s.acquisition.displayFactor),
                      kPointMarkHalf, s.colours.velocity);
    return centre;
}

void drawRelativeView(const Session& s, int zoom, Surface& surface)
{
    const int n = s.trajectory.pointCount;
    if (n <= 0) return;
    const double sc = s.frame.metresPerUnit, f = s.acquisition.displayFactor;
    const QPointF centre = drawRelativeReference(s, surface);
    for (int i = 0; i < n; ++i) {
        const PointedImage p = s.measuredPoints.at(i);
        // An image needs both points to have a relative mark.
        if (!p.hasPoint1() || !p.hasPoint2()) continue;
        surface.plotCross(relativeMarkPoint(centre, p, zoom, sc, f), kPointMarkHalf,
                          s.colours.trajectory);
    }
}

void drawHighlight(const Session& s, int image, Surface& surface)
{
    const PointedImage p = s.measuredPoints.at(image);
    if (p.hasPoint1())
        surface.plotCross(windowPointOf(s, p, PointChoice::First), kPointMarkHalf, kRed);
    if (s.acquisition.twoPoints && p.hasPoint2())
        surface.plotCross(windowPointOf(s, p, PointChoice::Second), kPointMarkHalf, kRed);
}

}  // namespace

void drawScaleSegmentMarks(const Session& s, double half, bool formattedLabel, Surface& surface)
{
    const ScaleSegment& seg = s.acquisition.scaleSegment;
    // A segment with no coordinate above zero counts as absent: no crosses, line or label.
    if (!(seg.x1 > 0 || seg.x2 > 0 || seg.y1 > 0 || seg.y2 > 0)) return;
    const double f = s.acquisition.displayFactor;
    // Only x is multiplied by displayFactor; y is used as stored.
    const QPointF a(f * seg.x1, seg.y1), b(f * seg.x2, seg.y2);
    const ColourNumber colour = s.colours.tool;
    surface.plotCross(a, half, colour);
    surface.plotCross(b, half, colour);
    surface.line(a, b, colour);
    // print() writes in the fore colour, so it is saved, switched for the label and restored; the
    // current position stays below the label.
    const ColourNumber fore = surface.foreColour();
    surface.setForeColour(colour);
    surface.setCurrentPosition((a + b) / 2);
    surface.print(scaleSegmentLabel(s.acquisition.scaleLengthText, s.decimalComma, formattedLabel));
    surface.setForeColour(fore);
}

void drawOriginMark(Surface& surface, QPointF at)
{
    surface.plotCross(at, kToolMarkHalf, kRed);
    const ColourNumber fore = surface.foreColour();
    surface.setForeColour(kRed);
    surface.setFont(QFont(QStringLiteral("Arial"), 9));
    // From the end of the vertical stroke: 100 right, 100 up.
    surface.setCurrentPosition(at + QPointF(100, kToolMarkHalf - 100));
    surface.print(QStringLiteral("0"));
    surface.setForeColour(fore);
}

void drawTrajectoryPicture(const Session& s, const TrajectoryPicture& picture, Surface& surface)
{
    surface.clear();
    // The axes sign goes on right after the clear, so every mark drawn later lies over it.
    drawAcquisitionAxesSign(surface, s.acquisition.yAxisDown, picture.background);
    const bool two = s.acquisition.twoPoints;
    const TrajectoryView view = effectiveView(picture.view, two);

    if (view == TrajectoryView::Relative) {
        // The relative view gets the scale segment and the relative marks only: no grid, highlight
        // or origin mark.
        drawScaleSegmentMarks(s, kPointMarkHalf, false, surface);
        drawRelativeView(s, picture.relativeZoom, surface);
        return;
    }

    if (picture.gridOn) {
        // The grid follows point 1 in the Point1 view and in the both-points view when only one
        // point is pointed; otherwise it follows point 2.
        const bool point1 = view == TrajectoryView::Point1 ||
                            (view == TrajectoryView::BothPoints && !two);
        drawGrid(s, point1 ? PointChoice::First : PointChoice::Second, surface);
    }
    switch (view) {
    case TrajectoryView::Point1:
        drawScaleSegmentMarks(s, kPointMarkHalf, false, surface);
        drawPointMarks(s, PointChoice::First, s.colours.velocity, surface);
        return;
    case TrajectoryView::Point2:
        // Point 2's view draws the scale-segment crosses at the tool size; the other views use the
        // point size.
        drawScaleSegmentMarks(s, kToolMarkHalf, false, surface);
        drawPointMarks(s, PointChoice::Second, s.colours.trajectory, surface);
        return;
    case TrajectoryView::BothPoints:
    case TrajectoryView::Relative: break;
    }

    // Only this view asks for the formatted scale label.
    drawScaleSegmentMarks(s, kPointMarkHalf, true, surface);
    // With two points, point 1 takes the velocity colour and point 2 the trajectory colour; with
    // one point, point 1 takes the trajectory colour.
    if (two) {
        drawPointMarks(s, PointChoice::First, s.colours.velocity, surface);
        drawPointMarks(s, PointChoice::Second, s.colours.trajectory, surface);
    } else {
        drawPointMarks(s, PointChoice::First, s.colours.trajectory, surface);
    }
    // Drawn after the point crosses so the red ones lie on top; a negative index means no image is
    // highlighted.
    if (picture.highlighted >= 0) drawHighlight(s, picture.highlighted, surface);

    const WorldFrame& frame = s.frame;
    switch (picture.origin) {
    case OriginMark::None: break;
    case OriginMark::Picked:
        // A picked origin at exactly (0, 0) counts as not picked.
        if (frame.chosenOriginX != 0 || frame.chosenOriginY != 0)
            drawOriginMark(surface,
                           trajectoryWindowPoint(s, frame.chosenOriginX, frame.chosenOriginY));
        break;
    case OriginMark::Established:
        // An established origin needs at least one point.
        if (s.trajectory.pointCount > 0) {
            const QPointF o = acquisitionOrigin(s);
            drawOriginMark(surface, trajectoryWindowPoint(s, o.x(), o.y()));
        }
        break;
    }
}

void drawRelativeJoin(const Session& s, int zoom, Surface& surface)
{
    const int n = s.trajectory.pointCount;
    if (n <= 0) return;
    const double sc = s.frame.metresPerUnit, f = s.acquisition.displayFactor;
    const QPointF centre = drawRelativeReference(s, surface);
    QList<QPointF> path;
    for (int i = 0; i < n; ++i) {
        const PointedImage p = s.measuredPoints.at(i);
        if (!p.hasPoint1() || !p.hasPoint2()) continue;
        path.append(relativeMarkPoint(centre, p, zoom, sc, f));
    }
    // With no image having both points, only the reference cross is left drawn.
    if (path.isEmpty()) return;
    // A cross marks the first relative position; the polyline then joins the marks in image order
    // and leaves the current position on the last one.
    surface.plotCross(path.front(), kPointMarkHalf, s.colours.trajectory);
    surface.polyline(path.constData(), path.size(), s.colours.trajectory);
}

// A ruler segment: tool-size crosses at both ends and the line between, with no text.
void drawMeasuredSegment(Surface& surface, QPointF from, QPointF to, ColourNumber colour)
{
    surface.plotCross(from, kToolMarkHalf, colour);
    surface.plotCross(to, kToolMarkHalf, colour);
    surface.line(from, to, colour);
}

}  // namespace vortilo
