#pragma once

#include <span>

namespace vortilo {

class GraphPlot;
class MarkerPainter;
class Surface;
struct Session;

// Drawing the markers moves two pieces of run state on, which the render
// painter only reads: a trajectory colour chosen for the coming points
// (pendingColour) becomes trajectoryColour before the first of them, and a
// continuous line's new segment (run.newSegment) has begun once it is drawn.

void adoptPendingColour(Session& session);

// Stored points first..last on the canvas and on the given graph windows.
void plotMarkers(Session& session, Surface& surface, MarkerPainter& painter, int first, int last,
                 std::span<GraphPlot* const> graphs = {});

}  // namespace vortilo
