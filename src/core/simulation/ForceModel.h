#pragma once

namespace vortilo {

// The force-law selector.
enum class ForceLaw : int {
    ConstantForces = 0,
    FluidFriction = 1,
    SolidFriction = 2,
    Spring = 3,
    Law4 = 4,
    Newton = 5,
    Coulomb = 6,
    Pendulum = 7,
    UniformGravity = 8,
    Magnetic = 9,
    Electric = 10,
};

enum class FrictionKind : int { None = 0, Fluid = 1, Solid = 2 };

// The selector and the quantities the force laws read. Vectors are physical
// components, y upwards; positions relative to the origin.
struct ForceModel {
    ForceLaw law = ForceLaw::ConstantForces;
    FrictionKind frictionKind = FrictionKind::None;
    double frictionCoefficient = 0;     // N.s/m (fluid), N (solid), s^-1 (pendulum)
    double lawConstant = 20;            // N/m (spring); G.M m^3/s^2 (Newton); k.Q N.m^2/C (Coulomb)
    double centreX = 0, centreY = 0;    // m, relative to O, y up
    double bodyRadius = 0;              // m; 6380000 used when a run starts with 0
    double gravityX = 0, gravityY = 0;  // N/kg
    double electricX = 0, electricY = 0;  // V/m
    double magneticField = 0;             // T, signed, perpendicular to the plane
};

}  // namespace vortilo
