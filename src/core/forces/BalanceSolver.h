#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include <optional>

namespace vortilo {

// S: the sum of the forces of the list.
VectorComponents forceSum(const ForceList& list);

// The two forces along the directions angle1 and angle2 (degrees from Ox)
// that balance the sum S: X1 + X2 = -S. coefficient1 and coefficient2 are
// their signed magnitudes along (cos angle, sin angle): negative when the
// force acts opposite to the typed direction.
struct TwoUnknowns {
    VectorComponents first, second;
    double coefficient1 = 0, coefficient2 = 0;
};

// True when the two directions are the same line (equal or opposite, to
// within 1e-9 degree): no pair of forces along them balances a sum that is
// not along that line, and any pair does when it is.
bool parallelDirections(double angle1, double angle2);

// nullopt for parallel directions.
std::optional<TwoUnknowns> solveTwoUnknowns(VectorComponents sum, double angle1, double angle2);

// The balance state recomputed from the list: S always, X1 and X2 when the
// two-unknowns mode is on and the directions are not parallel (zero
// otherwise).
void refreshBalance(ForceBalance& balance, const ForceList& list);

}  // namespace vortilo
