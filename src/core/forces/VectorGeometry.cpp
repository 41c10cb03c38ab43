/*
 * Converts between vectors drawn on the canvas and physical components. A drawn vector becomes
 * components through a per-canvas-unit scale with y flipped, and a typed magnitude and angle
 * become components with exact zeros on the axes. Length tests use 390 canvas units per
 * centimetre, and the scale of a lone vector is stepped by factors of 5 so that its larger
 * component is drawn between 1 and 5 cm.
 */
#include "forces/VectorGeometry.h"

#include <cmath>

namespace vortilo {

double angleOf(double x, double y)
{
    // A vertical vector is handled here so that y / x is never a division by zero.
    if (x == 0) return y > 0 ? 90.0 : -90.0;
    const double a = std::atan(y / x) * 180.0 / kAnglePi;
    if (x > 0) return a;
    // atan covers only -90 to 90, so a negative x needs 180 added or taken away. For example, (-1,
    // 1) gives -45 + 180 = 135, and (-1, 0) gives -180.
    return y > 0 ? 180.0 + a : a - 180.0;
}

namespace {
// 39 canvas units make a tenth of a centimetre and 390 make one centimetre, as in
// kUnitsPerCentimetre.
constexpr double kTenthOfCentimetre = 39.0;
constexpr double kCentimetre = 390.0;
}  // namespace

VectorComponents componentsFromDrag(QPointF tail, QPointF tip, double scale)
{
    // The y difference is reversed because canvas y grows downwards while physical y points up.
    return {scale * (tip.x() - tail.x()), scale * (tail.y() - tip.y())};
}

bool tooShortToKeep(VectorComponents v, double scale)
{
    const double limit = kTenthOfCentimetre * scale;
    // A vector is dropped only when both components are within the limit; one long component keeps
    // it.
    return std::abs(v.x) <= limit && std::abs(v.y) <= limit;
}

VectorComponents componentsFromPolar(double magnitude, double angleDegrees)
{
    const double a = angleDegrees * kAnglePi / 180.0;
    VectorComponents v{magnitude * std::cos(a), magnitude * std::sin(a)};
    // Without these, the cosine or sine of an approximate axis angle would leave a tiny non-zero
    // component.
    if (angleDegrees == 0 || angleDegrees == 180 || angleDegrees == -180) v.y = 0;
    if (angleDegrees == 90 || angleDegrees == -90 || angleDegrees == 270) v.x = 0;
    return v;
}

double rescaledVectorScale(VectorComponents v, double scale)
{
    // The larger absolute component decides, and a tie takes y.
    const double c = std::abs(std::abs(v.x) > std::abs(v.y) ? v.x : v.y);
    // A zero or non-finite component, or a broken scale, would loop for ever.
    if (c == 0 || !std::isfinite(c) || !(scale > 0) || !std::isfinite(scale)) return scale;
    // For example, c = 100 N with scale 1/390: 100 > 5 gives 5/390, 100 > 25 gives 25/390, and 100
    // > 125 is false. 100 is not below 25 either, so the result is 25/390, which draws 100 N as
    // 1560 units, or 4 cm.
    double s = scale;
    while (c > 5 * kCentimetre * s) s *= 5;
    while (c < kCentimetre * s) s /= 5;
    // A vanishing component can take the scale past the double range.
    return s > 0 && std::isfinite(s) ? s : scale;
}

bool longerThanTenCentimetres(VectorComponents v, double scale)
{
    const double limit = 10 * kCentimetre * scale;
    // One component beyond 3900 units is enough.
    return std::abs(v.x) > limit || std::abs(v.y) > limit;
}

QPointF rescaledPoint(QPointF scaledPoint, double oldScale, double newScale)
{
    // An old scale of 0 would divide by zero, so the point comes back unchanged.
    if (oldScale == 0) return scaledPoint;
    return scaledPoint / oldScale * newScale;
}

}  // namespace vortilo
