/*
 * Applies the friction, spring and central-force commands to ForceModel. It chooses the law or the
 * friction term, computes each force at the start of the motion and checks typed coefficients. It
 * also picks force scales so the drawn vectors fit the canvas. Lengths are in canvas units, 390 to
 * the centimetre, and a force limit is such a length times the force scale. changeForceScale and
 * takeNewForceColour update the stored forces and colours the window draws from.
 */
#include "forces/ForceLawSetup.h"

#include "shell/NumberFormat.h"
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

constexpr double kTenth = 39.0;  // canvas units: a tenth of a centimetre
constexpr double kFiveCm = 5 * 390.0;
constexpr double kTenCm = 10 * 390.0;
constexpr double kSmallestScale = 1e-40;

bool lawIs(const ForceModel& m, std::initializer_list<ForceLaw> laws)
{
    return std::find(laws.begin(), laws.end(), m.law) != laws.end();
}

// (Xc, Yc) / r^3, or nothing when the centre is the origin.
std::optional<VectorComponents> inverseSquareDirection(const ForceModel& m)
{
    // A non-finite r2, from huge or NaN coordinates, also gives nothing, so the start forces come
    // out (0, 0). Example: centre (3, 4): r2 25, r3 125, direction (0.024, 0.032).
    const double r2 = m.centreX * m.centreX + m.centreY * m.centreY;
    if (r2 == 0 || !std::isfinite(r2)) return std::nullopt;
    const double r3 = r2 * std::sqrt(r2);
    return VectorComponents{m.centreX / r3, m.centreY / r3};
}

}  // namespace

void selectFluidFriction(ForceModel& model)
{
    // When constant forces or the other friction is the law, the new friction replaces it and the
    // friction term is cleared, so choosing fluid after solid swaps them. Under any other law it
    // becomes the friction term.
    if (lawIs(model, {ForceLaw::ConstantForces, ForceLaw::SolidFriction})) {
        model.law = ForceLaw::FluidFriction;
        model.frictionKind = FrictionKind::None;
        return;
    }
    model.frictionKind = FrictionKind::Fluid;
    if (model.law == ForceLaw::UniformGravity) model.law = ForceLaw::FluidFriction;
}

void selectSolidFriction(ForceModel& model)
{
    if (lawIs(model, {ForceLaw::ConstantForces, ForceLaw::FluidFriction})) {
        model.law = ForceLaw::SolidFriction;
        model.frictionKind = FrictionKind::None;
        return;
    }
    model.frictionKind = FrictionKind::Solid;
    if (model.law == ForceLaw::UniformGravity) model.law = ForceLaw::SolidFriction;
}

bool fluidFrictionAvailable(const ForceModel& model)
{
    return !lawIs(model, {ForceLaw::Newton, ForceLaw::Coulomb, ForceLaw::Magnetic});
}

bool solidFrictionAvailable(const ForceModel& model)
{
    return fluidFrictionAvailable(model) && model.law != ForceLaw::Pendulum;
}

VectorComponents fluidFrictionAtStart(double k, const InitialVelocity& v0)
{
    return {-k * v0.vx, -k * v0.vy};
}

VectorComponents solidFrictionAtStart(double k, const InitialVelocity& v0)
{
    const double v = std::hypot(v0.vx, v0.vy);
    // A zero speed has no direction, so the result is zero rather than a division by zero.
    // Example: v0 (3, 4), k 0.5: v 5, force (-0.3, -0.4).
    if (v == 0) return {0, 0};
    return {-k * v0.vx / v, -k * v0.vy / v};
}

VectorComponents springTensionAtStart(const ForceModel& model)
{
    // With the mobile at the origin, the tension is lawConstant times the centre offset, pointing
    // toward the centre when lawConstant is positive.
    return {model.lawConstant * model.centreX, model.lawConstant * model.centreY};
}

VectorComponents newtonForceAtStart(const ForceModel& model, double mass)
{
    const auto d = inverseSquareDirection(model);
    if (!d) return {0, 0};
    const double c = model.lawConstant * mass;
    return {c * d->x, c * d->y};
}

VectorComponents coulombForceAtStart(const ForceModel& model, double charge)
{
    const auto d = inverseSquareDirection(model);
    if (!d) return {0, 0};
    // The sign is negated relative to Newton: a positive lawConstant times charge pushes away from
    // the centre.
    const double c = -model.lawConstant * charge;
    return {c * d->x, c * d->y};
}

