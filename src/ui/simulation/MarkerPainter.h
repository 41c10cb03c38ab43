#pragma once

#include <QPointF>
#include <vector>

namespace vortilo {

class Surface;
struct Session;

// plotPoint: the marker of point i of TrajectoryStore in the current
// markerStyle, in trajectoryColour (a pending colour is adopted first). With
// the continuous line a point after newSegment (and point 1) is a dot and
// clears newSegment.
void plotPoint(Session& session, Surface& surface, int i);

// The block of style 7 at the origin, drawn before the first point of a run.
void drawOriginBlock(Session& session, Surface& surface);

// Draws the markers of points first..last in one batch: the small markers go
// to Surface::markers, which the screen image writes straight into its
// memory. Keeps its buffer between calls so a run allocates once.
class MarkerPainter {
public:
    void plot(Session& session, Surface& surface, int first, int last);

private:
    std::vector<QPointF> centres_;
};

}  // namespace vortilo
