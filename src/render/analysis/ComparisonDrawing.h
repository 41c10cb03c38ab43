#pragma once

#include "analysis/MeasureState.h"
#include "render/Surface.h"

namespace vortilo {

struct Session;

// The measured points a model is compared with: rings in their own colour,
// so that the model's markers (in the trajectory colour) stay readable over
// them.
inline constexpr ColourNumber kReferenceColour = rgbColour(255, 0, 255);
inline constexpr double kReferenceRing = 60;         // canvas units
inline constexpr double kReferenceGraphRing = 0.15;  // graph units

// On the canvas, when a comparison is on.
void drawReferenceSeries(const Session& session, Surface& surface);

// On a time-graph window of `quantity`: point k at (t·timeUnits,
// value·valueUnits), the window's scale.
void drawReferenceGraph(const Session& session, Surface& graph, GraphQuantity quantity,
                        double timeUnits, double valueUnits);

}  // namespace vortilo
