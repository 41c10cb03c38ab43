#pragma once

#include "shell/Session.h"

#include <cstddef>

namespace vortilo::testing {

// A session with stored points 1..n on a horizontal line 10 canvas units
// apart, starting at the origin (1000, 4000), drawn with marker style `style`.
inline Session lineOfPoints(int n, int style)
{
    Session s;
    s.runOptions.markerStyle = style;
    s.trajectory.resize(n);
    const double scale = s.frame.metresPerUnit;
    for (int i = 1; i <= n; ++i) {
        s.trajectory.x[std::size_t(i)] = (1000 + 10.0 * i) * scale;
        s.trajectory.y[std::size_t(i)] = 4000 * scale;
    }
    s.trajectory.pointCount = n;
    s.frame.originX = 1000 * scale;
    s.frame.originY = 4000 * scale;
    return s;
}

}  // namespace vortilo::testing
