#pragma once

#include "analysis/Energies.h"

namespace vortilo {

struct Session;

// What the energy bars on the canvas are measured against: the reference
// energy M is drawn a tenth of the drawing area high.

inline constexpr double kZeroEnergyLimit = 1e-9;  // J
// The curve commands and the envelopes need this many points.
inline constexpr int kMinCurvePoints = 30;
// Beyond this many points the point tool's series step and the "Ec"/"Ep"
// labels change.
inline constexpr int kSeriesMinPoints = 30;
inline constexpr int kLabelledPointsBelow = 20;

// Points the curve commands sample: every 5th above 50 points, each otherwise.
inline int curveSamplingStep(int pointCount) { return pointCount > 50 ? 5 : 1; }

// Step of the point tool's series for a shift state (Shift 1, Ctrl 2, Alt 4,
// combined): 5 s - 9, so Ctrl gives every point and Ctrl-Alt every 21st. 0
// when the state asks for no series (s <= 1).
inline int seriesStep(int shiftState) { return shiftState > 1 ? 5 * shiftState - 9 : 0; }

// The point tool's reference: the largest Em over points 1..N (0 to begin
// with), the Ec of that point when it is below 1e-9 in magnitude; with fewer
// than 30 points it grows 5 times, then 2 times, when the Ec or Ep of the
// reference point stands out of it. 0 when nothing can be drawn.
double pointToolReference(const Session& session);

// The curve commands' reference: Em of the first point, taken in magnitude so
// that the bars of a negative Em stand up like the others. 0 when nothing can
// be drawn.
double curveReference(const Session& session);

// Canvas units per joule for a reference M and a drawing area `areaHeight`
// units high: M is drawn a tenth of it.
inline double energyUnit(double areaHeight, double reference)
{
    return areaHeight / (10 * reference);
}

}  // namespace vortilo
