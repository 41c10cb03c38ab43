#pragma once

#include "analysis/Energies.h"

namespace vortilo {

struct Session;

// The scale of the energy window's bar chart, from every stored point with
// the potential-energy offset always added.
struct EnergyChartScale {
    double kineticMax = 0;        // Ecmax, J: the largest Ec
    double potentialExtreme = 0;  // Epx, J: the Ep of largest magnitude
    double energyMax = 0;         // Emax, J: the largest |Em|, at least Ecmax and |Epx|
    double zero = 0;              // z: raised to 10·|Epx| when |Epx| exceeds the other energies
    int step = 1;                 // k: one point in k is drawn
    PointEnergies last;           // the energies of point N
};

// k from N: N/20 rounded down, then 3..5 -> 5, 6..14 -> 10, above 15 -> 20,
// below 1 -> 1 (so 15 stays 15).
int energyStep(int pointCount);

// Scans points 1..N. Energies that are not finite make the scale infinite or
// NaN; the caller checks energyMax before dividing by it.
EnergyChartScale energyChartScale(const Session& session);

// Height of energy e on the chart: (10·e + z)/Emax.
inline double energyHeight(const EnergyChartScale& scale, double e)
{
    return (10 * e + scale.zero) / scale.energyMax;
}

// x of point i: 10·(i − 1)/(N − 1), 0 for a single point.
double energyChartX(int i, int pointCount);

}  // namespace vortilo
