#pragma once

#include <vector>

namespace vortilo {

struct PendulumState {
    double wireLength = 0;        // m (1 used when 0)
    double lastWireLength = 0;    // m
    double initialAngle = 0;      // rad, counter-clockwise from the downward vertical
    double lastInitialAngle = 0;  // rad
    int drawingSetting = 5;
    std::vector<double> angleStore;  // rad, indexes 0..8000
};

}  // namespace vortilo
