#pragma once

#include "frame/WorldFrame.h"
#include "scene/AnnotationStores.h"
#include "shell/Dialogs.h"
#include <QPointF>
#include <QString>
#include <algorithm>

namespace vortilo {

// Adding and removing annotation objects. Every store keeps its prepared
// next slot at index count: a new object fills it and the slot after it
// takes the same colour, so a kind keeps its colour until Couleur is used.

enum class AnnotationKind { Segment, Rectangle, Circle, Text };

// The message shown instead of adding to a full store; it names the limit.
QString annotationStoreFullMessage(AnnotationKind kind);
bool annotationStoreFull(const AnnotationStores& stores, AnnotationKind kind);
// Shows that message (warning, the command's title) and returns true when
// the store is full; the command then stops and nothing is overwritten.
bool refuseFullAnnotationStore(Dialogs& dialogs, const AnnotationStores& stores,
                               AnnotationKind kind, const QString& title);

// A colour picked with Couleur (-1: none) goes to `target` and is used up.
void takePendingColour(int& pendingColour, int& target);

// Each returns the index of the new object, or -1 when the store was full.
int addSegment(AnnotationStores& stores, QPointF from, QPointF to);
int addRectangle(AnnotationStores& stores, QPointF corner1, QPointF corner2);
// The prepared slot gives the colour, kind and angles; radius in metres.
int addCircle(AnnotationStores& stores, QPointF centre, double radius);

// A text placed at `at` with the canvas font (its colour is the fore colour
// the text takes when no colour is pending). The prepared text slot gives
// the colour unless one is pending; the next slot keeps the colour choice,
// the font and the colour of the text just placed.
int placeText(AnnotationStores& stores, QPointF at, const QString& text,
              const FontChoice& canvasFont);

// Removes object i (0..count-1): the later slots, the prepared one
// included, move down by one.
template <typename Store>
bool removeAnnotation(Store& store, int i)
{
    if (i < 0 || i >= store.count || store.count > Store::kSlots - 1) return false;
    std::move(store.items.begin() + i + 1, store.items.begin() + store.count + 1,
              store.items.begin() + i);
    --store.count;
    return true;
}

// The radius (metres) of a circle centred at `centre` for a pointer at `at`:
// only the horizontal offset counts; it is then cut so that the circle stays
// inside the drawing area less 50 units, one test per side in the order
// right, left, bottom, top, each cut counted in `cuts` (one beep each).
double circleRadius(const WorldFrame& frame, QPointF centre, QPointF at, int& cuts);

// An arc's angle typed in degrees, in radians as the arc commands keep it
// (pi taken as 3.14159).
double degreesToArcRadians(double degrees);

}  // namespace vortilo
