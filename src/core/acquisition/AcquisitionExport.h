#pragma once

#include "acquisition/AcquisitionState.h"
#include "acquisition/MeasuredPoints.h"
#include "export/ExportTable.h"

namespace vortilo {

// What the video and image windows export: rows for images 0..lastImage,
// t = dt x i, x = xk[i] - referenceX, y by orientation from referenceY
// (yk[i] - referenceY with y down, referenceY - yk[i] with y up), one point or
// two. The video window's reference is the origin of the acquisition, the
// image window's point 1 of image 0.
struct AcquisitionRows {
    ExportSource source = ExportSource::VideoWindow;
    int lastImage = -1;
    double dt = 0.04;
    double referenceX = 0, referenceY = 0;
};

ExportTable acquisitionTable(const MeasuredPoints& points, const AcquisitionState& acquisition,
                             const AcquisitionRows& rows);

}  // namespace vortilo
