// The image window's "Suivi automatique": "&Suivant" and a click on the
// object, done by the tracker picture after picture.
#include "ui/images/ImageWindow.h"

#include "acquisition/PictureFit.h"
#include "media/PictureSequence.h"
#include "shell/CommandCode.h"
#include "ui/shell/MainWindow.h"

#include <QStatusBar>

namespace vortilo {

namespace {

const QString kTrackingTitle = QStringLiteral("Suivi automatique");

}  // namespace

// Dereferences trackingDriver_, which must be set before this is called.
bool ImageWindow::tracking() const { return trackingDriver_->running(); }

// Unlike endTracking, this keeps trackers_ and posts no prompt.
void ImageWindow::stopTracking()
{
    if (!tracking()) return;
    trackingDriver_->stop();
    statusBar()->clearMessage();
}

void ImageWindow::endTracking(const QString& message)
{
    trackingDriver_->stop();
    statusBar()->clearMessage();
    trackers_.clear();
    w_.setStatusPrompt(message);
}

// Units per pixel at full size are scaled by how much the shown picture was reduced. A
// 2000-pixel-wide photo shown 1000 wide doubles the value. It is 0 when nothing is shown, and
// startTracking refuses in that case.
double ImageWindow::unitsPerShownPixel() const
{
    const PictureRead& read = sequence_->shown();
    if (read.shown.isNull()) return 0;
    return pictureUnitsPerPixel(QSizeF(read.fullSize)) * read.fullSize.width() / read.shown.width();
}

void ImageWindow::startTracking()
{
    Session& s = w_.session();
    w_.setCommandCode(commands::Tracking);
    // Ending a rewind first leaves shownIndex settled on the picture the user sees.
    finishRewind();
    const int shown = pointing_.shownIndex();
    const PointedImage p = s.measuredPoints.at(shown);
    const bool twoPoints = s.acquisition.twoPoints;
    // The shown picture must be complete: not in origin pointing, the next click due for point 1,
    // both points present in two-point mode, and the picture within the pointed range.
    const bool pointed = sequence_ && !pointing_.originPointing() && pointing_.nextIsPoint1() &&
                         p.hasPoint1() && (!twoPoints || p.hasPoint2()) &&
                         shown <= pointing_.lastIndex();
    if (!pointed || unitsPerShownPixel() <= 0) {
        w_.dialogs().message(QStringLiteral("Pointer d'abord l'objet sur l'image affichée (ses "
                                            "deux points en mode 2 points), puis choisir Suivi "
                                            "automatique."),
                             kTrackingTitle, MessageIcon::Information);
        return;
    }
    const QImage picture = sequence_->shown().shown;
    // Measured points are in metres; dividing them by metres per shown pixel gives their position
    // in the shown picture.
    const double metresPerPixel = s.frame.metresPerUnit * unitsPerShownPixel();
    std::vector<QPointF> points{QPointF(p.x1, p.y1) / metresPerPixel};
    if (twoPoints) points.emplace_back(QPointF(p.x2, p.y2) / metresPerPixel);
    trackers_.clear();
    trackers_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The pictures just before, when pointed, give the first predictions.
        std::vector<QPointF> earlier;
        // At most the two pictures before the shown one are used. A zero coordinate counts as
        // unpointed and drops what was gathered, so only an unbroken run ending just before the
        // shown picture is kept. With shown 5 and picture 3 unpointed, only picture 4 is used;
        // with picture 4 unpointed, none is.
        for (int i = std::max(0, shown - 2); i < shown; ++i) {
            const PointedImage e = s.measuredPoints.at(i);
            const QPointF at = k == 0 ? QPointF(e.x1, e.y1) : QPointF(e.x2, e.y2);
            if (at.x() == 0 || at.y() == 0) {
                earlier.clear();
                continue;
            }
            earlier.push_back(at / metresPerPixel);
        }
        // If any one tracker cannot start, all of them are dropped.
        if (!trackers_[k].start(picture, points[k], earlier)) {
            trackers_.clear();
            w_.dialogs().message(trackStopMessage(TrackStop::NothingToFollow, shown),
                                 kTrackingTitle, MessageIcon::Information);
            return;
        }
    }
    // The driver calls trackNextPicture at each tick. It returns false on every way the tracking
    // ends.
    trackingDriver_->start([this] { return trackNextPicture(); });
}

bool ImageWindow::trackNextPicture()
{
    Session& s = w_.session();
    // A hidden window or a missing sequence ends the tracking without a message.
    if (!isVisible() || !sequence_) {
        endTracking({});
        return false;
    }
    const int before = pointing_.shownIndex();
    next();
    const int image = pointing_.shownIndex();
    // next() does not move past the last picture, so an unchanged index means the end.
    if (image == before) {
        endTracking(
            QStringLiteral("Suivi automatique terminé : dernière image atteinte (%1).").arg(image));
        return false;
    }
    const QImage picture = sequence_->shown().shown;
    std::vector<QPointF> found;
    // Every tracker must find its object before anything is recorded, so a picture is never left
    // with only one of its two points.
    for (PointTracker& tracker : trackers_) {
        const TrackStep step = tracker.track(picture);
        if (!step.found) {
            const QString why = trackStopMessage(step.stop, image);
            endTracking(why);
            // The picture stays armed: one click points it by hand.
            w_.dialogs().message(why + QStringLiteral("\nPointer l'objet à la main sur cette "
                                                      "image, puis relancer le suivi automatique."),
                                 kTrackingTitle, MessageIcon::Information);
            return false;
        }
        found.push_back(step.centre);
    }
    const double units = unitsPerShownPixel();
    // Shown pixels go back to picture units, and each centre is pressed as a click, in the order
    // of trackers_: point 1 first.
    for (QPointF pixels : found) recordPress(pixels * units);
    // The press was not taken as point 1, so the tracking ends quietly.
    if (!s.measuredPoints.at(image).hasPoint1()) {
        endTracking({});
        return false;
    }
    statusBar()->showMessage(
        QStringLiteral("Suivi automatique : image %1 (Echap pour arrêter)").arg(image));
    return true;
}

}  // namespace vortilo
