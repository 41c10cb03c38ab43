/*
 * Draws the reference frame: the origin marker, the axes from the origin to the area's borders,
 * axes turned by frame.axisAngle, and the centre of a force. Positions stored in metres are
 * divided by metresPerUnit to get canvas units, with canvas y pointing down. Labels are printed at
 * the surface's current position, which the preceding line leaves at its end point. Each print
 * must therefore directly follow the line it names.
 */
#include "render/scene/FrameDrawing.h"

#include "render/scene/VectorDrawing.h"
#include <cmath>
#include <limits>

namespace vortilo {

namespace {

constexpr double kCrossHalf = 100;

void crossAndLabel(Surface& surface, QPointF at, ColourNumber colour, const QString& label)
{
    surface.line(at - QPointF(kCrossHalf, 0), at + QPointF(kCrossHalf, 0), colour);
    surface.line(at - QPointF(0, kCrossHalf), at + QPointF(0, kCrossHalf), colour);
    surface.setFont(labelFont());
    surface.print(label);
}

// Unit direction of an angle on the canvas (y down). Components within
// rounding of zero are made exact, so that 90 degrees is straight up even
// with the program's value of pi.
QPointF canvasDirection(double degrees)
{
    const double a = degrees * kDrawingPi / 180.0;
    double x = std::cos(a);
    double y = -std::sin(a);
    if (std::abs(x) < 1e-5) x = 0;
    if (std::abs(y) < 1e-5) y = 0;
    return QPointF(x, y);
}

// First point where the ray from `from` along `dir` leaves the rectangle.
std::optional<QPointF> borderHit(QPointF from, QPointF dir, const WorldFrame& f)
{
    double best = std::numeric_limits<double>::infinity();
    // Only the borders the ray moves toward are tried. For an origin (1000, 5000) in an area
    // 0..10000 by 0..8000 with direction (0, -1), only the top gives a hit: t = 5000 and the end
    // (1000, 0).
    auto consider = [&](double t) {
        if (!(t > 0) || t >= best) return;
        const QPointF p = from + t * dir;
        const double eps = 1e-6;
        if (p.x() >= f.areaLeft - eps && p.x() <= f.areaRight + eps && p.y() >= f.areaTop - eps &&
            p.y() <= f.areaBottom + eps)
            best = t;
    };
    if (dir.x() > 0) consider((f.areaRight - from.x()) / dir.x());
    if (dir.x() < 0) consider((f.areaLeft - from.x()) / dir.x());
    if (dir.y() < 0) consider((f.areaTop - from.y()) / dir.y());
    if (dir.y() > 0) consider((f.areaBottom - from.y()) / dir.y());
    // When no hit is accepted, for example an origin outside the area with the ray pointing away,
    // the result is nullopt.
    if (!std::isfinite(best)) return std::nullopt;
    QPointF end = from + best * dir;
    // Land exactly on the border that cut the ray.
    if (dir.x() == 0) end.setX(from.x());
    if (dir.y() == 0) end.setY(from.y());
    return end;
}

}  // namespace

void drawOriginCross(Surface& surface, QPointF origin, ColourNumber colour)
{
    crossAndLabel(surface, origin, colour, QStringLiteral("0"));
}

void drawOriginMarker(Surface& surface, QPointF origin, int markerStyle, ColourNumber colour)
{
    // The block has half-side 120, like style 7's trajectory blocks, and is framed in colour 0.
    if (markerStyle == 7) {
        const QPointF half(120, 120);
        surface.filledBox(origin - half, origin + half, colour);
        surface.box(origin - half, origin + half, 0);
        return;
    }
    drawOriginCross(surface, origin, colour);
}

void drawAxes(Surface& surface, const WorldFrame& frame, ColourNumber axesColour)
{
    const QPointF o = originPoint(frame);
    const QPointF xEnd(frame.areaRight, o.y());
    const QPointF yEnd(o.x(), frame.areaTop);
    surface.setFont(labelFont());
    surface.line(o, xEnd, axesColour);
    surface.setForeColour(axesColour);
    surface.print(QStringLiteral("x"));
    surface.line(o, yEnd, axesColour);
    // The y label is moved 50 units right of the end of the vertical axis so it does not sit on
    // the line.
    surface.setCurrentPosition(surface.currentPosition() + QPointF(50, 0));
    surface.print(QStringLiteral(" y"));
    // The axes keep thin heads whatever the zoom.
    drawArrowHead(surface, xEnd, 0, axesColour, 1);
    drawArrowHead(surface, yEnd, 90, axesColour, 1);
}

std::optional<ChangedAxesEnds> changedAxesEnds(const WorldFrame& frame)
{
    const double phi = frame.axisAngle;
    // The negated tests also reject NaN angles and scales. A zero scale would make originPoint
    // divide by zero.
    if (!(phi >= -180 && phi <= 180) || phi == 0 || !(frame.metresPerUnit > 0)) return std::nullopt;
    const QPointF o = originPoint(frame);
    const auto xEnd = borderHit(o, canvasDirection(phi), frame);
    const auto yEnd = borderHit(o, canvasDirection(phi + 90), frame);
    if (!xEnd || !yEnd) return std::nullopt;
    return ChangedAxesEnds{*xEnd, *yEnd};
}

void drawChangedAxes(Surface& surface, const WorldFrame& frame, ColourNumber axesColour,
                     ColourNumber crossColour)
{
    const auto ends = changedAxesEnds(frame);
    if (!ends) return;
    const QPointF o = originPoint(frame);
    // The arrow heads come before the lines, so each line is the last stroke before its name and
    // leaves the current position where that name is printed.
    drawOriginCross(surface, o, crossColour);
    drawArrowHead(surface, ends->xEnd, frame.axisAngle, axesColour, 1);
    drawArrowHead(surface, ends->yEnd, frame.axisAngle + 90, axesColour, 1);
    surface.setFont(labelFont());
    surface.line(o, ends->xEnd, axesColour);
    surface.setCurrentPosition(surface.currentPosition() + QPointF(100, 0));
    surface.print(QStringLiteral("x'"));
    surface.line(o, ends->yEnd, axesColour);
    surface.setCurrentPosition(surface.currentPosition() + QPointF(100, 0));
    surface.print(QStringLiteral(" y'"));
}

void drawCentreMark(Surface& surface, const WorldFrame& frame, double centreX, double centreY,
                    ColourNumber colour)
{
    const double s = frame.metresPerUnit;
    if (!(s > 0)) return;
    // Example: origin (2, 3) m, scale 0.001 m per unit and centre (0.5, 1) give the canvas point
    // (2500, 2000). y is subtracted because it points up in metres.
    const QPointF at((frame.originX + centreX) / s, (frame.originY - centreY) / s);
    crossAndLabel(surface, at, colour, QStringLiteral("O"));
}

}  // namespace vortilo
