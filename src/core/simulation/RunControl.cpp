/*
 * Small run-control helpers: impulse speed factors, the "Arrêt pour" limits with their directions,
 * and counting trajectory points.
 */
#include "simulation/RunControl.h"

#include "frame/WorldFrame.h"
#include "simulation/RunState.h"
#include "simulation/TrajectoryStore.h"

namespace vortilo {

double impulseFactor(int option)
{
    static constexpr double factors[] = {1.0, 1.02, 1.1, 0.98, 0.9};
    return (option >= 0 && option < 5) ? factors[option] : 1.0;
}

void setXStop(RunState& run, double limit)
{
    run.xStop = limit;
    // The direction is fixed here: a limit of -0.5 acts when X reaches -0.5 or less.
    run.xStopBelow = limit <= 0;
}

void setYStop(RunState& run, double limit)
{
    run.yStop = limit;
    run.yStopBelow = limit <= 0;
}

void resetStopLimits(RunState& run, const WorldFrame& frame)
{
    // Borders converted to metres relative to O, the y one flipped so Y points up; the directions
    // stay.
    run.xStop = frame.areaRight * frame.metresPerUnit - frame.originX;
    run.yStop = frame.originY - frame.areaTop * frame.metresPerUnit;
}

int pointsSoFar(const RunState& run, const TrajectoryStore& trajectory)
{
    return run.running ? run.pointIndex : trajectory.pointCount;
}

void reinitialiseTrajectory(TrajectoryStore& trajectory) { trajectory.pointCount = 0; }

}  // namespace vortilo
