/*
 * Draws the scene from the session in the steps the redraw uses, each reading the frame, colours,
 * forces and stored trajectory and passing the drawing to Surface and to the scene and vector
 * helpers. drawScene runs them in a fixed order: origin, axes, fields, forces, annotations and
 * reference series, then, unless maxPoints is 0, the pendulum, the stored points, V0, the origin
 * marker and the centre. Later items paint over earlier ones. Several steps set the label font and
 * the fore colour from text slot 0 before the helpers draw.
 */
#include "render/scene/SceneDrawing.h"

#include "render/Surface.h"
#include "render/analysis/ComparisonDrawing.h"
#include "render/scene/AnnotationDrawing.h"
#include "render/scene/FieldSymbols.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/GraphMarker.h"
#include "render/scene/MarkerPainter.h"
#include "render/scene/PendulumDrawing.h"
#include "render/scene/SceneVectors.h"
#include "shell/Session.h"
#include "simulation/RunControl.h"

#include <algorithm>

namespace vortilo {

namespace {

// Reads items[0] without a check, so the texts list is expected to hold at least one entry.
ColourNumber textSlotColour(const Session& s) { return s.annotations.texts.items[0].colourChoice; }

}  // namespace

bool hasOriginPoint(const WorldFrame& f)
{
    // A zero coordinate on either axis counts as unset, so an origin placed exactly at x = 0 or y
    // = 0 is never marked.
    return f.originX != 0 && f.originY != 0 && f.metresPerUnit > 0;
}

void drawAreaFrame(const Session& s, Surface& surface)
{
    const WorldFrame& f = s.frame;
    // A zoomed view skips the box entirely.
    if (f.zoomFactor == 1)
        surface.box(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom),
                    s.colours.frame);
}

void drawSceneOrigin(const Session& s, Surface& surface)
{
    if (!hasOriginPoint(s.frame)) return;
    surface.setFont(labelFont());
    surface.setForeColour(textSlotColour(s));
    drawOriginCross(surface, originPoint(s.frame), s.colours.trajectory);
}

void drawSceneAxes(const Session& s, Surface& surface)
{
    surface.setFont(labelFont());
    surface.setForeColour(textSlotColour(s));
    const WorldFrame& f = s.frame;
    // The font and fore colour are set even when a missing scale stops the step here.
    if (!(f.metresPerUnit > 0)) return;
    if (f.axesDrawn) drawAxes(surface, f, s.colours.axes);
    // The changed axes depend only on a non-zero axisAngle, not on axesDrawn.
    if (f.axisAngle != 0) drawChangedAxes(surface, f, s.colours.axes, s.colours.trajectory);
}

void drawSceneFields(const Session& s, Surface& surface)
{
    const ForceModel& m = s.forces;
    const ColourNumber colour = s.colours.field;
    // Drawn whenever the model has vertical gravity. A non-zero inclined value replaces the
    // session's g and is labelled g': inclined 4.9 draws "g'" at 4.9, inclined 0 draws
    // params.gravity as "g".
    if (m.gravityY != 0) {
        const double inclined = s.fields.inclinedGravity;
        const bool primed = inclined != 0;
        drawGravitySymbol(surface, s.frame, primed ? inclined : s.params.gravity, s.scales.gravity,
                          primed ? QStringLiteral("g'") : QStringLiteral("g"), colour);
    }
    if (m.electricX != 0 || m.electricY != 0)
        drawVector(surface, electricVector(m, s.fields, s.scales, s.frame, colour));
    if (m.magneticField != 0) drawMagneticSymbol(surface, s.frame, m.magneticField, colour);
}

void drawSceneForces(const Session& s, Surface& surface)
{
    const ForceList& list = s.forceList;
    // Clamped to 0..kMaxForces so a damaged count cannot index past the list. Forces are numbered
    // from 1.
    const int count = std::clamp(list.count, 0, ForceList::kMaxForces);
    for (int i = 1; i <= count; ++i) drawForce(surface, list, i, s.scales, s.frame);
    for (const VectorDrawing& v : balanceVectors(s.balance, list, s.scales, s.frame,
                                                 static_cast<ColourNumber>(s.balance.colour)))
        drawVector(surface, v);
    for (const VectorDrawing& v :
         specialForceVectors(s.specialForces, s.forces, list, s.scales, s.frame))
        drawVector(surface, v);
}

