/*
 * Draws the measuring tools' strokes in canvas units: dotted segments and crosshairs, crosses, the
 * angle arc, and what the session's tool lists keep. drawToolResults replays those lists through
 * drawToolVectors, drawRecordedEnergyBars and drawToolCross, so a redraw reproduces what the
 * clicks drew.
 */
#include "render/analysis/ToolDrawing.h"

#include "render/analysis/EnergyBars.h"
#include "render/scene/SceneVectors.h"
#include "render/scene/VectorDrawing.h"
#include "shell/Session.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

constexpr int kDottedSteps = 20;
constexpr double kDotSpacing = 100;
constexpr double kCrosshairInset = 10;
constexpr double kArcRadius = 500;
constexpr double kMarkHalfSize = 150;

void drawToolVectors(const Session& s, Surface& surface, const std::vector<int>& points,
                     bool acceleration)
{
    const TrajectoryStore& t = s.trajectory;
    const int n = std::max(0, std::min(t.pointCount, t.capacity()));
    // Acceleration vectors use the gravity scale and field colour; velocity vectors use the
    // velocity scale and colour.
    const double scale = acceleration ? s.scales.gravity : s.scales.velocity;
    const ColourNumber colour = acceleration ? s.colours.field : s.colours.velocity;
    for (int j : points) {
        // Points are numbered from 1; indices beyond the count clamped to capacity are skipped.
        if (j < 1 || j > n) continue;
        const auto k = std::size_t(j);
        const double vx = acceleration ? t.ax[k] : t.vx[k];
        const double vy = acceleration ? t.ay[k] : t.vy[k];
        drawVector(surface, toolVector(t.x[k], t.y[k], vx, vy, scale, s.frame, colour));
    }
}

}  // namespace

void drawDottedSegment(Surface& surface, QPointF a, QPointF b, ColourNumber colour)
{
    // Whichever axis the dots step along, they fall on the same points.
    if (a == b) return;
    // Stepping a twentieth of the vector puts k = 0 on a and k = 20 on b; from (0, 0) to (200,
    // 100) the dots are 10 apart across and 5 down.
    const QPointF step = (b - a) / kDottedSteps;
    for (int k = 0; k <= kDottedSteps; ++k) surface.point(a + step * k, colour);
}

void drawDottedHorizontal(Surface& surface, const WorldFrame& f, QPointF at, ColourNumber colour)
{
    // With areaLeft 0 and areaRight 1000, dots fall at x = 10, 110, ..., 910, the last one that
    // stays 10 inside the edge.
    for (double x = f.areaLeft + kCrosshairInset; x <= f.areaRight - kCrosshairInset;
         x += kDotSpacing)
        surface.point(QPointF(x, at.y()), colour);
}

void drawDottedCrosshair(Surface& surface, const WorldFrame& f, QPointF at, ColourNumber colour)
{
    drawDottedHorizontal(surface, f, at, colour);
    for (double y = f.areaTop + kCrosshairInset; y <= f.areaBottom - kCrosshairInset;
         y += kDotSpacing)
        surface.point(QPointF(at.x(), y), colour);
}

void drawToolCross(Surface& surface, QPointF at, double h, ColourNumber colour)
{
    surface.line(at - QPointF(h, 0), at + QPointF(h, 0), colour);
    surface.line(at - QPointF(0, h), at + QPointF(0, h), colour);
}

void drawAngleArc(Surface& surface, QPointF centre, double degrees, ColourNumber colour)
{
    // A zero angle would ask the surface for a full circle.
    if (degrees == 0 || !std::isfinite(degrees)) return;
    // For -90 degrees the negative branch starts the arc at 2π - π/2 = 3π/2 and ends it at 0.
    const double radians = degrees * kDrawingPi / 180;
    if (degrees > 0)
        surface.circle(centre, kArcRadius, colour, 0, radians);
    else
        surface.circle(centre, kArcRadius, colour, 2 * kDrawingPi + radians, 0);
}

void drawToolResults(const Session& s, Surface& surface)
{
    const ToolLists& lists = s.measure.tools;
    drawToolVectors(s, surface, lists.velocityPoints, false);
    drawToolVectors(s, surface, lists.accelerationPoints, true);
    drawRecordedEnergyBars(s, surface);
    // Distance marks come last, as 150-unit half-size crosses in the tool colour.
    for (const DistanceMark& m : lists.distanceMarks)
        drawToolCross(surface, QPointF(m.x, m.y), kMarkHalfSize, s.colours.tool);
}

}  // namespace vortilo
