#pragma once

#include "acquisition/MeasuredPoints.h"

namespace vortilo {

// What the x, y and t labels of the acquisition windows show, and what the
// exports write: positions from a reference point (metres), y by the
// orientation chosen, t = dt x image.
struct PointReadout {
    double x = 0, y = 0, t = 0;
};

// y of a picture point (y down) from the reference, in the orientation chosen.
inline double shownAcquisitionY(double y, double referenceY, bool yAxisDown)
{
    return yAxisDown ? y - referenceY : referenceY - y;
}

inline PointReadout pointReadout(const MeasuredPoints& points, int image, PointChoice which,
                                 double referenceX, double referenceY, bool yAxisDown, double dt)
{
    return {points.x(image, which) - referenceX,
            shownAcquisitionY(points.y(image, which), referenceY, yAxisDown), dt * image};
}

}  // namespace vortilo
