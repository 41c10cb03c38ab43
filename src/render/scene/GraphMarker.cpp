#include "render/scene/GraphMarker.h"

#include "shell/Session.h"

namespace vortilo {

namespace {

void cross(Surface& w, QPointF at, double halfWidth, double halfHeight, ColourNumber colour)
{
    w.line(at - QPointF(halfWidth, 0), at + QPointF(halfWidth, 0), colour);
    w.line(at - QPointF(0, halfHeight), at + QPointF(0, halfHeight), colour);
}

}  // namespace

void plotGraphMarker(Surface& w, QPointF at, int i, int markerStyle, ColourNumber colour)
{
    const bool tenth = i % 10 == 0;
    switch (markerStyle) {
    case 0: cross(w, at, 0.05, 0.05, colour); break;
    case 1: w.point(at, colour); break;
    case 2:
        if (i <= 1)
            w.point(at, colour);
        else
            w.lineTo(at, colour);
        break;
    case 3: w.box(at - QPointF(0.05, 0.05), at + QPointF(0.05, 0.05), colour); break;
    case 4:
        if (tenth) cross(w, at, 0.1, 0.2, colour);
        break;
    case 5:
    case 7:
        if (tenth) w.box(at - QPointF(0.1, 0.2), at + QPointF(0.1, 0.2), colour);
        break;
    case 6: cross(w, at, 0.15, 0.15, colour); break;
    default: break;
    }
}

void plotGraphMarkers(const Session& s, GraphPlot& graph, int first, int last)
{
    for (int i = first; i <= last; ++i)
        plotGraphMarker(graph.graphSurface(), graph.graphPoint(i, s.params.dt * i), i,
                        s.runOptions.markerStyle, s.colours.trajectory);
}

}  // namespace vortilo
