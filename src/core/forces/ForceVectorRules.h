#pragma once

#include "forces/VectorGeometry.h"
#include "simulation/ForceModel.h"
#include <QString>
#include <optional>

namespace vortilo {

// The decisions of the force commands that need no window: the weight
// questions asked after a force named "P" is drawn, the law kept when a force
// is added, and the typed components of "Modifier".

// True for a force called "P" or "p": the commands take it for the weight.
bool isWeightName(const QString& name);

inline const QString kWeightMagnitudeTitle = QStringLiteral("P = m g !");
inline const QString kWeightDirectionTitle = QStringLiteral("P vertical !");

// The question asked when a weight differs from m g by more than 2 % of its
// magnitude; nullopt when it does not (or for a zero force, which is dropped
// before any question).
std::optional<QString> weightMagnitudeQuestion(VectorComponents weight, double mass, double gravity,
                                               bool decimalComma);
// The question asked when a weight has a horizontal component above 0.2 N.
std::optional<QString> weightDirectionQuestion(VectorComponents weight, bool decimalComma);

// The law selected once a constant force is added. The constant-force law
// adds every force of the list; the friction and spring laws (1 to 4) and the
// uniform-gravity law add them too, so they are kept: going back to law 0
// would silently drop a friction or a spring still listed in the force table.
ForceLaw lawAfterAddingForce(ForceLaw law);

// Typed components of "Modifier". In the world axes a component above 1e40,
// or both below 1e-40 (a zero force), are refused; along turned axes each
// component must be 0 or between 1e-40 and 1e40, and the two may not both be
// zero either.
bool acceptableWorldComponents(VectorComponents v);
bool acceptableTurnedComponents(VectorComponents primed);

// World components of a force given along axes turned by axisAngle degrees.
VectorComponents fromTurnedComponents(VectorComponents primed, double axisAngle);

// The force scale after a modification: rescaled (as the velocity scale is)
// when the modified force is the only one, kept otherwise.
double forceScaleAfterModification(VectorComponents v, double scale, bool onlyForce);

}  // namespace vortilo
