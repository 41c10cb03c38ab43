#pragma once

#include "render/Surface.h"

namespace vortilo {

// The axes of a time-graph window in its own units, in white: the value axis
// from -10 to 10 and the time axis from -0.5 to 10, a tick every unit, a
// longer tick at 1 on each, arrow heads, "t(s)" under the time axis and the
// quantity's name ("x(m)", "téta(°)"...) above the value axis.
void drawGraphAxes(Surface& surface, const QString& name);

// The small cross of the téta window's pointer: 0.2 across, 0.5 up and down.
void drawPointerCross(Surface& surface, QPointF at, ColourNumber colour);

}  // namespace vortilo
