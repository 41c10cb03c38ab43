#pragma once

namespace vortilo {

struct Session;

// The energies of one trajectory point, in joules.
struct PointEnergies {
    double kinetic = 0;     // Ec = m v^2 / 2
    double potential = 0;   // Ep, with the offset when it applies
    double mechanical = 0;  // Em = Ec + Ep, 0 when below 1e-9 in magnitude
    double speed = 0;       // |v|, m/s
};

// When the potential-energy offset is added to Ep.
enum class OffsetRule {
    Always,        // the energy window
    WhenNotAtRest  // the canvas commands: only where |Ec + Ep| >= 1e-9 without it
};

// Ep is defined for the spring, or when a uniform electric or gravity field acts.
bool potentialEnergyDefined(const Session& session);

// Energies of stored trajectory point i (0..pointCount), from the positions and
// velocities of the trajectory and the force model; epOffset is the offset set
// by the user (J).
PointEnergies energiesAt(const Session& session, int i, double epOffset, OffsetRule rule);

}  // namespace vortilo
