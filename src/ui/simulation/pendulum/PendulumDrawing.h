#pragma once

#include <optional>

namespace vortilo {

class Surface;
struct Session;

// The g arrow of the pendulum set-up: down from the middle of the drawing
// area's top (500 units below it), 4000.g/(5 x 9.81) units long, in the field
// colour, labelled "g" with its vector mark; drawn thick when zoomed.
void drawPendulumGravity(Surface& surface, const Session& session);

// The pendulum figure for the wire length and start angle of the session:
// the dashed vertical from O to the pivot, the hatched support, the cross
// "Go" at O, the wire, the cross "0" and the circle at the bob's start, the
// angle arc at the pivot and the angle in degrees ("##0.0 °").
// erasedAngle: an angle label drawn before at the same place, printed again
// in the background colour first (radians).
void drawPendulumFigure(Surface& surface, const Session& session,
                        std::optional<double> erasedAngle = std::nullopt);

}  // namespace vortilo
