#include "analysis/GraphAxes.h"

#include "shell/Session.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {
// Far more than any finite double needs (10^±308, denormals included); only
// a guard should the arithmetic ever fail to converge.
constexpr int kMaxDecades = 400;
}  // namespace

GraphAxis::GraphAxis(int e, int s)
    : exponent(e), step(s), unitsPerValue_(std::pow(10.0, e + 1) / s),
      valuePerUnit_(s / std::pow(10.0, e + 1))
{}

int axisStep(double scaled)
{
    if (scaled <= 2) return 2;
    if (scaled <= 5) return 5;
    return 10;
}

std::optional<GraphAxis> timeAxis(int pointCount, double dt)
{
    float t = static_cast<float>(pointCount * dt);
    if (!(t > 0) || !std::isfinite(t)) return std::nullopt;
    int exponent = 0;
    for (int n = 0; std::floor(t) < 1 && n < kMaxDecades; ++n) {
        t *= 10;
        ++exponent;
    }
    for (int n = 0; std::floor(t) > 10 && n < kMaxDecades; ++n) {
        t /= 10;
        --exponent;
    }
    // The step follows the scaled duration itself, not its integer part: 2.5 s
    // on an axis of 2 s would put the end of the curve outside the window.
    return GraphAxis(exponent, axisStep(t));
}

std::optional<GraphAxis> valueAxis(double q)
{
    if (!(q > 0) || !std::isfinite(q)) return std::nullopt;
    int exponent = 0;
    for (int n = 0; q < 1 && n < kMaxDecades; ++n) {
        q *= 10;
        ++exponent;
    }
    for (int n = 0; q > 10 && n < kMaxDecades; ++n) {
        q /= 10;
        --exponent;
    }
    return GraphAxis(exponent, axisStep(q));
}

double graphValue(const Session& s, GraphQuantity quantity, int i)
{
    const TrajectoryStore& t = s.trajectory;
    const auto k = static_cast<std::size_t>(i);
    switch (quantity) {
    case GraphQuantity::X: return s.frame.shownX(t.x[k]);
    case GraphQuantity::Y: return s.frame.shownY(t.y[k]);
    case GraphQuantity::Vx: return t.vx[k];
    case GraphQuantity::Vy: return t.vy[k];
    case GraphQuantity::None: break;
    }
    return 0;
}

double largestMagnitude(const Session& s, GraphQuantity quantity, int count)
{
    count = std::min(count, s.trajectory.capacity());
    double largest = 0, smallest = 0;
    for (int i = 1; i <= count; ++i) {
        const double v = graphValue(s, quantity, i);
        if (!std::isfinite(v)) return std::numeric_limits<double>::infinity();
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    return std::max(std::abs(largest), std::abs(smallest));
}

}  // namespace vortilo
