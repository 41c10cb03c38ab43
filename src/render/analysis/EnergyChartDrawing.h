#pragma once

#include "analysis/EnergyChart.h"
#include "render/Surface.h"

namespace vortilo {

// The energy window's bar chart, on a surface whose user scale runs from
// (-1, 13) to (11, -1): cleared, a black zero line from x = 0 to 10, then for
// points 1, 1 + k, ... the Ec bar (velocityColour), the Ep bar stacked on it
// when positive or beside it when negative (fieldColour) and the Em bar (the
// colour of the first force slot), and the words "Ec", "Ep", "Em" on the left
// at heights 4, 5 and 6. energyMax must not be 0.
void drawEnergyChart(const Session& session, Surface& surface, const EnergyChartScale& scale);

}  // namespace vortilo
