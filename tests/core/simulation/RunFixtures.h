#pragma once

#include "shell/Session.h"
#include "simulation/RunControl.h"

namespace vortilo::testing {

// A session with the given position scale (m per canvas unit) and the origin
// at the canvas point (unitX, unitY); the stop limits at the borders, as
// resetScene leaves them.
inline Session sceneAt(double metresPerUnit, double unitX, double unitY)
{
    Session s;
    s.frame.metresPerUnit = metresPerUnit;
    s.frame.originX = unitX * metresPerUnit;
    s.frame.originY = unitY * metresPerUnit;
    resetStopLimits(s.run, s.frame);
    return s;
}

// 1 m per canvas unit, origin in the middle of the drawing area: a scene
// where nothing leaves the area by accident.
inline Session wideScene() { return sceneAt(1.0, 6000, 4000); }

inline void addForce(Session& s, double fx, double fy, const QString& name = QStringLiteral("F"))
{
    const int i = ++s.forceList.count;
    ForceEntry& force = s.forceList.at(i);
    force.name = name;
    force.fx = fx;
    force.fy = fy;
}

// Displayed coordinates of stored point i.
inline double shownX(const Session& s, int i)
{
    return s.trajectory.x[static_cast<std::size_t>(i)] - s.frame.originX;
}
inline double shownY(const Session& s, int i)
{
    return s.frame.originY - s.trajectory.y[static_cast<std::size_t>(i)];
}

}  // namespace vortilo::testing
