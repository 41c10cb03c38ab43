#pragma once

#include <vector>

namespace vortilo {

// Points 1..pointCount of the last run or acquisition; point i at time i*dt.
// Index 0 is never written by a run.
struct TrajectoryStore {
    std::vector<double> x, y;    // m from the canvas top-left, y down
    std::vector<double> vx, vy;  // m/s, y up
    std::vector<double> ax, ay;  // m/s^2, y up
    int pointCount = 0;
    bool measured = false;  // filled by an acquisition rather than a run

    // Recreates the arrays, all zero, for indexes 0..n.
    void resize(int n)
    {
        for (auto* a : {&x, &y, &vx, &vy, &ax, &ay})
            a->assign(static_cast<std::size_t>(n) + 1, 0.0);
        pointCount = 0;
    }
    int capacity() const { return x.empty() ? 0 : static_cast<int>(x.size()) - 1; }
};

}  // namespace vortilo
