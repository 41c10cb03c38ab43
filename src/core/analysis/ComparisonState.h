#pragma once

#include <vector>

namespace vortilo {

// A measured point kept as the reference a model is compared with.
struct ReferencePoint {
    double t = 0;           // s from the first measured point
    double x = 0, y = 0;    // m from the canvas top-left, y down (as TrajectoryStore)
    double vx = 0, vy = 0;  // m/s, y up, as the hand-over estimated them
    double ax = 0, ay = 0;  // m/s^2, y up
};

// "Comparer à la mesure": the measured trajectory kept aside while runs of a
// model, started from its first point, fill TrajectoryStore. Not saved in the
// scene files: it is rebuilt from the measurement in a few clicks, and the
// files stay the ones every version reads.
struct ComparisonState {
    bool active = false;
    std::vector<ReferencePoint> reference;
    // The model's start, canvas metres (the first measured point).
    double startX = 0, startY = 0;
    // A run made since the comparison began: TrajectoryStore holds the model,
    // started with this velocity (m/s, y up).
    bool modelRun = false;
    double modelVx = 0, modelVy = 0;
    // The store holds a measured trajectory that "Origine" placed (it is no
    // longer flagged `measured`, but no run has replaced it yet).
    bool placedMeasurement = false;
};

}  // namespace vortilo
