#pragma once

#include <QPointF>

namespace vortilo {

// Degrees to radians the way every typed angle has always been converted.
inline constexpr double kAnglePi = 3.14159;

// Direction of (x, y) in degrees. x = 0 gives 90 when y > 0, otherwise -90
// (so the zero vector gives -90).
double angleOf(double x, double y);

// Physical components of a vector, y upwards.
struct VectorComponents {
    double x = 0, y = 0;
    friend bool operator==(const VectorComponents&, const VectorComponents&) = default;
};

// The vector drawn on the canvas from tail to tip (canvas units, y down) at
// `scale` units of the quantity per canvas unit.
VectorComponents componentsFromDrag(QPointF tail, QPointF tip, double scale);

// True when the vector is at most 39 canvas units (a tenth of a centimetre)
// long along both axes: such a drawn vector is not kept.
bool tooShortToKeep(VectorComponents v, double scale);

// Components of a typed magnitude and angle (degrees). The axis angles give
// exact zeros, so 90 degrees is purely vertical.
VectorComponents componentsFromPolar(double magnitude, double angleDegrees);

// The scale that draws the dominant component (x when |x| > |y|, else y)
// between 1 and 5 cm, changing the scale by factors of 5. A zero vector, a
// scale that is not a positive number or a non-finite component keeps the
// scale as it is.
double rescaledVectorScale(VectorComponents v, double scale);

// True when a component would be drawn longer than 3900 canvas units (10 cm).
bool longerThanTenCentimetres(VectorComponents v, double scale);

// A point kept as canvas units times a scale, re-expressed for a new scale so
// that it stays at the same canvas point.
QPointF rescaledPoint(QPointF scaledPoint, double oldScale, double newScale);

}  // namespace vortilo
