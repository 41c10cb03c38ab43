#pragma once

#include "render/Surface.h"

namespace vortilo {

// The marker of trajectory point i at (X, Y) in a time-graph window, sizes in
// that window's own units. Style 2 joins each point to the window's current
// point; styles 4, 5 and 7 mark only every tenth point.
void plotGraphMarker(Surface& window, QPointF at, int i, int markerStyle, ColourNumber colour);

}  // namespace vortilo
