#pragma once

#include "render/Surface.h"
#include <QPointF>

namespace vortilo {

struct Session;
struct WorldFrame;

// The strokes of the measuring tools (canvas units, y down). Erasing draws
// the same dots in the background colour.

// 21 dots from a to b, a twentieth of the segment apart; nothing when a == b.
void drawDottedSegment(Surface& surface, QPointF a, QPointF b, ColourNumber colour);

// The position tool's crosshair: dots every 100 units through `at`, across
// the whole drawing area from 10 units inside each edge.
void drawDottedCrosshair(Surface& surface, const WorldFrame& frame, QPointF at,
                         ColourNumber colour);

// The angle tool's horizontal reference through `at`, dots every 100 units
// across the drawing area.
void drawDottedHorizontal(Surface& surface, const WorldFrame& frame, QPointF at,
                          ColourNumber colour);

// Two strokes crossing at `at`, each 2 * halfSize long.
void drawToolCross(Surface& surface, QPointF at, double halfSize, ColourNumber colour);

// The angle tool's arc of radius 500 at `centre`: from 0 to the angle when it
// is positive, from 360 degrees + angle round to 0 otherwise; nothing for 0.
void drawAngleArc(Surface& surface, QPointF centre, double degrees, ColourNumber colour);

// Step 26 of the redraw: the velocity vectors, the acceleration vectors, the
// energy bars and the distance marks kept by the tools, each list in the
// order it was filled. Entries naming a point the trajectory no longer holds
// are passed over.
void drawToolResults(const Session& session, Surface& surface);

}  // namespace vortilo
