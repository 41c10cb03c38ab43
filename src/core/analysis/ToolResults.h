#pragma once

#include "analysis/MeasureState.h"

namespace vortilo {

struct TrajectoryStore;

// The trajectory point nearest to (px, py), canvas units: the smallest squared
// distance over points 1..pointCount, a later point winning a tie. 0 when the
// store is empty or the scale is not positive. One plain pass over the arrays:
// a click on a million points must answer at once.
int nearestTrajectoryPoint(const TrajectoryStore& trajectory, double metresPerUnit, double px,
                           double py);

// The largest component a vector tool has to show: vx(0) to begin with (what
// the arrays hold before point 1), then |vx(i)| and |vy(i)| of points 1..N, or
// of ax, ay for the acceleration.
enum class ToolQuantity { Velocity, Acceleration };
double largestComponent(const TrajectoryStore& trajectory, ToolQuantity quantity);

// The scale (units of the quantity per canvas unit) doubled or halved until
// `largest` is drawn between 1 and 5 cm. A largest component of 0, or a
// scale that is not a positive number, leaves the scale as it is: halving
// would never end there.
double fittedToolScale(double largest, double scale);

// Appends to a tool list; a full list throws AppError(IndexOutOfRange) and
// keeps what it held.
void recordToolPoint(std::vector<int>& list, int index);
void recordDistanceMark(std::vector<DistanceMark>& marks, DistanceMark mark);

// "Effacer outils" and a new scene: every list emptied.
void clearToolLists(ToolLists& lists);

}  // namespace vortilo
