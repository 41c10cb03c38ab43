#pragma once

#include <QString>
#include <array>
#include <span>

namespace vortilo {

// One user force vector.
struct ForceEntry {
    QString name;
    double fx = 0, fy = 0;          // N, y up
    double pointX = 0, pointY = 0;  // application point: canvas units times VectorScales::force
    float colour = 0;               // colour number, in single precision as the scene file keeps it
};

// User force vectors, numbered 1..count as the commands and the scene files
// number them. The entry after the last one is prepared for what comes next:
// the friction and spring vectors are drawn in its colour, and the redraw
// leaves the origin in its point.
struct ForceList {
    static constexpr int kMaxForces = 10;
    int count = 0;         // entries 1..count, at most kMaxForces
    float nextColour = 0;  // colour given to the next force appended

    ForceEntry& at(int i) { return slots_[listed(i)]; }
    const ForceEntry& at(int i) const { return slots_[listed(i)]; }

    // Entries 1..count, for the loops that visit them all.
    std::span<ForceEntry> entries() { return {slots_.data(), listedCount()}; }
    std::span<const ForceEntry> entries() const { return {slots_.data(), listedCount()}; }

    // Entry count + 1, not in the list (kMaxForces + 1 when the list is full).
    ForceEntry& prepared() { return slots_[listedCount()]; }
    const ForceEntry& prepared() const { return slots_[listedCount()]; }

    // Every entry, listed or not, and the next force take that colour.
    void fillColours(float colour)
    {
        nextColour = colour;
        for (ForceEntry& e : slots_) e.colour = colour;
    }

private:
    std::size_t listedCount() const
    {
        Q_ASSERT_X(count >= 0 && count <= kMaxForces, "ForceList", "count out of range");
        return static_cast<std::size_t>(count);
    }
    std::size_t listed(int i) const
    {
        Q_ASSERT_X(i >= 1 && i <= count && count <= kMaxForces, "ForceList::at", "no such force");
        return static_cast<std::size_t>(i - 1);
    }

    // Entry i in slot i - 1; the last slot is only ever the prepared entry.
    std::array<ForceEntry, kMaxForces + 1> slots_{};
};

// Forces computed by the force balance.
struct ForceBalance {
    double sumX = 0, sumY = 0;            // S
    double unknown1X = 0, unknown1Y = 0;  // X1 (or X when one unknown)
    double unknown2X = 0, unknown2Y = 0;  // X2
    int colour = 0;                       // balanceColour: palette colour 11 after a reset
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
    double vx = 0, vy = 0;          // m/s, y up
    double baseX = 0, baseY = 0;    // base point of the vector, canvas units
    double startX = 0, startY = 0;  // m: the origin when the vector was drawn; 0, 0 = none
    double speed = 0;               // m/s: last magnitude drawn, typed or measured
};

// The vector the shared OK button of Frmmodif applies to.
enum class ModifyTarget { None, Velocity, Force, ElectricField, MagneticField };

// Scratch values of the vector being drawn or edited in Frmmodif.
struct VectorEditing {
    double vectorAngle = 0;  // degrees
    ModifyTarget modifyTarget = ModifyTarget::None;
};

// Drawing state of the fields.
struct FieldDrawing {
    double electricBaseX = 0, electricBaseY = 0;  // canvas units times VectorScales::field
    double electricAngle = 0;                     // degrees
    bool electricDrawn = false;
    double inclination = 30;  // alpha of g*sin(alpha), degrees
    // B magnitude set by the B buttons; after "Supprimer" it keeps the last
    // signed Bz, which the next "B" takes back.
    double shownFieldValue = 0;
    double magneticStep = 0.001;  // T per click of the B buttons
    bool magneticInward = true;   // B frame direction: "<" into the plane
    double inclinedGravity = 0;   // g*sin(alpha), m/s^2; 0 after "g"
};

}  // namespace vortilo
