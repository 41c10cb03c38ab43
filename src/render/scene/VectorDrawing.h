#pragma once

#include "forces/VectorGeometry.h"  // angleOf
#include "render/Surface.h"
#include <QFont>
#include <QPointF>
#include <QString>

namespace vortilo {

// Every vector of the scene (velocity, forces, fields, balance, tool vectors)
// and the axes share these routines. Positions are canvas units (y down);
// components and angles are physical (y up, degrees counter-clockwise).

// Degrees to radians as the program has always converted them: stored angles
// and drawings depend on this value.
inline constexpr double kDrawingPi = 3.14159;

// Arial 9, plain: the font of every vector label.
QFont labelFont();

// Zoom factors above 1 draw shafts and heads thick.
inline bool drawsThick(double zoomFactor) { return zoomFactor > 1; }

// Head at `tip` of a vector of direction `angle`. Nothing when a coordinate
// of the tip is <= 0; colour -1 is black.
void drawArrowHead(Surface& surface, QPointF tip, double angle, ColourNumber colour,
                   double zoomFactor);
// The same strokes in the background colour.
void eraseArrowHead(Surface& surface, QPointF tip, double angle, double zoomFactor);

// The vector sign over a label just printed: drawn relative to the current
// position, in black (or the background colour to erase it).
void vectorMark(Surface& surface);
void eraseVectorMark(Surface& surface);

// Shaft from base to tip: one line, or when thick 5z + 1 parallel lines
// spread across the shaft by (sin a, cos a).
void drawShaft(Surface& surface, QPointF base, QPointF tip, double angle, ColourNumber colour,
               double zoomFactor);

// Tip of a vector of physical components (vx, vy) drawn from `base` at
// `scale` units per canvas unit.
QPointF vectorTip(QPointF base, double vx, double vy, double scale);

// How far the print position moves back after a label, before the sign.
inline double nameLabelBack(const QString& name) { return 40.0 * name.size(); }  // forces
inline constexpr double kLetterLabelBack = 40;    // "E", "S", "X", "X1", "X2"
inline constexpr double kVelocityLabelBack = 80;  // "V0"

struct VectorDrawing {
    QPointF base;             // canvas units
    double vx = 0, vy = 0;    // physical components, y up
    double scale = 1;         // units of the quantity per canvas unit
    ColourNumber colour = 0;  // shaft and head
    QString label;            // empty: no label and no sign
    double labelBack = 0;     // see the constants above
    double zoomFactor = 1;
    bool head = true;
};

// Shaft, label (label font, current fore colour) at the middle of the shaft,
// vector sign, head. Nothing is drawn for a scale that is not a positive
// number or for a tip that is not finite. Returns the vector's angle.
double drawVector(Surface& surface, const VectorDrawing& vector);
// The same strokes and label in the background colour; the fore colour is
// left as it was.
void eraseVector(Surface& surface, const VectorDrawing& vector);

}  // namespace vortilo
