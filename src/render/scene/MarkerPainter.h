#pragma once

#include <QPointF>
#include <vector>

namespace vortilo {

class Surface;
struct Session;

// The markers of points first..last of TrajectoryStore in the current
// markerStyle and trajectoryColour, drawn in one batch: the markers and
// blocks go to Surface::markers, which the screen image writes straight into
// its memory, and the continuous line to Surface::polyline. Keeps its buffer
// between calls so a run allocates once.
//
// With the continuous line, point 1 and, when run.newSegment is set, point
// `first` are dots; the others are joined to the point before. The painter
// only reads the session: plot() returns true when it drew such a line, so
// that the caller clears newSegment (the new segment has begun).
class MarkerPainter {
public:
    bool plot(const Session& session, Surface& surface, int first, int last);

private:
    std::vector<QPointF> centres_;
};

// The block of style 7 at the origin, drawn before the first point of a run.
void drawOriginBlock(const Session& session, Surface& surface);

}  // namespace vortilo
