/*
 * Turns picture clicks and arrow commands of the video window into measured points held by the
 * Session. PointingState keeps the frame shown and the frame of image 0, and image numbers follow
 * from them through imageAtFrame with the acquisition's frame step. pressOnPicture writes a point
 * into MeasuredPoints and then advances through moveToFrame. The step, go-to and restart functions
 * adjust the position, the current image and trajectory.pointCount directly. Picture units become
 * metres through frame.metresPerUnit.
 */
#include "acquisition/VideoPointing.h"

#include "shell/Session.h"
#include <algorithm>

namespace vortilo {

namespace {

// The origin is stored in metres both as the chosen origin and as the acquisition anchor, and the
// pick mode ends after this one click.
void pickOrigin(Session& s, PointingState& st, QPointF at)
{
    const double scale = s.frame.metresPerUnit;
    s.frame.chosenOriginX = scale * at.x();
    s.frame.chosenOriginY = scale * at.y();
    s.acquisition.anchorX = s.frame.chosenOriginX;
    s.acquisition.anchorY = s.frame.chosenOriginY;
    st.originPickMode = false;
}

}  // namespace

int imageAtFrame(int frame, int firstFrame, int frameStep)
{
    // Frame 7 with firstFrame 1 and step 3 gives (7 - 1) / 3 = image 2; a step of 1 or less counts
    // frames directly.
    if (frameStep <= 1) return frame - firstFrame;
    return (frame - firstFrame) / frameStep;
}

ClickOutcome pressOnPicture(Session& s, PointingState& st, FrameRange range, QPointF at)
{
    ClickOutcome out;
    if (st.originPickMode) {
        pickOrigin(s, st, at);
        out.kind = ClickOutcome::Kind::Origin;
        return out;
    }
    if (!st.pointingEnabled) return out;

    const double scale = s.frame.metresPerUnit;
    // The main window follows the last click until the hand-over resets it.
    s.frame.originX = scale * at.x();
    s.frame.originY = scale * at.y();
    s.initialVelocity.baseX = at.x();
    s.initialVelocity.baseY = at.y();
    // The first press while enabled fixes image 0 at the frame shown, even when the range check
    // below then rejects it.
    if (!st.pointingStarted) {
        st.pointingStarted = true;
        st.firstFrame = st.position;
        s.measuredPoints.currentImage = 0;
    }
    // A frame before image 0 has no image number: its click would overwrite
    // the point of the image shown last.
    if (!range.contains(st.position) || st.position < st.firstFrame) return out;

    const int i = s.measuredPoints.currentImage;
    PointedImage* record = s.measuredPoints.edit(i);
    // A null record means image i is beyond what MeasuredPoints lets edit, so nothing is written.
    if (!record) {
        out.kind = ClickOutcome::Kind::TooManyImages;
        out.image = i;
        return out;
    }
    // In one-point pointing every click is point 1; in two-point pointing clicks alternate through
    // nextIsPoint1.
    const bool point1 = !s.acquisition.twoPoints || st.nextIsPoint1;
    if (point1) {
        record->x1 = scale * at.x();
        record->y1 = scale * at.y();
    } else {
        record->x2 = scale * at.x();
        record->y2 = scale * at.y();
    }
    out.kind = ClickOutcome::Kind::Recorded;
    out.image = i;
    out.point = point1 ? PointChoice::First : PointChoice::Second;
    if (s.acquisition.twoPoints) {
        st.nextIsPoint1 = !point1;
        // The picture stays for point 2 of the same image.
        if (point1) return out;
    }

    int& count = s.trajectory.pointCount;
    // Pointing an image at or past the count ends review, so the picture advances again.
    if (count <= i) st.reviewing = false;
    if (st.reviewing) return out;
    st.position += s.acquisition.frameStep;
    moveToFrame(s, st, range, st.position);
    // The count becomes one past the highest pointed image: pointing image 4 with a count of 3
    // gives 5.
    if (count <= i) count = i + 1;
    out.advanced = true;
    return out;
}

bool moveToFrame(Session& s, PointingState& st, FrameRange range, int frame)
{
    st.position = frame;
    // Outside the range only the position changes and the image number stays.
    if (!range.contains(frame)) return frame >= st.firstFrame;
    if (frame >= st.firstFrame && st.pointingStarted)
        s.measuredPoints.currentImage = imageAtFrame(frame, st.firstFrame, s.acquisition.frameStep);
    return frame >= st.firstFrame;
}

void stepForward(Session& s, PointingState& st, FrameRange range)
{
    st.reviewing = true;
    // The step moves only from a frame inside the range and before its last one.
    if (range.first <= st.position && st.position < range.last)
        moveToFrame(s, st, range, st.position + s.acquisition.frameStep);
    // A forward step from image 0 makes image 1 current even when the frame did not move.
    if (s.measuredPoints.currentImage == 0) s.measuredPoints.currentImage = 1;
}

void stepBackward(Session& s, PointingState& st, FrameRange range)
{
    st.reviewing = true;
    if (range.first < st.position && st.position <= range.last)
        moveToFrame(s, st, range, st.position - s.acquisition.frameStep);
}

bool goToImage(Session& s, PointingState& st, int image)
{
    if (!s.measuredPoints.canHold(image)) return false;
    s.measuredPoints.currentImage = image;
    // This is the inverse of imageAtFrame: image 2 with firstFrame 1 and step 3 gives frame 7.
    st.position = st.firstFrame + image * s.acquisition.frameStep;
    // The count rises to the image number, not past it, so the typed image counts as the first
    // unpointed one.
    if (s.trajectory.pointCount < image) s.trajectory.pointCount = image;
    return true;
}

void restartPointing(Session& s, PointingState& st, FrameRange range)
{
    st.pointingStarted = false;
    st.reviewing = false;
    st.measureMode = st.distanceMode = false;
    s.measuredPoints.currentImage = 0;
    st.firstFrame = range.first;
    st.position = range.first;
    s.trajectory.pointCount = 0;
    s.frame.chosenOriginX = s.frame.chosenOriginY = 0;
    // With a frame step above 1, a start at frame 0 moves to frame 1 when the range holds it.
    if (s.acquisition.frameStep > 1 && st.position == 0 && range.contains(1)) st.position = 1;
}

PointReadout labelReadout(const Session& s, int image, PointChoice which)
{
    const PointedImage first = s.measuredPoints.at(0);
    return pointReadout(s.measuredPoints, image, which, first.x1, first.y1, s.acquisition.yAxisDown,
                        s.params.dt);
}

int alignPoints(MeasuredPoints& points, int count, bool alongX, bool twoPoints)
{
    const PointedImage first = points.at(0);
    // With a count of 0, last is -1, so the loop does nothing and the result is clamped to 0.
    const int last = std::min(count, points.size()) - 1;
    for (int i = 1; i <= last; ++i) {
        PointedImage& p = *points.edit(i);
        // An image skipped while pointing stays unpointed.
        if (!p.hasPoint1() && !p.hasPoint2()) continue;
        if (alongX) {
            p.y1 = first.y1;
            if (twoPoints) p.y2 = first.y2;
        } else {
            p.x1 = first.x1;
            if (twoPoints) p.x2 = first.x2;
        }
    }
    return std::max(last, 0);
}

}  // namespace vortilo
