/*
 * Draws the gravity arrow and the magnetic field symbol in the middle of the drawing area, each
 * followed by its label and vector mark through printWithSign. Erasing repeats the same strokes
 * and label in the surface's background colour. A symbol is therefore removed by the same call
 * with the same arguments and erase set.
 */
#include "render/scene/FieldSymbols.h"

#include "render/scene/VectorDrawing.h"
#include <cmath>

namespace vortilo {

namespace {

double middleX(const WorldFrame& f) { return (f.areaLeft + f.areaRight) / 2; }

void printWithSign(Surface& surface, QPointF at, const QString& label, bool erase)
{
    const ColourNumber fore = surface.foreColour();
    // When erasing, the label is printed in the background colour and the previous fore colour is
    // restored afterwards. A normal call leaves the fore colour untouched.
    if (erase) surface.setForeColour(surface.backColour());
    surface.setFont(labelFont());
    surface.setCurrentPosition(at);
    surface.printInline(label);
    if (erase) {
        eraseVectorMark(surface);
        surface.setForeColour(fore);
    } else {
        vectorMark(surface);
    }
}

}  // namespace

void drawGravitySymbol(Surface& surface, const WorldFrame& frame, double value, double scale,
                       const QString& label, ColourNumber colour, bool erase)
{
    // A NaN or zero scale, or a quotient value/scale that is infinite or NaN, draws nothing.
    if (!(scale > 0) || !std::isfinite(value / scale)) return;
    const ColourNumber c = erase ? surface.backColour() : colour;
    const double length = value / scale;
    const double cx = middleX(frame);
    const double top = frame.areaTop + 500;
    if (!drawsThick(frame.zoomFactor)) {
        const QPointF tip(cx, top + length);
        surface.line(QPointF(cx, top), tip, c);
        surface.line(tip, tip + QPointF(100, -100), c);
        surface.line(tip, tip + QPointF(-100, -100), c);
    } else {
        const double f = frame.zoomFactor;
        // At zoom 2 this gives 11 strokes with offsets d from -5 to 5, so the shaft and both head
        // lines are widened by side-by-side copies.
        const int strokes = static_cast<int>(std::floor(5 * f)) + 1;
        for (int k = 0; k < strokes; ++k) {
            const double d = k - 2.5 * f;
            const QPointF tip(cx + d, top + length);
            surface.line(QPointF(cx + d, top), tip, c);
            surface.line(tip, tip + QPointF(100 + d, -100), c);
            surface.line(tip, tip + QPointF(d - 100, -100), c);
        }
    }
    // The label follows the tip: 200 units to the right, and 100 below the top plus the arrow's
    // length.
    printWithSign(surface, QPointF(cx + 200, frame.areaTop + 100 + length), label, erase);
}

void drawMagneticCentre(Surface& surface, const WorldFrame& frame, double bz, ColourNumber colour)
{
    const QPointF centre(middleX(frame), frame.areaTop + 400);
    if (bz > 0) {
        surface.point(centre, colour);
        return;
    }
    surface.line(centre - QPointF(100, 0), centre + QPointF(100, 0), colour);
    surface.line(centre - QPointF(0, 100), centre + QPointF(0, 100), colour);
}

void drawMagneticSymbol(Surface& surface, const WorldFrame& frame, double bz, ColourNumber colour,
                        bool erase)
{
    const ColourNumber c = erase ? surface.backColour() : colour;
    const double cx = middleX(frame);
    surface.circle(QPointF(cx, frame.areaTop + 400), 100, c);
    drawMagneticCentre(surface, frame, bz, c);
    // Setting colour 0 here makes the "B" label black whatever the symbol's colour.
    if (!erase) surface.setForeColour(0);
    printWithSign(surface, QPointF(cx + 200, frame.areaTop + 300), QStringLiteral("B"), erase);
}

}  // namespace vortilo
