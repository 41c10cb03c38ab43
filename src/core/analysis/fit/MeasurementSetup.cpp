/*
 * Turns a video's pointed images into a comparison reference and prepares the session for it.
 * Positions are taken relative to the first image that carries point 1. compareWithMeasurement
 * then sets the scale and origin so these points sit centred in the drawing area and hands them to
 * the trajectory. It starts the comparison with a zero initial velocity and gravity along -y.
 */
#include "analysis/fit/MeasurementSetup.h"

#include "acquisition/VidFile.h"
#include "analysis/ModelComparison.h"
#include "frame/FrameMath.h"
#include "shell/Session.h"

#include <algorithm>

namespace vortilo {

std::vector<RelativePosition> firstPointPositions(const VidContents& c)
{
    std::vector<RelativePosition> out;
    const PointedImage* first = nullptr;
    // Images beyond pointCount are ignored, as are images without point 1. The first kept position
    // is always (0, 0).
    const int n = std::min(c.pointCount, int(c.images.size()));
    for (int k = 0; k < n; ++k) {
        const PointedImage& p = c.images[std::size_t(k)];
        if (!p.hasPoint1()) continue;
        if (!first) first = &p;
        out.push_back({p.x1 - first->x1, p.y1 - first->y1});
    }
    return out;
}

void compareWithMeasurement(Session& s, const std::vector<RelativePosition>& positions, double dt)
{
    WorldFrame& f = s.frame;
    // The box starts at 0, so it always contains the first point's place.
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const RelativePosition& p : positions) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The points take at most 60 % of the area, so that the model may run
    // a little past them before it meets the edge.
    const double areaWidth = f.areaRight - f.areaLeft, areaHeight = f.areaBottom - f.areaTop;
    // These are the metres per unit the span needs to fill 60 % of the area: points 3 m wide in an
    // area 10 units wide need 0.5. The scale only ever grows.
    const double needed =
        std::max((right - left) / (0.6 * areaWidth), (bottom - top) / (0.6 * areaHeight));
    if (needed > f.metresPerUnit) f.metresPerUnit = needed;
    const double m = f.metresPerUnit;
    // The area's centre in metres minus the points' centre, so shifting the positions by the
    // origin centres them.
    f.originX = (f.areaLeft + f.areaRight) / 2 * m - (left + right) / 2;
    f.originY = (f.areaTop + f.areaBottom) / 2 * m - (top + bottom) / 2;

    s.params.dt = dt;
    // The comparison is cleared before the trajectory is replaced. beginComparison comes last,
    // once the trajectory, flags and forces are set.
    s.comparison = {};
    handOverPositions(s.trajectory, positions, dt);
    shiftTrajectory(s.trajectory, f.originX, f.originY);
    // As "Origine" takes a measured trajectory over.
    s.trajectory.measured = false;
    s.comparison.placedMeasurement = true;
    s.initialVelocity.vx = s.initialVelocity.vy = 0;
    s.forces.gravityY = -s.params.gravity;
    beginComparison(s);
}

}  // namespace vortilo