int frictionSliderPosition(double k)
{
    // A non-finite k gives 0. The result is held to 0..200: k 2.5 gives 200, and -0.1 gives
    // floor(-10), held at 0.
    if (!std::isfinite(k)) return 0;
    // A small allowance so that 0.29 * 100 = 28.999999999999996 gives 29.
    const double position = std::floor(k * 100 + 1e-9);
    return static_cast<int>(std::clamp(position, 0.0, kLargestFriction * 100));
}

FrictionEntry classifyFrictionEntry(const QString& text, bool decimalComma, double* value)
{
    if (text.trimmed().isEmpty()) return FrictionEntry::Empty;
    const auto v = parseNumber(text, decimalComma);
    if (!v) return FrictionEntry::NotANumber;
    // The value is stored before the range checks, so a caller also gets it for TooLarge or
    // Negative. TooLarge is tested first.
    if (value) *value = *v;
    if (*v > kLargestFriction) return FrictionEntry::TooLarge;
    if (*v < 0) return FrictionEntry::Negative;
    return FrictionEntry::Accepted;
}

std::optional<double> frictionScaleChange(VectorComponents f, double forceScale)
{
    // 5 cm is 1950 canvas units: at scale 0.01 the limit is 19.5, and a friction of (25, 0)
    // returns 0.05. The scale is multiplied only once, so the vector may still be longer.
    const double limit = kFiveCm * forceScale;
    if (std::abs(f.x) > limit || std::abs(f.y) > limit) return forceScale * 5;
    return std::nullopt;
}

bool springTensionUndrawable(VectorComponents t, double forceScale)
{
    const double shortest = kTenth * forceScale, longest = kTenCm * forceScale;
    // Both axes must fail together: a vector long on one axis and short on the other still counts
    // as drawable.
    const bool tooShort = std::abs(t.x) < shortest && std::abs(t.y) < shortest;
    const bool tooLong = std::abs(t.x) > longest && std::abs(t.y) > longest;
    return tooShort || tooLong;
}

bool newtonScaleTooSmall(double centreX, double centreY, double metresPerUnit)
{
    const double limit = kFiveCm * metresPerUnit;
    // The comparison is signed, so a centre left of or below the origin never trips it.
    return centreX > limit || centreY > limit;
}

bool coulombScaleTooLarge(double centreX, double centreY, double metresPerUnit)
{
    const double limit = kTenth * metresPerUnit;
    return centreX < limit && centreY < limit;
}

double centralForceScale(VectorComponents f, double forceScale)
{
    // The larger component sets the scale. Example: c 100, scale 0.01: the scale grows to 0.05 and
    // then 0.25, where 100 fits under 5 cm (487.5 units). It stays there, since 100 is not below
    // 390 × 0.25 = 97.5.
    const double c = std::abs(std::abs(f.x) > std::abs(f.y) ? f.x : f.y);
    if (c == 0 || !std::isfinite(c) || !(forceScale > 0) || !std::isfinite(forceScale))
        return forceScale;
    double s = forceScale;
    while (c > kFiveCm * s && std::isfinite(s * 5)) s *= 5;
    while (c < 390.0 * s && s >= kSmallestScale) s /= 5;
    return s;
}

ColourNumber takeNewForceColour(const ForceList& list, int& pendingColour,
                                ColourNumber& forceColour)
{
    // -1 means no colour is pending: the list's next colour is used and forceColour is left alone.
    if (pendingColour == -1) return static_cast<ColourNumber>(list.nextColour);
    forceColour = static_cast<ColourNumber>(pendingColour);
    pendingColour = -1;
    return forceColour;
}

void changeForceScale(ForceList& list, double& forceScale, double newScale)
{
    // A non-positive, NaN, infinite or unchanged scale leaves the points and the scale as they
    // are. Otherwise each point is rescaled while forceScale still holds the old value, and only
    // then is the scale replaced.
    if (!(newScale > 0) || !std::isfinite(newScale) || newScale == forceScale) return;
    for (ForceEntry& f : list.entries()) {
        const QPointF p = rescaledPoint(QPointF(f.pointX, f.pointY), forceScale, newScale);
        f.pointX = p.x();
        f.pointY = p.y();
    }
    forceScale = newScale;
}

}  // namespace vortilo
