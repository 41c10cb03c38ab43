#pragma once

namespace vortilo {

// What a scene file may hold. A value beyond these comes from a damaged file:
// the reader refuses it before it reaches an allocation or the drawing code's
// conversions to integers.

// N (maxPoints): the bounds of the parameter entry.
inline constexpr double kMinMaxPoints = 10;
inline constexpr double kMaxMaxPoints = 1000000;
// A pendulum run stores N + 1 points.
inline constexpr int kMaxTrajectoryPoints = static_cast<int>(kMaxMaxPoints) + 1;
// Colour numbers are 0xBBGGRR.
inline constexpr int kMaxColourNumber = 0xFFFFFF;
// Points; no font dialog offers more.
inline constexpr double kMaxFontSize = 1000;

}  // namespace vortilo
