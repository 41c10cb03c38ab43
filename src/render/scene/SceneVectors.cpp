/*
 * Builds VectorDrawing descriptions for the scene's stored vectors; nothing is painted here. Every
 * builder passes through vector(), which copies components, scale, colour and the frame's zoom
 * factor. named() then adds the label and how far the print position steps back before the vector
 * sign. Stored base points are turned into canvas units by dividing by the matching scale, falling
 * back to (0, 0) when that scale is not positive. The results go to drawVector or eraseVector,
 * which draw nothing for a non-positive scale.
 */
#include "render/scene/SceneVectors.h"

#include "forces/ForceListEditing.h"
#include "render/scene/FrameDrawing.h"

namespace vortilo {

namespace {

// The label is left empty, so an unnamed vector gets neither text nor sign; the head stays on by
// default.
VectorDrawing vector(QPointF base, double vx, double vy, double scale, ColourNumber colour,
                     const WorldFrame& frame)
{
    VectorDrawing v;
    v.base = base;
    v.vx = vx;
    v.vy = vy;
    v.scale = scale;
    v.colour = colour;
    v.zoomFactor = frame.zoomFactor;
    return v;
}

VectorDrawing named(VectorDrawing v, const QString& label, double back)
{
    v.label = label;
    v.labelBack = back;
    return v;
}

// Example: stored (600, 300) at scale 2 gives (300, 150). A scale of 0 or NaN gives (0, 0).
QPointF scaledPoint(double x, double y, double scale)
{
    return scale > 0 ? QPointF(x / scale, y / scale) : QPointF();
}

}  // namespace

VectorDrawing forceVector(const ForceList& forces, int i, const VectorScales& scales,
                          const WorldFrame& frame)
{
    if (i < 1 || i > forces.count) {
        VectorDrawing none;
        // paintVector treats this as not drawable, so drawForce and eraseForce do nothing for a
        // bad index.
        none.scale = 0;  // draws nothing
        return none;
    }
    const ForceEntry& f = forces.at(i);
    // The application point is divided by the same force scale as the components.
    const QPointF base = scaledPoint(f.pointX, f.pointY, scales.force);
    return named(vector(base, f.fx, f.fy, scales.force, static_cast<ColourNumber>(f.colour), frame),
                 f.name, nameLabelBack(f.name));
}

VectorDrawing initialVelocityVector(const InitialVelocity& velocity, const VectorScales& scales,
                                    const WorldFrame& frame, ColourNumber colour)
{
    QPointF base(velocity.baseX, velocity.baseY);
    // The base is already in canvas units. (0, 0) means unset and moves to the origin point, but
    // only when the frame has a scale.
    if (base.isNull() && frame.metresPerUnit > 0) base = originPoint(frame);
    return named(vector(base, velocity.vx, velocity.vy, scales.velocity, colour, frame),
                 QStringLiteral("V0"), kVelocityLabelBack);
}

VectorDrawing electricVector(const ForceModel& model, const FieldDrawing& fields,
                             const VectorScales& scales, const WorldFrame& frame,
                             ColourNumber colour)
{
    const QPointF base = scaledPoint(fields.electricBaseX, fields.electricBaseY, scales.field);
    return named(vector(base, model.electricX, model.electricY, scales.field, colour, frame),
                 QStringLiteral("E"), kLetterLabelBack);
}

std::vector<VectorDrawing> balanceVectors(const ForceBalance& balance, const ForceList& forces,
                                          const VectorScales& scales, const WorldFrame& frame,
                                          ColourNumber colour)
{
    // With no force listed, entry 1 is the prepared one.
    const ForceEntry& first = forces.count > 0 ? forces.at(1) : forces.prepared();
    // S, X, X1 and X2 all start from this one point.
    const QPointF base = scaledPoint(first.pointX, first.pointY, scales.force);
    std::vector<VectorDrawing> out;
    // A hidden vector and a zero vector are both skipped.
    auto add = [&](bool shown, double x, double y, const char* label) {
        if (shown && (x != 0 || y != 0))
            out.push_back(named(vector(base, x, y, scales.force, colour, frame),
                                QString::fromLatin1(label), kLetterLabelBack));
    };
    add(balance.showSum, balance.sumX, balance.sumY, "S");
    // One unknown: X is the opposite of the sum.
    add(balance.showUnknown, -balance.sumX, -balance.sumY, "X");
    // X1 and X2 share one flag, so they are shown or hidden together.
    add(balance.showTwoUnknowns, balance.unknown1X, balance.unknown1Y, "X1");
    add(balance.showTwoUnknowns, balance.unknown2X, balance.unknown2Y, "X2");
    return out;
}

std::vector<VectorDrawing> specialForceVectors(const SpecialForces& special,
                                               const ForceModel& model, const ForceList& forces,
                                               const VectorScales& scales, const WorldFrame& frame)
{
    std::vector<VectorDrawing> out;
    // The base is the origin point, which needs a positive scale, so without one the list stays
    // empty.
    if (!(frame.metresPerUnit > 0)) return out;
    const QPointF base = originPoint(frame);
    const ColourNumber colour = specialForceColour(forces);
    auto add = [&](bool chosen, double x, double y, const QString& name) {
        if (chosen && (x != 0 || y != 0))
            out.push_back(
                named(vector(base, x, y, scales.force, colour, frame), name, nameLabelBack(name)));
    };
    // A friction vector shows when either the force law or the friction kind selects it. The
    // spring has no gate beyond being non-zero.
    add(model.law == ForceLaw::FluidFriction || model.frictionKind == FrictionKind::Fluid,
        special.fluidX, special.fluidY, special.fluidName);
    add(model.law == ForceLaw::SolidFriction || model.frictionKind == FrictionKind::Solid,
        special.solidX, special.solidY, special.solidName);
    add(true, special.springX, special.springY, special.springName);
    return out;
}

VectorDrawing toolVector(double x, double y, double vx, double vy, double scale,
                         const WorldFrame& frame, ColourNumber colour)
{
    // The point is divided by metresPerUnit, while the components keep the separate tool scale.
    // There is no label, so no sign is drawn.
    return vector(scaledPoint(x, y, frame.metresPerUnit), vx, vy, scale, colour, frame);
}

}  // namespace vortilo
