#pragma once

#include "simulation/ForceModel.h"
#include "simulation/RunMessage.h"
#include <cmath>

namespace vortilo {

struct Session;

// Default radius of the central body when none was given (the Earth), m.
inline constexpr double kDefaultBodyRadius = 6380000.0;

// Sets the constant part of the acceleration (RunState::baseAccelX/Y, m/s^2):
// gravity, q.E/m, the magnetic force of the initial velocity and, for laws
// 0 to 4 and 8, the user's force vectors. Also gives bodyRadius its default.
// Throws AppError(DivisionByZero) for a zero or non-finite mass.
void prepareBaseAcceleration(Session& session);

// Acceleration (m/s^2, y up) of the current law at the canvas position (x, y)
// (metres from the canvas corner, y down) and the velocity (vx, vy) (m/s, y up).
// They read the base acceleration from RunState and have no side effect: the
// central-body check is insideCentralBody(). Laws 5 and 6 at r = 0 throw
// AppError(DivisionByZero).
double accelerationX(const Session& session, double x, double y, double vx, double vy);
double accelerationY(const Session& session, double x, double y, double vx, double vy);

// Law 5 only: true when the canvas position lies in the central body (r <= R).
bool insideCentralBody(const Session& session, double x, double y);

// The two messages of the central-body check.
RunMessage centralBodyAtStartMessage();  // during the first step
RunMessage centralBodyReachedMessage();  // later

// Everything a law needs, read once per run (or after a force command during
// a run) so that a step only does arithmetic.
struct LawConstants {
    ForceLaw law = ForceLaw::ConstantForces;
    FrictionKind friction = FrictionKind::None;
    double ax0 = 0, ay0 = 0;              // base acceleration, m/s^2
    double originX = 0, originY = 0;      // m from the canvas corner, y down
    double frictionPerMass = 0;           // k/m: s^-1 (fluid), m/s^2 (solid)
    double springPerMass = 0;             // K/m (spring, law 4 pull), s^-2 or m/s^2
    double gm = 0;                        // K = G.M (Newton), m^3/s^2
    double coulombPerMass = 0;            // K.q/m (Coulomb), m^3/s^2
    double centreX = 0, centreY = 0;      // m, relative to O, y up (law 4: canvas metres)
    double bodyRadius2 = 0;               // R^2, m^2
    double chargePerMass = 0;             // q/m, C/kg
    double gravityX = 0, gravityY = 0;    // N/kg
    double electricX = 0, electricY = 0;  // V/m
    double magneticField = 0;             // T
};

// Reads the law quantities, the mass, the charge, the origin and the base
// acceleration already in RunState. Unknown law values (from a damaged scene
// file) are taken as law 0.
LawConstants makeLawConstants(const Session& session);

struct Acceleration {
    double ax, ay;  // m/s^2, y up
};

namespace laws {

// Each law in physical coordinates (X, Y) relative to O, Y up. One struct per
// law so that the run picks the law once and the step inlines it. `singular`:
// the law divides by the distance to the centre; `solidFriction`: it has a
// friction force of constant magnitude, which must not reverse the motion.

template <FrictionKind F>
inline void addFriction(const LawConstants& c, double vx, double vy, Acceleration& a)
{
    if constexpr (F == FrictionKind::Fluid) {
        a.ax -= c.frictionPerMass * vx;
        a.ay -= c.frictionPerMass * vy;
    } else if constexpr (F == FrictionKind::Solid) {
        const double v = std::sqrt(vx * vx + vy * vy);
        if (v != 0) {
            a.ax -= c.frictionPerMass * vx / v;
            a.ay -= c.frictionPerMass * vy / v;
        }
    }
}

struct Constant {  // laws 0 and 8
    static constexpr bool singular = false;
    static constexpr bool solidFriction = false;
    static Acceleration at(const LawConstants& c, double, double, double, double)
    {
        return {c.ax0, c.ay0};
    }
};

struct Zero {  // law 7 outside the pendulum run
    static constexpr bool singular = false;
    static constexpr bool solidFriction = false;
    static Acceleration at(const LawConstants&, double, double, double, double) { return {0, 0}; }
};

template <FrictionKind F>
struct WithFriction {  // laws 1 and 2
    static constexpr bool singular = false;
    static constexpr bool solidFriction = F == FrictionKind::Solid;
    static Acceleration at(const LawConstants& c, double, double, double vx, double vy)
    {
        Acceleration a{c.ax0, c.ay0};
        addFriction<F>(c, vx, vy, a);
        return a;
    }
};

template <FrictionKind F>
struct Spring {  // law 3
    static constexpr bool singular = false;
    static constexpr bool solidFriction = F == FrictionKind::Solid;
    static Acceleration at(const LawConstants& c, double X, double Y, double vx, double vy)
    {
        Acceleration a{c.ax0 - c.springPerMass * (X - c.centreX),
                       c.ay0 - c.springPerMass * (Y - c.centreY)};
        addFriction<F>(c, vx, vy, a);
        return a;
    }
};

// Law 4, kept for scene files that carry it: a pull of constant magnitude K/m
// towards (centreX, centreY) read as canvas metres (y down) from the canvas
// corner. No pull when the mobile sits exactly on that point.
struct CanvasPull {
    static constexpr bool singular = false;
    static constexpr bool solidFriction = false;
    static Acceleration at(const LawConstants& c, double X, double Y, double, double)
    {
        const double dx = c.centreX - (c.originX + X);
        const double dyDown = c.centreY - (c.originY - Y);
        const double d = std::sqrt(dx * dx + dyDown * dyDown);
        if (d == 0) return {c.ax0, c.ay0};
        return {c.ax0 + c.springPerMass * dx / d, c.ay0 - c.springPerMass * dyDown / d};
    }
};

struct Newton {  // law 5: the acceleration does not depend on the mobile's mass
    static constexpr bool singular = true;
    static constexpr bool solidFriction = false;
    static Acceleration at(const LawConstants& c, double X, double Y, double, double)
    {
        const double dx = X - c.centreX, dy = Y - c.centreY;
        const double r2 = dx * dx + dy * dy;
        const double r3 = r2 * std::sqrt(r2);
        return {c.ax0 - c.gm * dx / r3, c.ay0 - c.gm * dy / r3};
    }
};

struct Coulomb {  // law 6
    static constexpr bool singular = true;
    static constexpr bool solidFriction = false;
    static Acceleration at(const LawConstants& c, double X, double Y, double, double)
    {
        const double dx = X - c.centreX, dy = Y - c.centreY;
        const double r2 = dx * dx + dy * dy;
        const double r3 = r2 * std::sqrt(r2);
        return {c.ax0 + c.coulombPerMass * dx / r3, c.ay0 + c.coulombPerMass * dy / r3};
    }
};

// Laws 9 and 10: the instantaneous Lorentz force replaces the base
// acceleration, so user force vectors play no part.
template <FrictionKind F>
struct Field {
    static constexpr bool singular = false;
    static constexpr bool solidFriction = F == FrictionKind::Solid;
    static Acceleration at(const LawConstants& c, double, double, double vx, double vy)
    {
        Acceleration a{c.gravityX + c.chargePerMass * (c.electricX + c.magneticField * vy),
                       c.gravityY + c.chargePerMass * (c.electricY - c.magneticField * vx)};
        addFriction<F>(c, vx, vy, a);
        return a;
    }
};

// Squared distance to the centre (laws 5 and 6), m^2.
inline double centreDistance2(const LawConstants& c, double X, double Y)
{
    const double dx = X - c.centreX, dy = Y - c.centreY;
    return dx * dx + dy * dy;
}

}  // namespace laws

// Calls fn.template operator()<LawType>() with the law struct of c.law and
// c.friction: the one place where the eleven laws are told apart.
template <class Fn>
decltype(auto) withLaw(const LawConstants& c, Fn&& fn)
{
    auto byFriction = [&]<template <FrictionKind> class L>() -> decltype(auto) {
        switch (c.friction) {
        case FrictionKind::Fluid: return fn.template operator()<L<FrictionKind::Fluid>>();
        case FrictionKind::Solid: return fn.template operator()<L<FrictionKind::Solid>>();
        default: return fn.template operator()<L<FrictionKind::None>>();
        }
    };
    switch (c.law) {
    case ForceLaw::FluidFriction:
        return fn.template operator()<laws::WithFriction<FrictionKind::Fluid>>();
    case ForceLaw::SolidFriction:
        return fn.template operator()<laws::WithFriction<FrictionKind::Solid>>();
    case ForceLaw::Spring: return byFriction.template operator()<laws::Spring>();
    case ForceLaw::Law4: return fn.template operator()<laws::CanvasPull>();
    case ForceLaw::Newton: return fn.template operator()<laws::Newton>();
    case ForceLaw::Coulomb: return fn.template operator()<laws::Coulomb>();
    case ForceLaw::Pendulum: return fn.template operator()<laws::Zero>();
    case ForceLaw::Magnetic:
    case ForceLaw::Electric: return byFriction.template operator()<laws::Field>();
    default: return fn.template operator()<laws::Constant>();
    }
}

}  // namespace vortilo
