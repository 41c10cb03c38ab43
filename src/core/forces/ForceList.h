#pragma once

#include <QString>
#include <array>

namespace vortilo {

// User force vectors, 1-based: entries 1..count. Entry 0 of colours holds the
// colour given to the next force.
struct ForceList {
    static constexpr int kMaxForces = 10;
    static constexpr int kSlots = 21;
    int count = 0;
    std::array<QString, kSlots> names{};
    std::array<float, kMaxForces + 1> colours{};
    std::array<double, kSlots> fx{}, fy{};          // N, y up
    std::array<double, kSlots> pointX{}, pointY{};  // canvas units times VectorScales::force
};

// Forces computed by the force balance.
struct ForceBalance {
    double sumX = 0, sumY = 0;            // S
    double unknown1X = 0, unknown1Y = 0;  // X1 (or X when one unknown)
    double unknown2X = 0, unknown2Y = 0;  // X2
    int colour = 0;  // balanceColour: palette colour 11 after a reset
    bool showSum = false, showUnknown = false, showTwoUnknowns = false;
    double direction1 = 0, direction2 = 0;  // degrees
};

// Friction and spring forces drawn at the start of the motion.
struct SpecialForces {
    double fluidX = 0, fluidY = 0;
    double solidX = 0, solidY = 0;
    double springX = 0, springY = 0;
    QString fluidName, solidName, springName;
};

struct InitialVelocity {
    double vx = 0, vy = 0;         // m/s, y up
    double baseX = 0, baseY = 0;   // base point of the vector, canvas units
    double startX = 0, startY = 0; // m: the origin when the vector was drawn; 0, 0 = none
    double speed = 0;              // m/s: last magnitude drawn, typed or measured
};

// Scratch values of the vector being drawn or edited in Frmmodif.
struct VectorEditing {
    double vectorAngle = 0;  // degrees
    int modifyTarget = 0;    // 1 velocity, 2 force, 3 electric field, 4 magnetic field
};

// Drawing state of the fields.
struct FieldDrawing {
    double electricBaseX = 0, electricBaseY = 0;  // canvas units times VectorScales::field
    double electricAngle = 0;                     // degrees
    bool electricDrawn = false;
    double inclination = 30;                      // alpha of g*sin(alpha), degrees
    // B magnitude set by the B buttons; after "Supprimer" it keeps the last
    // signed Bz, which the next "B" takes back.
    double shownFieldValue = 0;
    double magneticStep = 0.001;                  // T per click of the B buttons
    bool magneticInward = true;                   // B frame direction: "<" into the plane
    double inclinedGravity = 0;                   // g*sin(alpha), m/s^2; 0 after "g"
};

}  // namespace vortilo
