#pragma once

#include "analysis/MeasureState.h"
#include <optional>

namespace vortilo {

struct Session;

// The automatic scale of one axis of a time graph: the axis covers
// 10 units, and `step`·10^-exponent of the quantity (2, 5 or 10 times a
// power of ten).
struct GraphAxis {
    GraphAxis(int exponent, int step);

    int exponent = 0;
    int step = 10;
    // Graph units per unit of the quantity (10^(exponent+1)/step) and the
    // quantity per graph unit (shown in Etiquette1, Etiquette2), worked out
    // once: every plotted point uses them.
    double unitsPerValue() const { return unitsPerValue_; }
    double valuePerUnit() const { return valuePerUnit_; }

private:
    double unitsPerValue_;
    double valuePerUnit_;
};

// Time axis for N points of dt seconds: T = N·dt in single precision is
// brought between 1 and 11 by powers of ten (exponent p), its integer part
// staying in 1..10. nullopt when T is not a positive finite number (no
// points): the search has no end there.
std::optional<GraphAxis> timeAxis(int pointCount, double dt);

// Value axis for the largest magnitude Q: Q·10^e is brought into 1..10.
// nullopt when Q is 0 (the graph cannot be drawn) or not finite.
std::optional<GraphAxis> valueAxis(double largest);

// The step of a scaled value: 2 up to 2, 5 up to 5, 10 above.
int axisStep(double scaled);

// The plotted quantity of stored point i: x = X - originX, y = originY - Y
// (metres), vx, vy (m/s).
double graphValue(const Session& session, GraphQuantity quantity, int i);

// The larger of |largest value| and |smallest value| over points 1..count,
// both extremes starting at 0; infinity when a value is not finite.
double largestMagnitude(const Session& session, GraphQuantity quantity, int count);

}  // namespace vortilo
