#pragma once

#include <span>

namespace vortilo {

class GraphPlot;
class MarkerPainter;
class Surface;
struct Session;
struct WorldFrame;

// The scene drawn from the stored state, one function per step of the
// redraw, listed in the order the redraw runs them. They only read the
// session: the window's redraw keeps the controls and the state that its
// steps move on (the pending origin, the field's angle, the next force entry,
// the paced replay). A printed page, a graph or video window draws the same
// scene with drawScene or with the steps it needs.

// Whether the scene marks the origin: both coordinates set, and a scale.
bool hasOriginPoint(const WorldFrame& frame);

// The frame of the drawing area, at the normal scale only.
void drawAreaFrame(const Session& session, Surface& surface);
// The origin cross and its "0".
void drawSceneOrigin(const Session& session, Surface& surface);
// The axes Ox and Oy when they are drawn, then the changed axes x' and y'.
void drawSceneAxes(const Session& session, Surface& surface);
// The fields: the arrow of g (g' on the inclined plane), the vector E and the
// symbol of B, each when it is not zero.
void drawSceneFields(const Session& session, Surface& surface);
// The forces of the list, the balance vectors, then the friction and spring
// vectors at the start of the motion.
void drawSceneForces(const Session& session, Surface& surface);
// The user's rectangles, circles and arcs, segments and texts.
void drawSceneAnnotations(const Session& session, Surface& surface);
// The pendulum at its start, under the pendulum law only.
void drawScenePendulum(const Session& session, Surface& surface);

// How many stored points a redraw replays: those drawn so far (a run's too)
// cut to maxPoints and to the arrays, whatever a damaged file claimed.
int replayedPointCount(const Session& session);
// Stored points first..last: their markers on the canvas in one batch, then
// on each graph window. Returns what MarkerPainter::plot returns.
bool drawStoredPoints(const Session& session, Surface& surface, MarkerPainter& painter,
                      std::span<GraphPlot* const> graphs, int first, int last);

// The initial velocity V0, when it is not zero.
void drawSceneVelocity(const Session& session, Surface& surface);
// The origin as the marker style shows it, over the first point.
void drawSceneOriginMarker(const Session& session, Surface& surface);
// The centre of a central force or of a spring, when there is one.
void drawSceneCentre(const Session& session, Surface& surface);

// Every step above in the redraw's order (the measured points of a
// comparison, render/analysis/ComparisonDrawing.h, after the annotations), with all the stored
// points at once and nothing after the annotations when no point is allowed (maxPoints 0): the
// picture the redraw draws inside the area's frame.
void drawScene(const Session& session, Surface& surface);

// The stored trajectory as plain dots, for the shell's short redraw.
void drawTrajectoryDots(const Session& session, Surface& surface);

}  // namespace vortilo
