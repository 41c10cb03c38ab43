/*
 * Turns the session's force model into accelerations for a run. prepareBaseAcceleration must run
 * first: it stores in `run` the part of the acceleration fixed at the start, from gravity, the
 * electric field, the magnetic force at the initial velocity and, for some laws, the force list.
 * makeLawConstants copies those values together with per-mass factors into a LawConstants.
 * accelerationX and accelerationY rebuild the constants on each call and evaluate the chosen law
 * through withLaw. A zero or non-finite mass throws DivisionByZero.
 */
#include "simulation/ForceLaws.h"

#include "shell/AppError.h"
#include "shell/Session.h"

namespace vortilo {

namespace {

// Any value outside 0 to 10 becomes ConstantForces, so withLaw only ever gets a known law.
ForceLaw knownLaw(ForceLaw law)
{
    const int v = static_cast<int>(law);
    return (v >= 0 && v <= 10) ? law : ForceLaw::ConstantForces;
}

void requireUsableMass(double m)
{
    if (m == 0 || !std::isfinite(m)) throw AppError(errors::DivisionByZero);
}

}  // namespace

void prepareBaseAcceleration(Session& session)
{
    const ForceModel& f = session.forces;
    const double m = session.params.mass;
    const double q = session.params.charge;
    requireUsableMass(m);

    // The magnetic term is frozen at the initial velocity: with q = 1, B = 2, vy = 3 and m = 1,
    // ax0 gains 6, and a positive vx lowers ay0.
    double ax0 = f.gravityX + q * f.electricX / m +
                 q * f.magneticField * session.initialVelocity.vy / m;
    double ay0 = f.gravityY + q * f.electricY / m -
                 q * f.magneticField * session.initialVelocity.vx / m;

    // With laws 5 and 6 the list only shows the central force ("Fg", "Fe");
    // with the fields and the pendulum it plays no part.
    const int law = static_cast<int>(knownLaw(f.law));
    // The list forces are added only for UniformGravity and for laws numbered below Newton.
    if (law == static_cast<int>(ForceLaw::UniformGravity) ||
        law < static_cast<int>(ForceLaw::Newton)) {
        for (const ForceEntry& force : session.forceList.entries()) {
            ax0 += force.fx / m;
            ay0 += force.fy / m;
        }
    }
    session.run.baseAccelX = ax0;
    session.run.baseAccelY = ay0;
    // A radius of 0 is replaced in the model itself, so later reads see the default.
    if (session.forces.bodyRadius == 0) session.forces.bodyRadius = kDefaultBodyRadius;
}

LawConstants makeLawConstants(const Session& session)
{
    const ForceModel& f = session.forces;
    const double m = session.params.mass;
    const double q = session.params.charge;
    requireUsableMass(m);

    LawConstants c;
    c.law = knownLaw(f.law);
    const int kind = static_cast<int>(f.frictionKind);
    // A friction kind outside 0 to 2 is treated as no friction.
    c.friction = (kind >= 0 && kind <= 2) ? f.frictionKind : FrictionKind::None;
    c.ax0 = session.run.baseAccelX;
    c.ay0 = session.run.baseAccelY;
    c.originX = session.frame.originX;
    c.originY = session.frame.originY;
    c.frictionPerMass = f.frictionCoefficient / m;
    c.springPerMass = f.lawConstant / m;
    c.gm = f.lawConstant;
    c.coulombPerMass = f.lawConstant * q / m;
    c.centreX = f.centreX;
    c.centreY = f.centreY;
    const double r = f.bodyRadius == 0 ? kDefaultBodyRadius : f.bodyRadius;
    // Kept squared, so the body test compares squared distances and needs no square root.
    c.bodyRadius2 = r * r;
    c.chargePerMass = q / m;
    c.gravityX = f.gravityX;
    c.gravityY = f.gravityY;
    c.electricX = f.electricX;
    c.electricY = f.electricY;
    c.magneticField = f.magneticField;
    return c;
}

namespace {

Acceleration accelerationAt(const Session& session, double x, double y, double vx, double vy)
{
    const LawConstants c = makeLawConstants(session);
    // X and Y are measured from the origin, with Y flipped so that it points up.
    const double X = x - c.originX, Y = c.originY - y;
    return withLaw(c, [&]<class Law>() {
        if constexpr (Law::singular) {
            // Singular laws divide by the distance to the centre, so a point exactly on the centre
            // throws instead.
            if (laws::centreDistance2(c, X, Y) == 0) throw AppError(errors::DivisionByZero);
        }
        return Law::at(c, X, Y, vx, vy);
    });
}

}  // namespace

double accelerationX(const Session& session, double x, double y, double vx, double vy)
{
    return accelerationAt(session, x, y, vx, vy).ax;
}

double accelerationY(const Session& session, double x, double y, double vx, double vy)
{
    return accelerationAt(session, x, y, vx, vy).ay;
}

bool insideCentralBody(const Session& session, double x, double y)
{
    // Only the Newton law has a central body with a radius.
    if (session.forces.law != ForceLaw::Newton) return false;
    const LawConstants c = makeLawConstants(session);
    return laws::centreDistance2(c, x - c.originX, c.originY - y) <= c.bodyRadius2;
}

RunMessage centralBodyAtStartMessage()
{
    return {QStringLiteral("Distance inférieure au rayon de l'Astre"),
            QStringLiteral("Tracé impossible"), MessageIcon::Information};
}

RunMessage centralBodyReachedMessage()
{
    return {QStringLiteral("Mobile à la surface de l'Astre"),
            QStringLiteral("Fin du tracé de la trajectoire"), MessageIcon::Information};
}

}  // namespace vortilo
