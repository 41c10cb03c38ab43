#pragma once

#include "forces/ForceList.h"
#include "frame/WorldFrame.h"
#include "render/scene/VectorDrawing.h"
#include "simulation/ForceModel.h"
#include <vector>

namespace vortilo {

// The stored vectors of the scene, described for drawVector / eraseVector.
// Each takes the zoom factor from the frame, so a zoomed view draws thick.

// Force i (1..count) of the list: from its application point (stored times the
// force scale), named, in its own colour.
VectorDrawing forceVector(const ForceList& forces, int i, const VectorScales& scales,
                          const WorldFrame& frame);
inline double drawForce(Surface& surface, const ForceList& forces, int i,
                        const VectorScales& scales, const WorldFrame& frame)
{
    return drawVector(surface, forceVector(forces, i, scales, frame));
}
inline void eraseForce(Surface& surface, const ForceList& forces, int i, const VectorScales& scales,
                       const WorldFrame& frame)
{
    eraseVector(surface, forceVector(forces, i, scales, frame));
}

// The initial velocity "V0" from its base point (the origin when it has none).
VectorDrawing initialVelocityVector(const InitialVelocity& velocity, const VectorScales& scales,
                                    const WorldFrame& frame, ColourNumber colour);

// The electric field "E" from its tail point (stored times the field scale).
VectorDrawing electricVector(const ForceModel& model, const FieldDrawing& fields,
                             const VectorScales& scales, const WorldFrame& frame,
                             ColourNumber colour);

// The balance vectors that are shown and not zero, in the order S, X, X1, X2,
// all from the application point of force 1.
std::vector<VectorDrawing> balanceVectors(const ForceBalance& balance, const ForceList& forces,
                                          const VectorScales& scales, const WorldFrame& frame,
                                          ColourNumber colour);

// The friction and spring vectors acting at the start of the motion, drawn
// from the origin in the colour of the next free entry (specialForceColour), each when it is not
// zero (and for a friction, when its law or friction kind is chosen).
std::vector<VectorDrawing> specialForceVectors(const SpecialForces& special,
                                               const ForceModel& model, const ForceList& forces,
                                               const VectorScales& scales, const WorldFrame& frame);

// A measuring-tool vector at a trajectory point (canvas metres): no label.
VectorDrawing toolVector(double x, double y, double vx, double vy, double scale,
                         const WorldFrame& frame, ColourNumber colour);

}  // namespace vortilo
