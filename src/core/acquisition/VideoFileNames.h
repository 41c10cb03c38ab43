#pragma once

#include <QString>

namespace vortilo {

// Video frames per pointed image: MPEG-1 files ("mpg", "m1v") were read one
// frame in three, every other file frame by frame.
int defaultFrameStep(const QString& videoPath);

// The comment file of a video: its name with the extension replaced by
// ".txt" ("chute.mp4" gives "chute.txt"; a name without extension gets one).
QString commentFilePath(const QString& videoPath);

// Panel 2 of the video window: "dt = 40 ms". Rounded to the microsecond, so
// that a 29.97 images/s film reads "dt = 33,367 ms" rather than fifteen digits.
QString dtStatusText(double dt, bool decimalComma);

}  // namespace vortilo
