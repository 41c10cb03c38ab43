#pragma once

#include "simulation/TrajectoryStore.h"
#include <cmath>
#include <cstddef>

namespace vortilo::bench {

// A long projectile run with a little drag, one point every 0.1 ms: every
// coordinate needs its 15 digits, as in a computed trajectory. Canvas metres
// from (4, 15).
inline void fillLongRun(TrajectoryStore& t, int points)
{
    t.resize(points);
    for (int i = 1; i <= points; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double time = i * 1e-4;
        const double drag = std::exp(-0.05 * time);
        t.x[k] = 4 + 8 * time * drag;
        t.y[k] = 15 - 10 * time + 4.905 * time * time;
        t.vx[k] = 8 * drag;
        t.vy[k] = 10 - 9.81 * time;
        t.ax[k] = -0.4 * drag;
        t.ay[k] = -9.81;
    }
    t.pointCount = points;
}

}  // namespace vortilo::bench
