/*
 * Sizes the energy bar chart: energyChartScale scans stored points 1..N through energiesAt, and
 * energyStep thins the points that are drawn.
 */
#include "analysis/EnergyChart.h"

#include "shell/Session.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

int energyStep(int n)
{
    // A k of 15 matches no range and stays 15; 120 points give k = 6, which becomes 10.
    const int k = n / 20;
    if (k < 1) return 1;
    if (k >= 3 && k <= 5) return 5;
    if (k >= 6 && k <= 14) return 10;
    if (k > 15) return 20;
    return k;
}

EnergyChartScale energyChartScale(const Session& s)
{
    EnergyChartScale scale;
    // Points beyond the store's capacity are not scanned.
    const int n = std::min(s.trajectory.pointCount, s.trajectory.capacity());
    double largestEm = 0;
    for (int i = 1; i <= n; ++i) {
        const PointEnergies e = energiesAt(s, i, s.measure.epOffset, OffsetRule::Always);
        scale.kineticMax = std::max(scale.kineticMax, e.kinetic);
        if (std::abs(e.potential) > std::abs(scale.potentialExtreme))
            scale.potentialExtreme = e.potential;
        largestEm = std::max(largestEm, std::abs(e.mechanical));
        scale.last = e;
    }
    scale.energyMax = std::max(largestEm, scale.kineticMax);
    // Mostly negative energies: the zero line goes to the top of the chart.
    if (scale.energyMax < std::abs(scale.potentialExtreme)) {
        scale.energyMax = std::abs(scale.potentialExtreme);
        // Since Ec ≥ 0 keeps |Em| at least Ep for a positive Ep, only a negative Epx reaches here;
        // its bar then has height (−10|Epx| + z)/Emax = 0.
        scale.zero = 10 * std::abs(scale.potentialExtreme);
    }
    scale.step = energyStep(n);
    return scale;
}

// Point 1 lies at 0 and point N at 10.
double energyChartX(int i, int n) { return n > 1 ? 10.0 * (i - 1) / (n - 1) : 0.0; }

}  // namespace vortilo
