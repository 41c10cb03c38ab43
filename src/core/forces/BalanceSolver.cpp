#include "forces/BalanceSolver.h"

#include "forces/VectorGeometry.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

VectorComponents forceSum(const ForceList& list)
{
    VectorComponents s;
    const int n = std::clamp(list.count, 0, ForceList::kMaxForces);
    for (int i = 1; i <= n; ++i) {
        s.x += list.fx[static_cast<std::size_t>(i)];
        s.y += list.fy[static_cast<std::size_t>(i)];
    }
    return s;
}

bool parallelDirections(double angle1, double angle2)
{
    const double d = std::fmod(std::abs(angle2 - angle1), 180.0);
    return !std::isfinite(d) || d < 1e-9 || 180.0 - d < 1e-9;
}

std::optional<TwoUnknowns> solveTwoUnknowns(VectorComponents sum, double angle1, double angle2)
{
    if (parallelDirections(angle1, angle2))
        return std::nullopt;
    // R = -S = a1 u(C) + a2 u(B), by the sine rule on the directions.
    const double toRad = kAnglePi / 180;
    const double r = std::hypot(sum.x, sum.y);
    const double phi = angleOf(-sum.x, -sum.y);
    const double c = angle1, b = angle2;
    const double d = std::sin((b - c) * toRad);
    TwoUnknowns out;
    out.coefficient1 = r * std::sin((b - phi) * toRad) / d;
    out.coefficient2 = r * std::sin((phi - c) * toRad) / d;
    out.first = {out.coefficient1 * std::cos(c * toRad), out.coefficient1 * std::sin(c * toRad)};
    out.second = {out.coefficient2 * std::cos(b * toRad), out.coefficient2 * std::sin(b * toRad)};
    return out;
}

void refreshBalance(ForceBalance& balance, const ForceList& list)
{
    const VectorComponents s = forceSum(list);
    balance.sumX = s.x;
    balance.sumY = s.y;
    balance.unknown1X = balance.unknown1Y = balance.unknown2X = balance.unknown2Y = 0;
    if (!balance.showTwoUnknowns)
        return;
    if (const auto x = solveTwoUnknowns(s, balance.direction1, balance.direction2)) {
        balance.unknown1X = x->first.x;
        balance.unknown1Y = x->first.y;
        balance.unknown2X = x->second.x;
        balance.unknown2Y = x->second.y;
    }
}

}  // namespace vortilo
