#pragma once

#include "simulation/RunMessage.h"
#include <optional>

namespace vortilo {

struct PendulumState;
struct WorldFrame;

// The program converts typed degrees with this value of pi.
inline constexpr double kDegreePi = 3.14159;
// Angle proposed by the first set-up: 10 degrees.
inline constexpr double kFirstPendulumAngle = 0.1745327777777778;
// Position scale of the pendulum scene: 1 cm for 0.1 m.
inline constexpr double kPendulumMetresPerUnit = 0.1 / 390.0;

inline double degreesToRadians(double degrees) { return degrees * kDegreePi / 180.0; }
inline double radiansToDegrees(double radians) { return 180.0 * radians / kDegreePi; }

// Angular acceleration (rad/s^2) for the angle theta (rad) and the angular
// velocity omega (rad/s): -(g/L).sin(theta) - k.omega, k the damping rate (s^-1).
double pendulumAcceleration(double theta, double omega, double g, double wireLength,
                            double damping);

// The wire length used by a run: 1 m when none was set.
double effectiveWireLength(const PendulumState& pendulum);

// Set-up: the values proposed by the two questions, filled in the first time.
void proposePendulumDefaults(PendulumState& pendulum);

// Refusals of the two set-up questions (warning, title "Pendule simple");
// nothing when the value is accepted. Lengths in m, angles in rad.
std::optional<RunMessage> wireLengthProblem(double length);
std::optional<RunMessage> initialAngleProblem(double angle);

struct CanvasPoint {
    double x = 0, y = 0;  // m from the canvas corner, y down
};

// The bob on a wire of length L (m) at the angle theta (rad) from the
// downward vertical; O is the lowest point of its circle.
CanvasPoint bobPosition(const WorldFrame& frame, double wireLength, double theta);

// Where the set-up puts the origin, from the main window's size in twips and
// state, with the position scale s (m per canvas unit).
CanvasPoint pendulumOrigin(double metresPerUnit, double widthTwips, double heightTwips,
                           bool maximised);

}  // namespace vortilo
