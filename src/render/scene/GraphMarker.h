#pragma once

#include "render/Surface.h"

namespace vortilo {

struct Session;

// The marker of trajectory point i at (X, Y) in a time-graph window, sizes in
// that window's own units. Style 2 joins each point to the window's current
// point; styles 4, 5 and 7 mark only every tenth point.
void plotGraphMarker(Surface& window, QPointF at, int i, int markerStyle, ColourNumber colour);

// A time-graph window as the drawing sees it: its surface, and where
// trajectory point i at time t goes on it.
class GraphPlot {
public:
    virtual ~GraphPlot() = default;
    virtual Surface& graphSurface() = 0;
    virtual QPointF graphPoint(int i, double t) const = 0;
};

// The markers of stored points first..last on a graph window, in the
// session's marker style and trajectory colour.
void plotGraphMarkers(const Session& session, GraphPlot& graph, int first, int last);

}  // namespace vortilo
