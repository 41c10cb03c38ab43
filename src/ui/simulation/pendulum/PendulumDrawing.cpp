/*
 * Draws the pendulum set-up: its g arrow, and the figure built from the session's wire length and
 * start angle. A previous angle label can first be printed over in the background colour. Then the
 * support, wire, label and bob colours are taken from the session and handed to drawPendulumScene.
 */
#include "ui/simulation/pendulum/PendulumDrawing.h"

#include "render/Surface.h"
#include "render/scene/FieldSymbols.h"
#include "render/scene/PendulumDrawing.h"
#include "render/scene/VectorDrawing.h"
#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include "simulation/Pendulum.h"

namespace vortilo {

namespace {

// The set-up's g arrow is 4000 units long for 5 x 9.81 N/kg.
constexpr double kSetUpGravityScale = 5 * 9.81 / 4000;

}  // namespace

void drawPendulumGravity(Surface& surface, const Session& s)
{
    drawGravitySymbol(surface, s.frame, s.params.gravity, kSetUpGravityScale, QStringLiteral("g"),
                      s.colours.field);
}

void drawPendulumFigure(Surface& surface, const Session& s, std::optional<double> erasedAngle)
{
    const WorldFrame& f = s.frame;
    const double scale = f.metresPerUnit;
    // Positions are divided by the scale, so a zero, negative or NaN scale draws nothing.
    if (!(scale > 0)) return;
    const double wire = effectiveWireLength(s.pendulum);
    if (erasedAngle) {
        // The label sits a quarter of the wire below the pivot.
        surface.setFont(labelFont());
        // Metres become canvas units by dividing by the scale; the label starts 20 units to the
        // right of O.
        surface.setCurrentPosition(QPointF(f.originX / scale + 20, (f.originY - 0.75 * wire) / scale));
        // Printing in the background colour covers the earlier label at the same place.
        surface.setForeColour(surface.backColour());
        surface.print(formatNumber(radiansToDegrees(*erasedAngle), QStringLiteral("##0.0 °"),
                                   s.decimalComma));
    }
    PendulumColours colours;
    colours.support = static_cast<ColourNumber>(s.forceList.nextColour);
    // The label colour is the colour choice of the first annotation text.
    colours.label = s.annotations.texts.items[0].colourChoice;
    colours.wire = s.colours.velocity;
    colours.bob = s.colours.trajectory;
    // The start angle comes from the session, not from erasedAngle.
    drawPendulumScene(surface, f, wire, s.pendulum.initialAngle, colours, s.decimalComma);
}

}  // namespace vortilo
