/*
 * Draws the pendulum set-up: the support with its hatching, a dashed vertical, the wire, the bob,
 * the angle arc with its value in degrees, and the gravity arrow. Positions are in metres, with
 * the origin at the bob's rest point, and are divided by metresPerUnit. The pivot is one wire
 * length above the origin. drawPendulumFigure takes its colours from the session and can first
 * erase the previously printed angle by reprinting it in the background colour at the same place.
 */
#include "render/scene/PendulumDrawing.h"

#include "render/scene/FieldSymbols.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/VectorDrawing.h"
#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include "simulation/Pendulum.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// Straight down, in the radians the program has always used.
constexpr double kDownwards = 4.712385;

// The set-up's g arrow is 4000 units long for 5 x 9.81 N/kg.
constexpr double kSetUpGravityScale = 5 * 9.81 / 4000;

void labelledCross(Surface& surface, QPointF at, ColourNumber crossColour, ColourNumber textColour,
                   const QString& text)
{
    surface.line(at - QPointF(100, 0), at + QPointF(100, 0), crossColour);
    surface.line(at - QPointF(0, 100), at + QPointF(0, 100), crossColour);
    surface.setForeColour(textColour);
    surface.print(text);
}

}  // namespace

void drawPendulumScene(Surface& surface, const WorldFrame& frame, double wireLength, double angle,
                       const PendulumColours& colours, bool decimalComma)
{
    const double s = frame.metresPerUnit;
    // A NaN or zero scale, or a non-finite length or angle, draws nothing.
    if (!(s > 0) || !std::isfinite(wireLength) || !std::isfinite(angle)) return;
    const double L = wireLength;
    const QPointF o = originPoint(frame);
    const double pivotY = (frame.originY - L) / s;
    const QPointF pivot(o.x(), pivotY);
    // y is subtracted because metres point up. At an angle of pi/2 the bob sits one wire length to
    // the right, level with the pivot.
    const QPointF bob((frame.originX + L * std::sin(angle)) / s,
                      (frame.originY - L * (1 - std::cos(angle))) / s);
    surface.setFont(labelFont());

    // Dashed vertical: the line, then gaps in the background colour.
    surface.line(o, pivot, colours.support);
    const ColourNumber back = surface.backColour();
    // Twenty gaps of 20 units, one at each twentieth of the wire, the last one at the pivot
    // itself.
    for (int k = 1; k <= 20; ++k) {
        const double y = (frame.originY - L * k / 20.0) / s;
        surface.line(QPointF(o.x(), y - 10), QPointF(o.x(), y + 10), back);
    }
    // Ceiling and its hatching.
    surface.line(QPointF(o.x() - 400, pivotY), QPointF(o.x() + 400, pivotY), colours.support);
    // Six strokes of 100 by 100 rising to the right, 160 units apart across the 800-unit ceiling.
    for (int k = 0; k <= 5; ++k)
        surface.line(QPointF(o.x() - 400 + 160 * k, pivotY),
                     QPointF(o.x() - 300 + 160 * k, pivotY - 100), colours.support);

    labelledCross(surface, o, colours.label, colours.label, QStringLiteral("Go"));
    surface.line(pivot, bob, colours.wire);
    labelledCross(surface, bob, colours.bob, colours.label, QStringLiteral("0"));
    surface.circle(bob, 100, colours.wire);

    // The arc always runs between the vertical and the wire: counter-clockwise
    // from the smaller angle, and no arc (rather than a full turn) at 0.
    const double arcRadius = L / (4 * s);
    // Example: an angle of 0.3 rad draws from 4.712 to 5.012 rad. A negative angle swaps the ends,
    // so the start stays the smaller value.
    if (angle != 0)
        surface.circle(pivot, arcRadius, colours.label, std::min(kDownwards, kDownwards + angle),
                       std::max(kDownwards, kDownwards + angle));
    // The value sits 20 units right of the vertical and a quarter of the wire below the pivot, the
    // same point drawPendulumFigure uses to erase it.
    surface.setCurrentPosition(QPointF(o.x() + 20, pivotY + arcRadius));
    surface.setForeColour(colours.label);
    const double degrees = angle * 180 / kDrawingPi;
    surface.print(formatNumber(degrees, QStringLiteral("##0.0"), decimalComma) +
                  QStringLiteral(" °"));
}

void drawPendulumGravity(const Session& s, Surface& surface)
{
    // With this scale, g = 9.81 N/kg gives an arrow 800 units long.
    drawGravitySymbol(surface, s.frame, s.params.gravity, kSetUpGravityScale, QStringLiteral("g"),
                      s.colours.field);
}

void drawPendulumFigure(const Session& s, Surface& surface, std::optional<double> erasedAngle)
{
    const WorldFrame& f = s.frame;
    const double scale = f.metresPerUnit;
    if (!(scale > 0)) return;
    const double wire = effectiveWireLength(s.pendulum);
    if (erasedAngle) {
        // The label sits a quarter of the wire below the pivot.
        surface.setFont(labelFont());
        surface.setCurrentPosition(
            QPointF(f.originX / scale + 20, (f.originY - 0.75 * wire) / scale));
        surface.setForeColour(surface.backColour());
        surface.print(formatNumber(radiansToDegrees(*erasedAngle), QStringLiteral("##0.0 °"),
                                   s.decimalComma));
    }
    PendulumColours colours;
    colours.support = static_cast<ColourNumber>(s.forceList.nextColour);
    // The crosses' labels, the arc and the angle take the colour chosen for the first text
    // annotation.
    colours.label = s.annotations.texts.items[0].colourChoice;
    colours.wire = s.colours.velocity;
    colours.bob = s.colours.trajectory;
    drawPendulumScene(surface, f, wire, s.pendulum.initialAngle, colours, s.decimalComma);
}

}  // namespace vortilo
