#pragma once

#include "forces/ForceList.h"
#include "forces/VectorGeometry.h"
#include "shell/Colour.h"
#include "simulation/ForceModel.h"
#include <QString>
#include <optional>

namespace vortilo {

// How the friction, spring and central-force commands change the force model,
// and the value of each force at the start of the motion (mobile at the
// origin, with the initial velocity). Drawing and dialogs are the window's
// business.

inline constexpr double kGravitationalConstant = 6.67e-11;  // N.m^2/kg^2
inline constexpr double kCoulombConstant = 9e9;             // N.m^2/C^2
inline constexpr double kProposedFriction = 0.1;            // offered when k is 0
inline constexpr double kLargestFriction = 2;               // the slider's end

// Law selector after "Fluides" and "Solides": on its own the friction becomes
// the law; with the spring, a field or the pendulum it is added as the
// friction term (the g field gives way to the friction law, whose base
// acceleration keeps g).
void selectFluidFriction(ForceModel& model);
void selectSolidFriction(ForceModel& model);

// "Fluides" and "Solides" are offered unless a central force or B is chosen.
// The pendulum takes k as its damping rate: it has no solid friction.
bool fluidFrictionAvailable(const ForceModel& model);
bool solidFrictionAvailable(const ForceModel& model);

// The forces at the start. A zero initial velocity gives no solid friction.
VectorComponents fluidFrictionAtStart(double k, const InitialVelocity& v0);
VectorComponents solidFrictionAtStart(double k, const InitialVelocity& v0);
VectorComponents springTensionAtStart(const ForceModel& model);
// Fg = G.M.m (Xc, Yc) / r^3 towards the centre; Fe = -k.Q.q (Xc, Yc) / r^3.
// A centre at the origin has no direction: (0, 0) rather than NaN, so that the
// shown entry never poisons a later constant-force run.
VectorComponents newtonForceAtStart(const ForceModel& model, double mass);
VectorComponents coulombForceAtStart(const ForceModel& model, double charge);

// The friction frame: the slider position (0..200) of a coefficient, and the
// coefficient a typed text gives. Int(k x 100) would turn 0.29 into 28.
int frictionSliderPosition(double k);

// The checks of a coefficient typed in the frame.
enum class FrictionEntry { Accepted, Empty, NotANumber, TooLarge, Negative };
FrictionEntry classifyFrictionEntry(const QString& text, bool decimalComma,
                                    double* value = nullptr);

// Friction drawn at the start: when a component is longer than 5 cm the
// scale is multiplied by 5 once. Returns the new scale, or nullopt to keep it.
std::optional<double> frictionScaleChange(VectorComponents f, double forceScale);

// Spring tension that cannot be drawn: shorter than a tenth of a centimetre
// on both axes, or longer than 10 cm on both.
bool springTensionUndrawable(VectorComponents t, double forceScale);

// The scale tests of the central forces (centre relative to O, metres).
// Newton: a centre more than 5 cm right of or above the origin.
bool newtonScaleTooSmall(double centreX, double centreY, double metresPerUnit);
// Coulomb: both coordinates below a tenth of a centimetre (signed).
bool coulombScaleTooLarge(double centreX, double centreY, double metresPerUnit);

// The force scale that draws the only force between 1 and 5 cm, by factors of
// 5; the division stops once the scale is below 1e-40. A zero or non-finite
// component keeps the scale.
double centralForceScale(VectorComponents f, double forceScale);

// Colour of a force drawn by these commands: the pending colour, which then
// becomes the force colour and is cleared, or the colour of the next force.
ColourNumber takeNewForceColour(const ForceList& list, int& pendingColour,
                                ColourNumber& forceColour);

// Changing the force scale keeps every force of the list at its canvas point
// (their application points are stored times the scale).
void changeForceScale(ForceList& list, double& forceScale, double newScale);

}  // namespace vortilo
