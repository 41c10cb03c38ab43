#pragma once

#include "frame/WorldFrame.h"
#include "render/Surface.h"
#include <optional>

namespace vortilo {

struct Session;

// Colours of the pendulum scene.
struct PendulumColours {
    ColourNumber support = 0;  // vertical and ceiling: the first force colour
    ColourNumber label = 0;    // crosses' texts and the angle: text slot 0
    ColourNumber wire = 0;     // wire and bob circle: velocity colour
    ColourNumber bob = 0;      // bob cross: trajectory colour
};

// The simple pendulum at its start: the dashed vertical from the origin (the
// lowest point of the bob's path) to the pivot, the hatched ceiling, "Go" at
// the origin, the wire to the bob at angle `angle` (rad), the bob, and the
// angle's arc with its value in degrees. Wire length in metres.
void drawPendulumScene(Surface& surface, const WorldFrame& frame, double wireLength, double angle,
                       const PendulumColours& colours, bool decimalComma);

// The g arrow of the pendulum set-up: down from the middle of the drawing
// area's top (500 units below it), 4000.g/(5 x 9.81) units long, in the field
// colour, labelled "g" with its vector mark; drawn thick when zoomed.
void drawPendulumGravity(const Session& session, Surface& surface);

// The pendulum figure for the wire length and start angle of the session:
// the dashed vertical from O to the pivot, the hatched support, the cross
// "Go" at O, the wire, the cross "0" and the circle at the bob's start, the
// angle arc at the pivot and the angle in degrees ("##0.0 °").
// erasedAngle: an angle label drawn before at the same place, printed again
// in the background colour first (radians).
void drawPendulumFigure(const Session& session, Surface& surface,
                        std::optional<double> erasedAngle = std::nullopt);

}  // namespace vortilo
