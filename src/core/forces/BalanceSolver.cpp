/*
 * Computes the sum S of the listed forces and, in the two-unknowns mode, the two forces along
 * given directions that cancel it. refreshBalance brings these together in ForceBalance. It
 * recomputes S and clears the unknowns each time. It fills them only when the mode is on and
 * solveTwoUnknowns returns a solution.
 */
#include "forces/BalanceSolver.h"

#include "forces/VectorGeometry.h"
#include <cmath>

namespace vortilo {

VectorComponents forceSum(const ForceList& list)
{
    VectorComponents s;
    for (const ForceEntry& f : list.entries()) {
        s.x += f.fx;
        s.y += f.fy;
    }
    return s;
}

bool parallelDirections(double angle1, double angle2)
{
    // The difference is folded into [0, 180): 30 and 210 give 0, so they count as parallel. A NaN
    // or infinite angle makes d non-finite and also counts as parallel, so the solver never
    // divides by an undefined determinant.
    const double d = std::fmod(std::abs(angle2 - angle1), 180.0);
    return !std::isfinite(d) || d < 1e-9 || 180.0 - d < 1e-9;
}

std::optional<TwoUnknowns> solveTwoUnknowns(VectorComponents sum, double angle1, double angle2)
{
    if (parallelDirections(angle1, angle2)) return std::nullopt;
    // R = -S = a1 u(C) + a2 u(B), solved on the unit vectors the program
    // draws (exact zeros along the axes), so X1 + X2 = -S to rounding.
    const VectorComponents u1 = componentsFromPolar(1, angle1);
    const VectorComponents u2 = componentsFromPolar(1, angle2);
    const double rx = -sum.x, ry = -sum.y;
    // Cramer's rule on a1 u1 + a2 u2 = R. Example: angles 0 and 90, S = (3, 4): det 1,
    // coefficient1 -3, coefficient2 -4, first (-3, 0), second (0, -4).
    const double det = u1.x * u2.y - u1.y * u2.x;
    TwoUnknowns out;
    out.coefficient1 = (rx * u2.y - ry * u2.x) / det;
    out.coefficient2 = (u1.x * ry - u1.y * rx) / det;
    out.first = {out.coefficient1 * u1.x, out.coefficient1 * u1.y};
    out.second = {out.coefficient2 * u2.x, out.coefficient2 * u2.y};
    return out;
}

void refreshBalance(ForceBalance& balance, const ForceList& list)
{
    const VectorComponents s = forceSum(list);
    balance.sumX = s.x;
    balance.sumY = s.y;
    // Stale unknowns are cleared first, so a mode turned off or parallel directions leave zeros.
    balance.unknown1X = balance.unknown1Y = balance.unknown2X = balance.unknown2Y = 0;
    if (!balance.showTwoUnknowns) return;
    if (const auto x = solveTwoUnknowns(s, balance.direction1, balance.direction2)) {
        balance.unknown1X = x->first.x;
        balance.unknown1Y = x->first.y;
        balance.unknown2X = x->second.x;
        balance.unknown2Y = x->second.y;
    }
}

}  // namespace vortilo
