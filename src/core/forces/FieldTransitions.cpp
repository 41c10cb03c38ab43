#include "forces/FieldTransitions.h"

#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {
constexpr double kDefaultMagnetic = 0.001;  // T
constexpr double kSmallestStep = 1e-40;
constexpr double kLargestStep = 1e40;

// The laws set by the field commands themselves, and constant forces alone.
bool fieldLaw(ForceLaw law)
{
    return law == ForceLaw::ConstantForces || law == ForceLaw::UniformGravity ||
           law == ForceLaw::Magnetic || law == ForceLaw::Electric;
}

}  // namespace

void selectLawKeepingFriction(ForceModel& model, ForceLaw law)
{
    // g only adds to the base acceleration, which every other law but the
    // fields' own takes in: a friction, a spring or a central force drawn
    // on the canvas keeps acting under it.
    if (law == ForceLaw::UniformGravity && !fieldLaw(model.law)) return;
    const bool frictionLaw = model.law == ForceLaw::FluidFriction ||
                             model.law == ForceLaw::SolidFriction;
    if (!frictionLaw) {
        model.law = law;
        return;
    }
    model.frictionKind = model.law == ForceLaw::FluidFriction ? FrictionKind::Fluid
                                                              : FrictionKind::Solid;
    model.law = law;
}

void selectUniformGravity(ForceModel& model, FieldDrawing& fields, double g)
{
    model.gravityX = 0;
    model.gravityY = -g;
    fields.inclinedGravity = 0;
    selectLawKeepingFriction(model, ForceLaw::UniformGravity);
}

void selectInclinedGravity(ForceModel& model, FieldDrawing& fields, double g, double alphaDegrees)
{
    fields.inclination = alphaDegrees;
    fields.inclinedGravity = g * std::sin(alphaDegrees * kAnglePi / 180.0);
    model.gravityX = 0;
    model.gravityY = -fields.inclinedGravity;
    // Unlike g, the inclined plane replaces the pendulum.
    if (model.law == ForceLaw::Pendulum) model.law = ForceLaw::UniformGravity;
    selectLawKeepingFriction(model, ForceLaw::UniformGravity);
}

void selectElectricField(ForceModel& model) { selectLawKeepingFriction(model, ForceLaw::Electric); }

void setDrawnElectricField(ForceModel& model, FieldDrawing& fields, QPointF tail, QPointF tip,
                           double scale)
{
    const VectorComponents e = componentsFromDrag(tail, tip, scale);
    model.electricX = e.x;
    model.electricY = e.y;
    fields.electricBaseX = tail.x() * scale;
    fields.electricBaseY = tail.y() * scale;
    fields.electricDrawn = true;
}

void setFieldScale(VectorScales& scales, FieldDrawing& fields, double scale)
{
    const QPointF tail =
        rescaledPoint(QPointF(fields.electricBaseX, fields.electricBaseY), scales.field, scale);
    fields.electricBaseX = tail.x();
    fields.electricBaseY = tail.y();
    scales.field = scale;
}

void selectMagneticField(ForceModel& model, FieldDrawing& fields)
{
    // A second "B" while a field is on keeps its direction.
    const double bz = model.magneticField != 0 ? model.magneticField : fields.shownFieldValue;
    if (bz == 0 || !std::isfinite(bz)) {
        fields.shownFieldValue = kDefaultMagnetic;
        model.magneticField = -kDefaultMagnetic;
    } else {
        fields.shownFieldValue = std::abs(bz);
        model.magneticField = bz;
    }
    fields.magneticInward = model.magneticField < 0;
    selectLawKeepingFriction(model, ForceLaw::Magnetic);
}

void increaseMagnetic(FieldDrawing& fields)
{
    const double next = fields.shownFieldValue + fields.magneticStep;
    if (std::isfinite(next)) fields.shownFieldValue = next;
}

void decreaseMagnetic(FieldDrawing& fields)
{
    fields.shownFieldValue = std::max(0.0, fields.shownFieldValue - fields.magneticStep);
}

void multiplyMagneticStep(FieldDrawing& fields)
{
    if (fields.magneticStep * 10 <= kLargestStep) fields.magneticStep *= 10;
}

void divideMagneticStep(FieldDrawing& fields)
{
    if (fields.magneticStep / 10 >= kSmallestStep) fields.magneticStep /= 10;
}

void reverseMagnetic(ForceModel& model, FieldDrawing& fields)
{
    fields.magneticInward = !fields.magneticInward;
    confirmMagnetic(model, fields);
}

void confirmMagnetic(ForceModel& model, const FieldDrawing& fields)
{
    model.magneticField = fields.magneticInward ? -fields.shownFieldValue : fields.shownFieldValue;
}

void setMagneticField(ForceModel& model, FieldDrawing& fields, double bz)
{
    model.magneticField = bz;
    fields.shownFieldValue = std::abs(bz);
    fields.magneticInward = bz < 0;
}

void removeFields(ForceModel& model, FieldDrawing& fields, RunState& run)
{
    model.gravityX = model.gravityY = 0;
    model.electricX = model.electricY = 0;
    fields.electricDrawn = false;
    if (model.magneticField != 0) fields.shownFieldValue = model.magneticField;
    model.magneticField = 0;
    run.baseAccelX = run.baseAccelY = 0;
    // Only a field's own law goes with the fields. A friction, a spring, a
    // central force or the pendulum is still drawn (and listed) and keeps
    // acting; so does the friction term of a field, which becomes the law.
    if (!fieldLaw(model.law)) return;
    if (model.frictionKind != FrictionKind::None) {
        model.law = model.frictionKind == FrictionKind::Fluid ? ForceLaw::FluidFriction
                                                              : ForceLaw::SolidFriction;
        model.frictionKind = FrictionKind::None;
    } else {
        model.law = ForceLaw::ConstantForces;
    }
}

}  // namespace vortilo
