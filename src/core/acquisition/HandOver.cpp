#include "acquisition/HandOver.h"

namespace vortilo {

namespace {

// d[j] from the values v[0..m]: central inside, forward at 0 and 1, backward
// at m. Two points give only the end differences; one point nothing.
void differentiate(const std::vector<double>& v, std::vector<double>& d, int m, double dt)
{
    auto at = [&](int j) { return v[std::size_t(j)]; };
    auto out = [&](int j) -> double& { return d[std::size_t(j)]; };
    out(0) = (at(1) - at(0)) / dt;
    if (m < 2) return;
    out(1) = (at(2) - at(1)) / dt;
    for (int j = 2; j < m; ++j) out(j) = (at(j + 1) - at(j - 1)) / (2 * dt);
    out(m) = (at(m) - at(m - 1)) / dt;
}

}  // namespace

std::vector<RelativePosition> relativePositions(const MeasuredPoints& points, PointChoice which,
                                                int count, double referenceX, double referenceY)
{
    std::vector<RelativePosition> out;
    out.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out.push_back({points.x(i, which) - referenceX, points.y(i, which) - referenceY});
    return out;
}

void handOverPositions(TrajectoryStore& t, const std::vector<RelativePosition>& positions,
                       double dt)
{
    const int m = int(positions.size());
    if (t.capacity() < m) t.resize(m);
    for (int i = 0; i < m; ++i) {
        t.x[std::size_t(i) + 1] = positions[std::size_t(i)].x;
        t.y[std::size_t(i) + 1] = positions[std::size_t(i)].y;
    }
    t.pointCount = m;
    t.measured = true;
    if (m < 1 || dt <= 0) return;
    // The picture's y points down, the main window's up.
    std::vector<double> yUp(t.y.size());
    for (std::size_t i = 0; i < yUp.size(); ++i) yUp[i] = -t.y[i];
    differentiate(t.x, t.vx, m, dt);
    differentiate(yUp, t.vy, m, dt);
    differentiate(t.vx, t.ax, m, dt);
    differentiate(t.vy, t.ay, m, dt);
}

}  // namespace vortilo
