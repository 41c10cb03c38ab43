#pragma once

#include "acquisition/HandOver.h"
#include <vector>

namespace vortilo {

struct Session;
struct VidContents;

// Point 1 of every pointed image of a video measurement, from its place on
// the first one (picture metres, y down).
std::vector<RelativePosition> firstPointPositions(const VidContents& contents);

// What the window does after "Retour" with the first point, "Origine" on the
// first measured point and "Comparer à la mesure", for the command line and
// the checks: the measurement becomes the comparison's reference, taken at
// dt; the origin is placed so that the points lie in the middle of the
// drawing area, the scale enlarged when they would not fit in it.
void compareWithMeasurement(Session& session, const std::vector<RelativePosition>& positions,
                            double dt);

}  // namespace vortilo
