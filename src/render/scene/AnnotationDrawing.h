#pragma once

#include "render/Surface.h"
#include "scene/AnnotationStores.h"

namespace vortilo {

// The user's annotation objects. `colour` lets the blinking selection draw
// an object in the background colour; -1 is the object's own colour.
void drawRectangleShape(Surface& surface, const RectangleShape& r, ColourNumber colour = -1);
// Centre point, then the circle or arc: radius stored in metres, angles
// multiplied by the kind (0 full circle, 1 arc, -1 arc joined to the centre).
void drawCircleShape(Surface& surface, const CircleShape& c, double metresPerUnit,
                     ColourNumber colour = -1);
void drawSegment(Surface& surface, const Segment& g, ColourNumber colour = -1);
// The text in its own font at its position, in its colour.
void drawTextShape(Surface& surface, const TextShape& t, ColourNumber colour = -1);

// Every stored object: rectangles, circles and arcs, segments, texts, each
// store from index 0 to count - 1; the fore colour is black afterwards.
void drawAnnotations(Surface& surface, const AnnotationStores& stores, double metresPerUnit);

}  // namespace vortilo
