/*
 * Works over the trajectory store: picks the point nearest a click, sizes the velocity and
 * acceleration arrows, and appends to or empties the bounded tool lists. Each read covers points
 * 1..pointCount, with the count clamped to the arrays' capacity.
 */
#include "analysis/ToolResults.h"

#include "frame/WorldFrame.h"
#include "shell/AppError.h"
#include "simulation/TrajectoryStore.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

int storedCount(const TrajectoryStore& t)
{
    return std::max(0, std::min(t.pointCount, t.capacity()));
}

}  // namespace

int nearestTrajectoryPoint(const TrajectoryStore& t, double s, double px, double py)
{
    const int n = storedCount(t);
    if (n == 0 || !(s > 0)) return 0;
    // Compared in metres: the same order as the squared canvas distances
    // (all scaled by s^2) without a division per point.
    const double mx = px * s;
    const double my = py * s;
    const double* x = t.x.data();
    const double* y = t.y.data();
    int best = 1;
    // Any finite distance beats infinity. If every distance is NaN, point 1 is kept.
    double bestDistance = INFINITY;
    for (int i = 1; i <= n; ++i) {
        const double dx = x[i] - mx;
        const double dy = y[i] - my;
        const double d = dx * dx + dy * dy;
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

double largestComponent(const TrajectoryStore& t, ToolQuantity quantity)
{
    const bool velocity = quantity == ToolQuantity::Velocity;
    const std::vector<double>& cx = velocity ? t.vx : t.ax;
    const std::vector<double>& cy = velocity ? t.vy : t.ay;
    if (cx.empty()) return 0;
    // Starts from the signed vx(0) or ax(0), not its magnitude.
    double a = cx[0];
    const int n = storedCount(t);
    for (int i = 1; i <= n; ++i)
        a = std::max({a, std::abs(cx[std::size_t(i)]), std::abs(cy[std::size_t(i)])});
    return a;
}

double fittedToolScale(double largest, double scale)
{
    if (!(largest > 0) || !std::isfinite(largest) || !(scale > 0) || !std::isfinite(scale))
        return scale;
    double fitted = scale;
    while (largest > 5 * kUnitsPerCentimetre * fitted) fitted *= 2;
    while (largest < kUnitsPerCentimetre * fitted) fitted /= 2;
    // A component too small or too large for a double scale keeps the old one.
    return fitted > 0 && std::isfinite(fitted) ? fitted : scale;
}

void recordToolPoint(std::vector<int>& list, int index)
{
    // The throw comes before push_back, so a full list stays unchanged.
    if (int(list.size()) >= ToolLists::kPointCapacity) throw AppError(errors::IndexOutOfRange);
    list.push_back(index);
}

void recordDistanceMark(std::vector<DistanceMark>& marks, DistanceMark mark)
{
    if (int(marks.size()) >= ToolLists::kMarkCapacity) throw AppError(errors::IndexOutOfRange);
    marks.push_back(mark);
}

void clearToolLists(ToolLists& lists) { lists = ToolLists{}; }

}  // namespace vortilo
