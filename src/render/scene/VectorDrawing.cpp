/*
 * Paints vectors and arrows onto a Surface. drawVector and eraseVector both go through
 * paintVector, which works out the angle and tip, draws the shaft, then the optional label with
 * its vector sign, then the head. Erasing repeats the very same strokes in the background colour.
 * At a zoom factor of 1 or less each stroke is one line; above it, each stroke fans into parallel
 * lines about 5 × zoom units wide. Angles are in degrees, converted with kDrawingPi, and canvas y
 * grows downward, so vertical components are negated.
 */
#include "render/scene/VectorDrawing.h"

#include <cmath>

namespace vortilo {

namespace {

constexpr double kHeadLength = 200;
constexpr double kHeadSpread = 20;   // degrees each side of the shaft
constexpr double kThickOffset = 70;  // degrees: direction of the thick head's spread

double radians(double degrees) { return degrees * kDrawingPi / 180.0; }

// Points back from the tip. At angle 0 with side 20 it gives about (-188, 68), back and downward
// on the canvas; side -20 gives (-188, -68).
QPointF headStroke(double angle, double side)
{
    const double a = radians(angle + side);
    return QPointF(-kHeadLength * std::cos(a), kHeadLength * std::sin(a));
}

void headStrokes(Surface& surface, QPointF tip, double angle, ColourNumber colour,
                 double zoomFactor)
{
    // There is no head when the tip lies on or beyond the canvas's left or top edge.
    if (tip.x() <= 0 || tip.y() <= 0) return;
    if (!drawsThick(zoomFactor)) {
        surface.line(tip, tip + headStroke(angle, kHeadSpread), colour);
        surface.line(tip, tip + headStroke(angle, -kHeadSpread), colour);
        return;
    }
    for (const double side : {kHeadSpread, -kHeadSpread}) {
        // Each side's parallel strokes are offset across a direction turned 70° from the shaft.
        const double b = radians(angle + (side > 0 ? kThickOffset : -kThickOffset));
        const QPointF across(std::sin(b), std::cos(b));
        const QPointF stroke = headStroke(angle, side);
        const double half = 2.5 * zoomFactor;
        // d runs from +2.5z to -2.5z in steps of 1: at z = 2 that is 5, 4, …, -5, eleven lines.
        // The 1e-9 keeps the last step despite rounding.
        for (double d = half; d >= -half - 1e-9; d -= 1) {
            const QPointF start = tip + d * across;
            surface.line(start, start + stroke, colour);
        }
    }
}

void markStrokes(Surface& surface, ColourNumber colour)
{
    const QPointF at = surface.currentPosition();
    // The sign is placed relative to the print position left by the label: a 120-unit stroke
    // starting 100 left and 20 above, then two 50-unit strokes back from its right end.
    const QPointF left = at + QPointF(-100, -20);
    const QPointF right = left + QPointF(120, 0);
    surface.line(left, right, colour);
    surface.line(right, right + QPointF(-50, -50), colour);
    surface.line(right, right + QPointF(-50, 50), colour);
}

bool drawable(const VectorDrawing& v, QPointF tip)
{
    return v.scale > 0 && std::isfinite(tip.x()) && std::isfinite(tip.y()) &&
           std::isfinite(v.base.x()) && std::isfinite(v.base.y());
}

// One routine for drawing and erasing, so the erased strokes are exactly the
// drawn ones.
double paintVector(Surface& surface, const VectorDrawing& v, bool erase)
{
    // The angle is returned even when nothing is drawn.
    const double angle = angleOf(v.vx, v.vy);
    const QPointF tip = vectorTip(v.base, v.vx, v.vy, v.scale);
    if (!drawable(v, tip)) return angle;
    const ColourNumber back = surface.backColour();
    const ColourNumber colour = erase ? back : v.colour;
    drawShaft(surface, v.base, tip, angle, colour, v.zoomFactor);
    if (!v.label.isEmpty()) {
        const ColourNumber fore = surface.foreColour();
        // While erasing, the label is printed in the background colour, and the previous fore
        // colour is restored afterwards.
        if (erase) surface.setForeColour(back);
        surface.setFont(labelFont());
        surface.setCurrentPosition((v.base + tip) / 2);
        surface.printInline(v.label);
        surface.setCurrentPosition(surface.currentPosition() - QPointF(v.labelBack, 0));
        // When drawing, the sign always uses colour 0, whatever the vector's colour.
        markStrokes(surface, erase ? back : 0);
        if (erase) surface.setForeColour(fore);
    }
    // When erasing, colour is the background colour, so the head is erased with the same strokes.
    if (v.head) headStrokes(surface, tip, angle, colour == -1 ? 0 : colour, v.zoomFactor);
    return angle;
}

}  // namespace

QFont labelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void drawArrowHead(Surface& surface, QPointF tip, double angle, ColourNumber colour,
                   double zoomFactor)
{
    headStrokes(surface, tip, angle, colour == -1 ? 0 : colour, zoomFactor);
}

void eraseArrowHead(Surface& surface, QPointF tip, double angle, double zoomFactor)
{
    headStrokes(surface, tip, angle, surface.backColour(), zoomFactor);
}

void vectorMark(Surface& surface) { markStrokes(surface, 0); }

void eraseVectorMark(Surface& surface) { markStrokes(surface, surface.backColour()); }

void drawShaft(Surface& surface, QPointF base, QPointF tip, double angle, ColourNumber colour,
               double zoomFactor)
{
    if (!drawsThick(zoomFactor)) {
        surface.line(base, tip, colour);
        return;
    }
    const double a = radians(angle);
    // (sin a, cos a) is perpendicular to the canvas direction (cos a, -sin a) of the shaft.
    const QPointF across(std::sin(a), std::cos(a));
    // Example: z = 2 gives 11 lines at d = -5..5. z = 1.5 gives floor(7.5) + 1 = 8 lines at d =
    // -3.75..3.25.
    const int strokes = static_cast<int>(std::floor(5 * zoomFactor)) + 1;
    for (int k = 0; k < strokes; ++k) {
        const double d = k - 2.5 * zoomFactor;
        surface.line(base + d * across, tip + d * across, colour);
    }
}

QPointF vectorTip(QPointF base, double vx, double vy, double scale)
{
    // Example: base (1000, 1000), components (200, 100), scale 2 give a tip at (1100, 950).
    return QPointF(base.x() + vx / scale, base.y() - vy / scale);
}

double drawVector(Surface& surface, const VectorDrawing& vector)
{
    return paintVector(surface, vector, false);
}

void eraseVector(Surface& surface, const VectorDrawing& vector)
{
    paintVector(surface, vector, true);
}

}  // namespace vortilo
