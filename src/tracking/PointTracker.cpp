#include "tracking/PointTracker.h"

#include "tracking/GreyPicture.h"
#include <algorithm>
#include <cmath>
#include <deque>
#include <opencv2/imgproc.hpp>

namespace vortilo {

namespace {

// Clicks count from the corner of the first pixel, OpenCV from its centre.
cv::Point2d toCv(QPointF p) { return {p.x() - 0.5, p.y() - 0.5}; }
QPointF fromCv(cv::Point2d p) { return {p.x + 0.5, p.y + 0.5}; }

// The vertex of the parabola through three samples around a peak, as an
// offset from the middle one, within half a pixel.
double parabolaPeak(float before, float peak, float after)
{
    const double curvature = double(before) - 2.0 * double(peak) + double(after);
    if (curvature >= 0) return 0;
    return std::clamp(0.5 * (double(before) - double(after)) / curvature, -0.5, 0.5);
}

// The top of the correlation around its best pixel, to a fraction of a
// pixel: a quadratic surface fitted to the 3 x 3 samples around it. A moving
// object's blur stretches the peak along a slanted ridge, where a parabola
// along the row and another along the column would each miss the top.
cv::Point2d peakOffset(const cv::Mat& scores, cv::Point at)
{
    const bool inX = at.x > 0 && at.x < scores.cols - 1;
    const bool inY = at.y > 0 && at.y < scores.rows - 1;
    auto z = [&](int i, int j) { return double(scores.at<float>(at.y + j, at.x + i)); };
    if (inX && inY) {
        double b = 0, c = 0, xx = 0, yy = 0;
        for (int k = -1; k <= 1; ++k) {
            b += z(1, k) - z(-1, k);
            c += z(k, 1) - z(k, -1);
            xx += z(1, k) + z(-1, k) - 2 * z(0, k);
            yy += z(k, 1) + z(k, -1) - 2 * z(k, 0);
        }
        b /= 6;
        c /= 6;
        const double d = xx / 6, f = yy / 6;  // halves of the second derivatives
        const double e = (z(1, 1) - z(1, -1) - z(-1, 1) + z(-1, -1)) / 4;
        const double det = 4 * d * f - e * e;
        if (d < 0 && f < 0 && det > 0) {
            const double x = (-2 * f * b + e * c) / det;
            const double y = (-2 * d * c + e * b) / det;
            if (std::abs(x) <= 1 && std::abs(y) <= 1) return {x, y};
        }
    }
    // Flat or one-sided: a parabola along each direction that has room.
    double dx = 0, dy = 0;
    if (inX) dx = parabolaPeak(float(z(-1, 0)), float(z(0, 0)), float(z(1, 0)));
    if (inY) dy = parabolaPeak(float(z(0, -1)), float(z(0, 0)), float(z(0, 1)));
    return {dx, dy};
}

constexpr std::size_t kHistory = 3;
// Grey levels of spread below which a square shows nothing to follow.
constexpr double kLeastSpread = 2;

struct Match {
    double score = -1;
    cv::Point2d centre;          // OpenCV pixel coordinates (pixel centres at integers)
    bool atEdge = false;         // peak on the border of the window searched
    bool atPictureEdge = false;  // ... where it is the picture's border
};

}  // namespace

struct PointTracker::Impl {
    TrackerSettings settings;
    int radius = 0;
    cv::Mat square;                   // 32-bit float, (2 radius + 1) pixels a side
    std::deque<cv::Point2d> history;  // last positions, OpenCV coordinates

