// The video window's "Suivi automatique": the tracker finds the object on
// each next image and the window records it as a click there.
#include "ui/video/VideoWindow.h"

#include "acquisition/PictureFit.h"
#include "shell/CommandCode.h"
#include "ui/shell/MainWindow.h"

#include <QStatusBar>

namespace vortilo {

namespace {

const QString kTitle = QStringLiteral("Suivi automatique");

}  // namespace

bool VideoWindow::tracking() const { return trackingDriver_->running(); }

void VideoWindow::stopTracking()
{
    if (!tracking()) return;
    trackingDriver_->stop();
    status_->clearMessage();
}

void VideoWindow::endTracking(const QString& message)
{
    trackingDriver_->stop();
    status_->clearMessage();
    trackers_.clear();
    w_.setStatusPrompt(message);
}

// The image whose points the tracker starts from: the image shown when it
// is pointed (a correction made after "Image précédente"), else the one
// before it (the last click moved the picture on).
int VideoWindow::trackingStartImage() const
{
    const Session& s = w_.session();
    const MeasuredPoints& points = s.measuredPoints;
    const bool twoPoints = s.acquisition.twoPoints;
    auto complete = [&](int i) {
        const PointedImage p = points.at(i);
        return i >= 0 && i < s.trajectory.pointCount && p.hasPoint1() &&
               (!twoPoints || p.hasPoint2());
    };
    // Point 2 of the image shown is still awaited.
    if (twoPoints && !state_.nextIsPoint1) return -1;
    const int shown = points.currentImage;
    if (complete(shown)) return shown;
    if (complete(shown - 1)) return shown - 1;
    return -1;
}

// The points of an image in pixels of a picture of `picture` pixels.
std::vector<QPointF> VideoWindow::pointedPixels(int image, QSize picture) const
{
    const Session& s = w_.session();
    const double metresPerPixel = s.frame.metresPerUnit * pictureUnitsPerPixel(QSizeF(picture));
    const PointedImage p = s.measuredPoints.at(image);
    std::vector<QPointF> out{QPointF(p.x1, p.y1) / metresPerPixel};
    if (s.acquisition.twoPoints) out.emplace_back(QPointF(p.x2, p.y2) / metresPerPixel);
    return out;
}

void VideoWindow::startTracking()
{
    Session& s = w_.session();
    Dialogs& d = w_.dialogs();
    w_.setCommandCode(commands::Tracking);
    const int start =
        source_ && state_.pointingEnabled && state_.pointingStarted ? trackingStartImage() : -1;
    if (start < 0) {
        d.message(QStringLiteral("Pointer d'abord l'objet sur l'image 0 (ses deux points en "
                                 "mode 2 points), puis choisir Suivi automatique."),
                  kTitle, MessageIcon::Information);
        return;
    }
    const int step = s.acquisition.frameStep;
    const int startFrame = state_.firstFrame + start * step;
    if (!source_->seek(startFrame)) {
        d.message(QStringLiteral("L'image %1 ne peut pas être lue.").arg(start), kTitle,
                  MessageIcon::Warning);
        return;
    }
    const QImage picture = source_->currentPicture();
    const std::vector<QPointF> points = pointedPixels(start, picture.size());
    trackers_.clear();
    trackers_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The images just before, when pointed, give the first predictions.
        std::vector<QPointF> earlier;
        for (int i = std::max(0, start - 2); i < start; ++i) {
            const PointedImage p = s.measuredPoints.at(i);
            if (!p.hasPoint1() || (k == 1 && !p.hasPoint2())) {
                earlier.clear();
                continue;
            }
            earlier.push_back(pointedPixels(i, picture.size())[k]);
        }
        if (!trackers_[k].start(picture, points[k], earlier)) {
            trackers_.clear();
            w_.dialogs().message(trackStopMessage(TrackStop::NothingToFollow, start), kTitle,
                                 MessageIcon::Information);
            return;
        }
    }
    // Recorded as clicks going forward from the image after the start.
    state_.reviewing = false;
    state_.nextIsPoint1 = true;
    moveToFrame(s, state_, frameRange(), startFrame + step);
    showFrame();
    afterMove(true);
    trackingDriver_->start([this] { return trackNextImage(); });
}

bool VideoWindow::trackNextImage()
{
    Session& s = w_.session();
    const int image = s.measuredPoints.currentImage;
    if (!isVisible() || !source_) {
        endTracking({});
        return false;
    }
    if (!frameRange().contains(state_.position)) {
        endTracking(QStringLiteral("Suivi automatique terminé : %1 images pointées.")
                        .arg(s.trajectory.pointCount));
        return false;
    }
    const QImage picture = source_->currentFrame() == state_.position ? source_->currentPicture()
                                                                      : QImage();
    std::vector<QPointF> found;
    for (PointTracker& tracker : trackers_) {
        const TrackStep step = tracker.track(picture);
        if (!step.found) {
            const QString why = trackStopMessage(step.stop, image);
            endTracking(why);
            w_.dialogs().message(why + QStringLiteral("\nPointer l'objet à la main sur cette "
                                                      "image, puis relancer le suivi automatique."),
                                 kTitle, MessageIcon::Information);
            return false;
        }
        found.push_back(step.centre);
    }
    const double unitsPerPixel = pictureUnitsPerPixel(QSizeF(picture.size()));
    const int before = s.trajectory.pointCount;
    for (QPointF pixels : found) recordPoint(pixels * unitsPerPixel);
    // The store is full, or the click was refused: nothing more can be recorded.
    if (s.trajectory.pointCount == before && s.trajectory.pointCount <= image) {
        endTracking({});
        return false;
    }
    const int lastImage =
        imageAtFrame(frameRange().last, state_.firstFrame, s.acquisition.frameStep);
    status_->showMessage(QStringLiteral("Suivi automatique : image %1 sur %2 (Echap pour arrêter)")
                             .arg(image)
                             .arg(lastImage));
    return true;
}

}  // namespace vortilo
