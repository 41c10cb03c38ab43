#pragma once

#include "acquisition/MeasuredPoints.h"
#include <QPointF>
#include <QSizeF>

namespace vortilo {

// The point just recorded, for the arrow keys' fine correction.
struct RecordedPoint {
    int image = -1;  // -1: none yet
    PointChoice point = PointChoice::First;
};

// Moves a pointed position by deltaMetres, keeping it on the picture
// (pictureMetres from the top-left corner): a coordinate may not reach 0,
// which reads as "not pointed". False, with nothing changed, when that
// point of the image was not pointed.
bool nudgePoint(MeasuredPoints& points, RecordedPoint which, QPointF deltaMetres,
                QSizeF pictureMetres);

}  // namespace vortilo
