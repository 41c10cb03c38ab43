#pragma once

#include "analysis/ComparisonState.h"
#include "analysis/MeasureState.h"
#include "simulation/TrajectoryStore.h"
#include <optional>
#include <vector>

namespace vortilo {

struct Session;

// A model compared with a measured trajectory. The model is run from the
// first measured point (time 0) with the velocity measured there; its stored
// point i is at time i*dt. The measured points are compared with the model
// at their own times.

// Where and how fast the model starts: canvas metres (y down), m/s (y up).
struct ModelStart {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
};

struct ModelPosition {
    double x = 0, y = 0;  // canvas metres, y down
};

// Root-mean-square distance between the model and the measured points it
// reaches, and how many points that is.
struct Deviation {
    double rms = 0;  // m
    int compared = 0;
};

// Points 1..pointCount of the store as a reference: point k at (k-1)*dt.
std::vector<ReferencePoint> referenceFromStore(const TrajectoryStore& store, double dt);

// The first reference point and the velocity there. The hand-over's velocity
// of that point is a forward difference, the mean over the first interval,
// late by dt/2 (g*dt/2 too slow for a fall), and a difference of two pointed
// positions carries their scatter whole. The start takes the slope at the
// first point of the parabola fitted by least squares to the first seven
// points (fewer when there are fewer): exact for a uniform acceleration, and
// it damps the pointing's scatter. Two points give the forward difference,
// one point no velocity.
ModelStart modelStartFrom(const std::vector<ReferencePoint>& reference);

// The model at time t, between its stored points by cubic Hermite
// interpolation on the positions and velocities (exact for a uniform
// acceleration); nullopt before the start or after the last stored point.
std::optional<ModelPosition> modelPositionAt(const TrajectoryStore& model, double dt,
                                             const ModelStart& start, double t);

// Distance from measured point `point` to the model at its time (m).
std::optional<double> deviationAt(const ReferencePoint& point, const TrajectoryStore& model,
                                  double dt, const ModelStart& start);

// Over the measured points the model reaches.
Deviation rmsDeviation(const std::vector<ReferencePoint>& reference, const TrajectoryStore& model,
                       double dt, const ModelStart& start);

// ---- The session's comparison ----

// The store holds a measurement that can become a reference.
bool canCompare(const Session& session);
// Starts a comparison from the measured trajectory in the store: the
// reference, the model's start and its initial velocity (drawn from the
// first point). Does nothing when canCompare is false.
void beginComparison(Session& session);
// Called once a run has started (RunEngine::start): the run replaces the
// measurement in the store, and under a comparison the model starts from the
// first measured point, at the velocity V0 holds, the origin staying where
// it is. The pendulum keeps its own start.
void startModelRun(Session& session, bool pendulum);
// A comparison whose model has been run (the store holds the model).
bool comparisonShowsModel(const Session& session);
// The start of the last model run.
ModelStart comparedModelStart(const ComparisonState& comparison);
// The deviation of the model in the store; nullopt without a model.
std::optional<Deviation> sessionDeviation(const Session& session);

// One measured point beside the model at its time, in the shown frame
// (metres from the origin, y up): what the values table and the clipboard
// list while a model is compared. The model's cells are NaN past its end.
struct ComparisonRow {
    double t = 0;  // s from the first measured point
    double x = 0, y = 0, vx = 0, vy = 0, ax = 0, ay = 0;
    double modelX = 0, modelY = 0, deviation = 0;
};
std::vector<ComparisonRow> comparisonRows(const Session& session);

// ---- Time graphs ----

// The measured quantity of a reference point, as the graphs show the model's
// (x, y from the origin with y up, vx, vy).
double referenceGraphValue(const Session& session, GraphQuantity quantity,
                           const ReferencePoint& point);
// The larger of |largest| and |smallest| over the reference (0 without one).
double referenceMagnitude(const Session& session, GraphQuantity quantity);
// Time of the last reference point (0 without one).
double referenceDuration(const Session& session);

}  // namespace vortilo
