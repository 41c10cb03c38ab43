/*
 * Reference energies that scale the canvas energy displays, from points 1..N with the offset added
 * only where a point is not at rest.
 */
#include "analysis/EnergyCurves.h"

#include "shell/Session.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

int storedCount(const Session& s)
{
    const TrajectoryStore& t = s.trajectory;
    // Clamped to 0..capacity, so a negative or oversized count scans nothing beyond the store.
    return std::max(0, std::min(t.pointCount, t.capacity()));
}

PointEnergies canvasEnergies(const Session& s, int i)
{
    return energiesAt(s, i, s.measure.epOffset, OffsetRule::WhenNotAtRest);
}

}  // namespace

double pointToolReference(const Session& s)
{
    const int n = storedCount(s);
    if (n == 0) return 0;
    double m = 0;
    int point = 1;
    for (int i = 1; i <= n; ++i) {
        const double em = canvasEnergies(s, i).mechanical;
        if (em > m) {
            m = em;
            point = i;
        }
    }
    const PointEnergies e = canvasEnergies(s, point);
    // When the largest Em is near zero, Ec of its point becomes the reference; that point is 1
    // when no Em is positive.
    if (std::abs(m) < kZeroEnergyLimit) m = e.kinetic;
    if (m == 0 || !std::isfinite(m)) return 0;
    if (n < kSeriesMinPoints) {
        const auto standsOut = [&](double factor) {
            return std::abs(e.kinetic) > factor * m || std::abs(e.potential) > factor * m;
        };
        // The factors compound: an Ec of 11·m first gives ×5, then exceeds 2·5m, so m ends ×10.
        if (standsOut(5)) m *= 5;
        if (standsOut(2)) m *= 2;
    }
    return m;
}

double curveReference(const Session& s)
{
    if (storedCount(s) == 0) return 0;
    const double m = std::abs(canvasEnergies(s, 1).mechanical);
    return std::isfinite(m) ? m : 0;
}

}  // namespace vortilo