    QPointF predicted() const;
    Match search(const GreyPicture& grey, cv::Point2d around, int margin) const;
    void refresh(const GreyPicture& grey, cv::Point2d centre);
};

PointTracker::PointTracker(TrackerSettings settings) : d_(std::make_unique<Impl>())
{
    d_->settings = settings;
}
PointTracker::~PointTracker() = default;
PointTracker::PointTracker(PointTracker&&) noexcept = default;
PointTracker& PointTracker::operator=(PointTracker&&) noexcept = default;

int PointTracker::templateRadius() const { return d_->radius; }
bool PointTracker::started() const { return !d_->square.empty(); }
QPointF PointTracker::predicted() const { return d_->predicted(); }

QString trackStopMessage(TrackStop stop, int image)
{
    QString why;
    switch (stop) {
    case TrackStop::PoorMatch:
        why = QStringLiteral("l'objet n'est pas reconnu (caché, flou ou sorti du cadre).");
        break;
    case TrackStop::LeftPicture: why = QStringLiteral("l'objet sort de l'image."); break;
    case TrackStop::NoPicture: why = QStringLiteral("l'image ne peut pas être lue."); break;
    case TrackStop::NothingToFollow:
        return QStringLiteral(
                   "Suivi automatique impossible depuis l'image %1 : l'objet pointé "
                   "ne se distingue pas de ce qui l'entoure.")
            .arg(image);
    case TrackStop::None: return {};
    }
    return QStringLiteral("Suivi automatique arrêté à l'image %1 : ").arg(image) + why;
}

bool PointTracker::start(const QImage& picture, QPointF centre, const std::vector<QPointF>& earlier)
{
    Impl& d = *d_;
    d.square.release();
    d.history.clear();
    const GreyPicture grey(picture);
    if (grey.isNull() || centre.x() < 0 || centre.y() < 0 || centre.x() > grey.width() ||
        centre.y() > grey.height())
        return false;
    d.radius = d.settings.templateRadius > 0
                   ? d.settings.templateRadius
                   : std::max(4, int(std::lround(std::min(grey.width(), grey.height()) / 24.0)));
    d.square = grey.patch(toCv(centre), d.radius);
    if (d.square.empty()) return false;
    // A flat square (a click on a plain wall) matches everywhere equally.
    cv::Scalar mean, spread;
    cv::meanStdDev(d.square, mean, spread);
    if (spread[0] < kLeastSpread) {
        d.square.release();
        return false;
    }
    for (QPointF p : earlier) d.history.push_back(toCv(p));
    d.history.push_back(toCv(centre));
    while (d.history.size() > kHistory) d.history.pop_front();
    return true;
}

QPointF PointTracker::Impl::predicted() const
{
    const std::size_t n = history.size();
    if (n == 0) return {};
    const cv::Point2d& p0 = history[n - 1];
    if (n == 1) return fromCv(p0);
    const cv::Point2d& p1 = history[n - 2];
    if (n == 2) return fromCv(2 * p0 - p1);
    const cv::Point2d& p2 = history[n - 3];
    return fromCv(3 * p0 - 3 * p1 + p2);
}

Match PointTracker::Impl::search(const GreyPicture& grey, cv::Point2d around, int margin) const
{
    Match best;
    const int side = 2 * radius + 1;
    const cv::Rect wanted(int(std::lround(around.x)) - radius - margin,
                          int(std::lround(around.y)) - radius - margin, side + 2 * margin,
                          side + 2 * margin);
    const cv::Rect inside = wanted & cv::Rect(0, 0, grey.width(), grey.height());
    if (inside.width < side || inside.height < side) return best;
    const cv::Mat window = grey.region(inside);
    cv::Mat scores;
    cv::matchTemplate(window, square, scores, cv::TM_CCOEFF_NORMED);
    double peak = 0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &peak, nullptr, &at);
    // A flat window (a uniform wall) gives no number at all.
    if (!std::isfinite(peak)) return best;
    const cv::Point2d offset = peakOffset(scores, at);
    const double dx = offset.x, dy = offset.y;
    best.score = peak;
    best.centre = {inside.x + at.x + radius + dx, inside.y + at.y + radius + dy};
    // On the window's border the true peak may lie further out; on the
    // picture's border it cannot.
    const bool left = at.x == 0, top = at.y == 0;
    const bool right = at.x == scores.cols - 1, bottom = at.y == scores.rows - 1;
    best.atEdge = (left && inside.x > 0) || (top && inside.y > 0) ||
                  (right && inside.br().x < grey.width()) ||
                  (bottom && inside.br().y < grey.height());
    // There the square matches what is left of an object going out.
    best.atPictureEdge = (left && inside.x == 0) || (top && inside.y == 0) ||
                         (right && inside.br().x == grey.width()) ||
                         (bottom && inside.br().y == grey.height());
    return best;
}

void PointTracker::Impl::refresh(const GreyPicture& grey, cv::Point2d centre)
{
    const cv::Mat now = grey.patch(centre, radius);
    if (now.size() != square.size()) return;
    // Blended rather than replaced: one poor picture cannot take the square
    // away from the object, and each position's small error weighs little.
    cv::addWeighted(square, 1 - settings.refreshWeight, now, settings.refreshWeight, 0, square);
}

TrackStep PointTracker::track(const QImage& picture)
{
    Impl& d = *d_;
    TrackStep step;
    const GreyPicture grey(picture);
    if (grey.isNull() || !started()) {
        step.stop = TrackStop::NoPicture;
        return step;
    }
    const cv::Point2d last = d.history.back();
    const cv::Point2d expected = toCv(d.predicted());
    const double speed = d.history.size() >= 2 ? cv::norm(last - d.history[d.history.size() - 2])
                                               : 0.0;
    const double w = grey.width(), h = grey.height();
    // The faster the object, the further the prediction may be off; with
    // no speed known yet (the first image) it may be anywhere near: pictures
    // of a sequence are often far apart.
    const int margin = d.history.size() < 2
                           ? std::max(d.settings.searchMargin, int(std::min(w, h) / 4))
                           : d.settings.searchMargin + int(std::ceil(0.5 * speed));

    if (expected.x < -0.5 || expected.y < -0.5 || expected.x > w - 0.5 || expected.y > h - 0.5) {
        step.stop = TrackStop::LeftPicture;
        return step;
    }
    Match best = d.search(grey, expected, margin);
    // A bounce or a jerk of the hand: look again, wider, around the last
    // position before giving up.
    if (best.score < d.settings.refreshScore || best.atEdge) {
        const Match wide = d.search(grey, last, 2 * margin + int(std::ceil(2 * speed)));
        if (wide.score > best.score) best = wide;
    }
    step.score = std::max(0.0, best.score);
    if (best.atPictureEdge) {
        step.stop = TrackStop::LeftPicture;
        return step;
    }
    if (best.score < d.settings.minScore) {
        // The square cut by the picture's edge: the object is leaving it.
        const double r = d.radius;
        const bool nearEdge = expected.x < r || expected.y < r || expected.x > w - 1 - r ||
                              expected.y > h - 1 - r;
        step.stop = nearEdge ? TrackStop::LeftPicture : TrackStop::PoorMatch;
        return step;
    }
    step.found = true;
    step.centre = fromCv(best.centre);
    d.history.push_back(best.centre);
    if (d.history.size() > kHistory) d.history.pop_front();
    if (best.score >= d.settings.refreshScore) d.refresh(grey, best.centre);
    return step;
}

}  // namespace vortilo
