#pragma once

#include "acquisition/MeasuredPoints.h"
#include "simulation/TrajectoryStore.h"
#include <vector>

namespace vortilo {

// A measured position relative to the reference of the hand-over, picture
// metres, y downwards as on the picture.
struct RelativePosition {
    double x = 0, y = 0;
};

// Images 0..count-1 of one point, minus the reference.
std::vector<RelativePosition> relativePositions(const MeasuredPoints& points, PointChoice which,
                                                int count, double referenceX, double referenceY);

// "&Retour": the positions become points 1..m of the trajectory (m =
// positions.size(), pointCount := m), with velocities and accelerations by
// finite differences of step dt. Central differences inside; index 1 takes
// the forward difference and index m the backward one, so every handed-over
// point has a velocity. Index 0 keeps the forward difference from the origin
// state (0, 0), as the trajectory files have it. The y components change sign:
// the main window's y axis points up. The store grows when it is too small.
void handOverPositions(TrajectoryStore& trajectory, const std::vector<RelativePosition>& positions,
                       double dt);

}  // namespace vortilo
