#pragma once

class QTextStream;

namespace vortilo {

struct CliOptions;

// vortilo-cli track VIDEO --scale X1,Y1,X2,Y2,LENGTH --at N:X,Y[,X2,Y2]
//                         [--to M] -o OUT.vid
// The automatic tracking of the video window without a window: image 0 is
// frame N with the object at (X, Y) (picture pixels from the top-left
// corner), then every frame up to M (the last one by default) is tracked,
// and the pointing is saved as the trajectory window saves it. When the
// tracker loses the object, the images tracked so far are saved all the
// same, the image where it stopped is named and the status is 1.
int runTrackCommand(const CliOptions& options, QTextStream& out, QTextStream& err);

}  // namespace vortilo
