#pragma once

#include "shell/Session.h"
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

// A parabola across the drawing area from an origin at canvas (1200, 6800),
// points at even steps of x.
inline void fillParabolaAcrossTheArea(Session& s, int points)
{
    const double u = s.frame.metresPerUnit;
    s.frame.originX = 1200 * u;
    s.frame.originY = 6800 * u;
    s.params.maxPoints = points;
    TrajectoryStore& t = s.trajectory;
    t.resize(points);
    for (int i = 1; i <= points; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double f = double(i) / points;
        t.x[k] = (1200 + 10000 * f) * u;
        t.y[k] = (6800 - 22000 * f * (1 - f)) * u;
        t.vx[k] = 3;
        t.vy[k] = 4 - 9.81 * f;
    }
    t.pointCount = points;
}

}  // namespace vortilo::bench
