#pragma once

namespace vortilo {

struct RunState;
struct TrajectoryStore;
struct WorldFrame;

// Speed factor of the impulse option 0 "Non", 1 "Poussée faible", 2 "Poussée
// forte", 3 "Freinage faible", 4 "Freinage fort"; 1 for any other option.
double impulseFactor(int option);

// "Arrêt pour" x or y: the limit in metres relative to O (Y up). A limit of 0
// or below acts when the mobile goes below it, a positive one when it goes above.
void setXStop(RunState& run, double limit);
void setYStop(RunState& run, double limit);

// Moves both limits back to the right and top borders of the drawing area,
// keeping their directions (resetScene, a redraw at normal size, a release on
// the canvas while an origin exists).
void resetStopLimits(RunState& run, const WorldFrame& frame);

// The points of the trajectory drawn so far. A run sets pointCount only when
// it pauses or ends; until then its own index counts the points it stored.
int pointsSoFar(const RunState& run, const TrajectoryStore& trajectory);

// "Réinitialiser": the trajectory is forgotten, the scene stays.
void reinitialiseTrajectory(TrajectoryStore& trajectory);

}  // namespace vortilo
