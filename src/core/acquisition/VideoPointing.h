#pragma once

#include "acquisition/AcquisitionReadout.h"
#include "acquisition/MeasuredPoints.h"
#include <QPointF>

namespace vortilo {

struct Session;

// Frames of the video the window may show, 0-based, both ends included.
struct FrameRange {
    int first = 0;
    int last = -1;
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

// The pointing state of the video window. Positions are frames of the file;
// picture units are picture pixels x 15 ("twips" of the picture), y down.
struct PointingState {
    bool pointingEnabled = false;  // a scale exists: clicks record points
    bool pointingStarted = false;  // image 0 has been fixed at firstFrame
    bool reviewing = false;        // an arrow moved the picture: a click corrects
    bool nextIsPoint1 = true;      // two-point pointing: the next click is point 1
    bool originPickMode = false;   // the next click gives the origin
    bool measureMode = false;      // the scale gesture is armed
    bool distanceMode = false;     // its real length is still to be asked
    int firstFrame = 0;            // frame of image 0
    int position = 0;              // frame shown
    QPointF scaleAnchor;           // press of the scale gesture, picture units
};

// The image a frame shows once pointing has started.
int imageAtFrame(int frame, int firstFrame, int frameStep);

// What a press on the picture did.
struct ClickOutcome {
    enum class Kind { Nothing, Origin, TooManyImages, Recorded };
    Kind kind = Kind::Nothing;
    int image = 0;
    PointChoice point = PointChoice::First;
    bool advanced = false;  // the position moved on by frameStep
};

// A press at `at` (picture units) while no scale gesture is armed: the
// origin when "&Origine" asked for it, else a point of the image shown when
// pointing is enabled and the position lies in the video, at or after image 0. A recorded click
// advances the position (after point 2 in two-point pointing) unless it
// corrected an earlier image; the count of pointed images follows.
ClickOutcome pressOnPicture(Session& session, PointingState& state, FrameRange range, QPointF at);

// The position moved to `frame`: the image number follows when pointing has
// started. Returns false when the frame lies before image 0, where the image
// number and the value labels are disabled.
bool moveToFrame(Session& session, PointingState& state, FrameRange range, int frame);

// "Image suivante" and "Image précédente": the position moves by frameStep
// inside the video, and the next click corrects the image shown.
void stepForward(Session& session, PointingState& state, FrameRange range);
void stepBackward(Session& session, PointingState& state, FrameRange range);

// The image number typed in "N°": the position of that image; the count of
// pointed images grows to it. False (nothing changed) outside the store.
bool goToImage(Session& session, PointingState& state, int image);

// "&Réinitialiser": pointing starts again at the first frame, with the scale
// and the pointed positions kept; MPEG files (frameStep > 1) start at frame 1.
void restartPointing(Session& session, PointingState& state, FrameRange range);

// The x, y and t labels for one point of an image: from point 1 of image 0,
// y by the orientation chosen, t = dt x image.
PointReadout labelReadout(const Session& session, int image, PointChoice which);

// "&Aligner": images 1..count-1 take the coordinate of image 0 across the
// motion (y for a motion along x, x along y), point 2 too in two-point
// pointing. Returns the last pointed image (0 when none).
int alignPoints(MeasuredPoints& points, int count, bool alongX, bool twoPoints);

}  // namespace vortilo
