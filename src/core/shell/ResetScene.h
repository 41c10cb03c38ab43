#pragma once

#include "shell/Session.h"

namespace vortilo {

// Bounds of the scale rules applied by resetSceneState (metres, or metres per
// second, per canvas unit).
inline constexpr double kMinKeptPositionScale = 0.0002564102564102564;  // 1 cm for 0.1 mm
inline constexpr double kMaxKeptPositionScale = 2564.102564102564;      // 1 cm for 1000 km
inline constexpr double kMaxResetVelocityScale = 1.2820513;             // 1 cm for 500 m/s
// A maximum number of points below this returns to the default.
inline constexpr double kKeptMaxPoints = 20000;
inline constexpr double kDefaultMaxPoints = 8000;

// The state part of resetScene: the scene, the run, the scales and the colours
// return to their start-up values. windowWidth and windowHeight, in canvas
// units, give the provisional drawing area (the next resize fixes it).
// Values the user chose on purpose survive: a maximum of points of 20000 or
// more, a position scale outside the everyday range, a large velocity scale.
void resetSceneState(Session& session, double windowWidth, double windowHeight);

}  // namespace vortilo
