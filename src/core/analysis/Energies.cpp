/*
 * Computes the kinetic, potential and mechanical energy of one stored trajectory point from the
 * trajectory, the force model, the mass and the charge.
 */
#include "analysis/Energies.h"

#include "shell/Session.h"
#include <cmath>

namespace vortilo {

namespace {
constexpr double kZeroEnergy = 1e-9;  // J: below this an energy counts as zero
}

bool potentialEnergyDefined(const Session& session)
{
    const ForceModel& f = session.forces;
    return f.law == ForceLaw::Spring || f.electricX != 0 || f.electricY != 0 || f.gravityY != 0;
}

PointEnergies energiesAt(const Session& session, int i, double epOffset, OffsetRule rule)
{
    const TrajectoryStore& t = session.trajectory;
    const ForceModel& f = session.forces;
    const auto k = static_cast<std::size_t>(i);
    // Ep uses the positions as frame.shownX and shownY give them, while the velocities come
    // straight from the store.
    const double x = session.frame.shownX(t.x[k]);
    const double y = session.frame.shownY(t.y[k]);
    const double m = session.params.mass;

    PointEnergies e;
    e.speed = std::hypot(t.vx[k], t.vy[k]);
    e.kinetic = 0.5 * m * e.speed * e.speed;
    if (f.law == ForceLaw::Spring) {
        const double dx = x - f.centreX;
        const double dy = y - f.centreY;
        e.potential = 0.5 * f.lawConstant * (dx * dx + dy * dy);
    } else {
        const double q = session.params.charge;
        // Uniform fields: Ep = −q(Ex·x + Ey·y) − m·gy·y, with the signs as coded.
        e.potential = -q * (f.electricX * x + f.electricY * y) - m * f.gravityY * y;
    }
    // With WhenNotAtRest, a point where |Ec + Ep| is below 1e-9 J without the offset keeps Ep
    // unshifted, so Em stays 0 there.
    if (rule == OffsetRule::Always || std::abs(e.kinetic + e.potential) >= kZeroEnergy)
        e.potential += epOffset;
    e.mechanical = e.kinetic + e.potential;
    if (std::abs(e.mechanical) < kZeroEnergy) e.mechanical = 0;
    return e;
}

}  // namespace vortilo
