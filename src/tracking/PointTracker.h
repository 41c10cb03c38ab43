#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace vortilo {

// How closely the tracker looks. Sizes in pixels of the picture tracked.
struct TrackerSettings {
    // Half the side of the square followed around the point; 0: a 24th of
    // the picture's smaller side (20 pixels on 640 x 480, 30 on 1280 x 720).
    int templateRadius = 0;
    // Below this correlation (1 = the same picture) the object is taken as
    // lost: hidden, out of the picture or blurred beyond recognition.
    double minScore = 0.5;
    // At or above this one the square is refreshed from the new picture, so
    // that it follows an object that turns, grows or blurs.
    double refreshScore = 0.7;
    // Share of the new picture in a refreshed square.
    double refreshWeight = 0.25;
    // Least margin searched around the predicted position.
    int searchMargin = 12;
};

// Why the tracker stopped.
enum class TrackStop {
    None,
    PoorMatch,        // nothing in the search window looks like the object
    LeftPicture,      // the object's square left the picture
    NoPicture,        // the picture could not be read
    NothingToFollow,  // start(): the point lies on a plain area or off the picture
};

struct TrackStep {
    bool found = false;
    QPointF centre;  // pixels from the picture's top-left corner (0,0 its corner)
    double score = 0;
    TrackStop stop = TrackStop::None;
};

// The message shown when tracking stops on image `image`, in French.
QString trackStopMessage(TrackStop stop, int image);

// Follows one point of an object from picture to picture: the next position
// is predicted from the last ones (constant velocity, then constant
// acceleration), a window around it is searched by normalised
// cross-correlation with a square taken around the point on the first
// picture, and the peak is refined to a fraction of a pixel. Positions are
// picture pixels with (0, 0) the top-left corner of the first pixel, as the
// windows' clicks are.
class PointTracker {
public:
    explicit PointTracker(TrackerSettings settings = {});
    ~PointTracker();
    PointTracker(PointTracker&&) noexcept;
    PointTracker& operator=(PointTracker&&) noexcept;

    // The object at `centre` on `picture`; `earlier` are its positions on the
    // images just before (oldest first), used for the first predictions.
    // False (NothingToFollow) when the picture is empty, the point off it or
    // on a plain area that any other place would match as well.
    bool start(const QImage& picture, QPointF centre, const std::vector<QPointF>& earlier = {});
    // The object found on the next picture; on a stop the tracker stays
    // where it was.
    TrackStep track(const QImage& picture);

    // Where the object is expected on the next picture.
    QPointF predicted() const;
    int templateRadius() const;
    bool started() const;

private:
    // OpenCV stays out of the windows' headers.
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace vortilo
