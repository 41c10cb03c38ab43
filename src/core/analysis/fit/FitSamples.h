#pragma once

#include "analysis/MeasureState.h"
#include "analysis/fit/CurveModel.h"
#include "analysis/fit/GraphModels.h"
#include <vector>

namespace vortilo {

struct Session;
struct VidContents;

// The points a time graph of `quantity` shows, at the times it shows them:
// the measured points of a comparison whose model was run, else the stored
// points (point i at i·dt).
std::vector<Sample> graphSamples(const Session& session, GraphQuantity quantity);

// The same for every modelled graph: téta(t) in degrees, the points the
// pendulum's angles are kept for.
std::vector<Sample> modelledSamples(const Session& session, ModelledQuantity quantity);
GraphQuantity graphQuantityOf(ModelledQuantity quantity);

// A video measurement as the hand-over gives it: point 1 of every pointed
// image, metres from its place on the first one, y up; image k at k·dt; the
// velocities by the hand-over's finite differences.
std::vector<Sample> measurementSamples(const VidContents& contents, GraphQuantity quantity);

// "m" for positions, "m/s" for velocities.
QString quantityUnit(GraphQuantity quantity);
// "x", "y", "vx", "vy".
QString quantitySymbol(GraphQuantity quantity);

}  // namespace vortilo
