#pragma once

#include "frame/WorldFrame.h"
#include "render/Surface.h"

namespace vortilo {

// Colours of the pendulum scene.
struct PendulumColours {
    ColourNumber support = 0;     // vertical and ceiling: the first force colour
    ColourNumber label = 0;       // crosses' texts and the angle: text slot 0
    ColourNumber wire = 0;        // wire and bob circle: velocity colour
    ColourNumber bob = 0;         // bob cross: trajectory colour
};

// The simple pendulum at its start: the dashed vertical from the origin (the
// lowest point of the bob's path) to the pivot, the hatched ceiling, "Go" at
// the origin, the wire to the bob at angle `angle` (rad), the bob, and the
// angle's arc with its value in degrees. Wire length in metres.
void drawPendulumScene(Surface& surface, const WorldFrame& frame, double wireLength,
                       double angle, const PendulumColours& colours, bool decimalComma);

}  // namespace vortilo
