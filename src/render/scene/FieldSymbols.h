#pragma once

#include "frame/WorldFrame.h"
#include "render/Surface.h"
#include <QString>

namespace vortilo {

// Field symbols sit at the middle of the drawing area, near its top.
// `erase` draws the same strokes and labels in the background colour.

// Downward arrow of g (label "g") or g*sin(alpha) (label "g'"): value in
// N/kg, scale in N/kg per canvas unit; thick when the frame is zoomed.
void drawGravitySymbol(Surface& surface, const WorldFrame& frame, double value, double scale,
                       const QString& label, ColourNumber colour, bool erase = false);

// Circle of radius 100; Bz > 0 (out of the plane) a point at its centre,
// otherwise a cross; the label "B" in black with its sign.
void drawMagneticSymbol(Surface& surface, const WorldFrame& frame, double bz, ColourNumber colour,
                        bool erase = false);
// Only the inside of the B symbol (the point or the cross), for the direction
// button that flips it.
void drawMagneticCentre(Surface& surface, const WorldFrame& frame, double bz, ColourNumber colour);

}  // namespace vortilo
