#include "acquisition/PointNudge.h"

#include <algorithm>

namespace vortilo {

namespace {
// The smallest coordinate kept, as a share of the picture: far below the
// 1/8 pixel a pointing is good for, far above 0.
constexpr double kEdge = 1e-6;

double clampInside(double v, double size) { return std::clamp(v, size * kEdge, size); }
}  // namespace

bool nudgePoint(MeasuredPoints& points, RecordedPoint which, QPointF delta, QSizeF picture)
{
    const PointedImage before = points.at(which.image);
    const bool first = which.point == PointChoice::First;
    if (first ? !before.hasPoint1() : !before.hasPoint2()) return false;
    if (picture.isEmpty()) return false;
    PointedImage* p = points.edit(which.image);
    double& x = first ? p->x1 : p->x2;
    double& y = first ? p->y1 : p->y2;
    x = clampInside(x + delta.x(), picture.width());
    y = clampInside(y + delta.y(), picture.height());
    return true;
}

}  // namespace vortilo
