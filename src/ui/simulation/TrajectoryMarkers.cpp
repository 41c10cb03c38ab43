/*
 * Draws stored trajectory points and first takes on any trajectory colour waiting in the
 * annotations. The colour is adopted before the points are drawn, so they already use it.
 */
#include "ui/simulation/TrajectoryMarkers.h"

#include "render/scene/SceneDrawing.h"
#include "shell/Session.h"

namespace vortilo {

void adoptPendingColour(Session& s)
{
    int& pending = s.annotations.pendingColour;
    // -1 means no colour is waiting; putting it back to -1 makes each chosen colour be adopted
    // only once.
    if (pending != -1) {
        s.colours.trajectory = pending;
        pending = -1;
    }
}

void plotMarkers(Session& s, Surface& surface, MarkerPainter& painter, int first, int last,
                 std::span<GraphPlot* const> graphs)
{
    adoptPendingColour(s);
    // newSegment is cleared only when drawStoredPoints reports that it drew, so a pass that draws
    // nothing leaves the segment still to begin.
    if (drawStoredPoints(s, surface, painter, graphs, first, last)) s.run.newSegment = false;
}

}  // namespace vortilo
