#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include "frame/WorldFrame.h"
#include "simulation/ForceModel.h"
#include "simulation/RunState.h"

namespace vortilo {

// How the field commands change the force model. The drawing and the labels
// are the window's business; these only move the stored quantities.

// Chooses the law of the spring or of a field. A force still drawn and listed
// keeps acting. A friction chosen earlier as the law itself (fluid or solid)
// becomes the friction term of the spring, B and E laws. With g (which only
// adds to the base acceleration) a friction, spring, central force or
// pendulum stays the law; g replaces constant forces and the E and B laws.
void selectLawKeepingFriction(ForceModel& model, ForceLaw law);

// "g": the field (0, -g).
void selectUniformGravity(ForceModel& model, FieldDrawing& fields, double g);

// "g*sin(alpha)": the field (0, -g sin(alpha)), alpha in degrees; it replaces
// the pendulum, and otherwise chooses its law as g does.
void selectInclinedGravity(ForceModel& model, FieldDrawing& fields, double g, double alphaDegrees);

// "E" before the gesture: the law of the electric field.
void selectElectricField(ForceModel& model);

// The end of the E gesture: the field drawn from `tail` to `tip` (canvas
// units) at `scale` V/m per canvas unit; the tail is kept times the scale.
void setDrawnElectricField(ForceModel& model, FieldDrawing& fields, QPointF tail, QPointF tip,
                           double scale);

// A new scale for E (V/m per canvas unit); the tail of the arrow stays at its
// canvas point (it is kept times the scale).
void setFieldScale(VectorScales& scales, FieldDrawing& fields, double scale);

// "B": takes back the stored value (the last signed Bz after "Supprimer"),
// or keeps the field in force; with neither, 0.001 T into the plane.
void selectMagneticField(ForceModel& model, FieldDrawing& fields);

// Buttons of the B frame. The magnitude never goes below 0; the step stays
// within 1e-40 .. 1e40 so that neither can turn into 0 or infinity.
void increaseMagnetic(FieldDrawing& fields);
void decreaseMagnetic(FieldDrawing& fields);
void multiplyMagneticStep(FieldDrawing& fields);
void divideMagneticStep(FieldDrawing& fields);
// "<"/">": reverses the direction and applies it at once.
void reverseMagnetic(ForceModel& model, FieldDrawing& fields);
// "OK": Bz from the magnitude and the direction.
void confirmMagnetic(ForceModel& model, const FieldDrawing& fields);

// The B modification: a value and 0 (out of the plane) or 180 degrees.
void setMagneticField(ForceModel& model, FieldDrawing& fields, double bz);

// "Supprimer": no field and no base acceleration; the B value is kept for the
// next "B". Only the law of a field goes: it gives way to its friction term,
// or to constant forces. A friction, spring, central force or pendulum law
// stays, as its vector or figure stays drawn.
void removeFields(ForceModel& model, FieldDrawing& fields, RunState& run);

}  // namespace vortilo