void drawSceneAnnotations(const Session& s, Surface& surface)
{
    drawAnnotations(surface, s.annotations, s.frame.metresPerUnit);
}

void drawScenePendulum(const Session& s, Surface& surface)
{
    if (s.forces.law == ForceLaw::Pendulum) drawPendulumFigure(s, surface);
}

int replayedPointCount(const Session& s)
{
    const TrajectoryStore& t = s.trajectory;
    const double max = s.params.maxPoints;
    int count = pointsSoFar(s.run, t);
    // A negative maxPoints means no limit. Example: 500 points so far with maxPoints 300 gives
    // 300, a capacity of 200 then cuts it to 200, and a negative count becomes 0.
    if (max >= 0 && count > max) count = static_cast<int>(max);
    return std::clamp(std::min(count, t.capacity()), 0, t.capacity());
}

bool drawStoredPoints(const Session& s, Surface& surface, MarkerPainter& painter,
                      std::span<GraphPlot* const> graphs, int first, int last)
{
    // Canvas markers come first, then the graph windows. drawScene passes no graphs.
    const bool line = painter.plot(s, surface, first, last);
    for (GraphPlot* g : graphs) plotGraphMarkers(s, *g, first, last);
    return line;
}

void drawSceneVelocity(const Session& s, Surface& surface)
{
    const InitialVelocity& v = s.initialVelocity;
    if (v.vx == 0 && v.vy == 0) return;
    drawVector(surface, initialVelocityVector(v, s.scales, s.frame, s.colours.velocity));
}

void drawSceneOriginMarker(const Session& s, Surface& surface)
{
    if (!hasOriginPoint(s.frame)) return;
    surface.setFont(labelFont());
    drawOriginMarker(surface, originPoint(s.frame), s.runOptions.markerStyle, s.colours.trajectory);
}

void drawSceneCentre(const Session& s, Surface& surface)
{
    const ForceModel& m = s.forces;
    // A centre at (0, 0) is treated as no centre.
    if (m.centreX == 0 && m.centreY == 0) return;
    surface.setFont(labelFont());
    surface.setForeColour(textSlotColour(s));
    drawCentreMark(surface, s.frame, m.centreX, m.centreY, s.colours.trajectory);
}

void drawScene(const Session& s, Surface& surface)
{
    drawSceneOrigin(s, surface);
    drawSceneAxes(s, surface);
    drawSceneFields(s, surface);
    drawSceneForces(s, surface);
    drawSceneAnnotations(s, surface);
    drawReferenceSeries(s, surface);
    // maxPoints 0 stops the redraw after the reference series: no pendulum, points or markers.
    if (s.params.maxPoints == 0) return;
    drawScenePendulum(s, surface);
    MarkerPainter painter;
    // Stored points are indexed from 1, so 1..count covers all of them.
    drawStoredPoints(s, surface, painter, {}, 1, replayedPointCount(s));
    drawSceneVelocity(s, surface);
    drawSceneOriginMarker(s, surface);
    drawSceneCentre(s, surface);
}

void drawTrajectoryDots(const Session& s, Surface& surface)
{
    const TrajectoryStore& t = s.trajectory;
    const double scale = s.frame.metresPerUnit;
    // Dots use the capacity cut but not the maxPoints cut of replayedPointCount.
    const int n = std::min(pointsSoFar(s.run, t), t.capacity());
    if (n <= 0 || scale <= 0) return;
    // Stored metres divided by metres per canvas unit give canvas positions.
    for (int i = 1; i <= n; ++i)
        surface.point(QPointF(t.x[i] / scale, t.y[i] / scale), s.colours.trajectory);
}

}  // namespace vortilo
