// The video window's commands of "&Ouvrir" and "&Initialiser", the gestures
// on the picture and the moves between images.
#include "ui/video/VideoWindow.h"

#include "acquisition/AcquisitionQuestions.h"
#include "acquisition/ScaleQuestion.h"
#include "acquisition/VideoFileNames.h"
#include "media/VideoFileNames.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <cmath>

namespace vortilo {

// Each menu id gets one binding: an id whose entry in menus_ holds a submenu runs its handler when
// that submenu is about to open, and any other id runs it when its action is triggered. Only the
// triggered path stops a tracking under way.
void VideoWindow::bindMenus()
{
    using M = VideoMenuId;
    auto on = [this](M id, auto handler) {
        if (QMenu* m = menus_[static_cast<std::size_t>(id)]) {
            connect(m, &QMenu::aboutToShow, this, handler);
            // The return keeps a submenu's id from also being bound to its action's trigger.
            return;
        }
        // Any command ends a tracking under way first: it would otherwise
        // go on recording into what the command changes.
        connect(&action(id), &QAction::triggered, this, [this, handler] {
            stopTracking();
            handler();
        });
    };
    on(M::ouvrir, [this] { openAnother(); });
    on(M::echelle, [this] { startScale(); });
    on(M::origine, [this] { askOrigin(); });
    on(M::yhaut, [this] { setYAxisDown(false); });
    on(M::ybas, [this] { setYAxisDown(true); });
    // Re-applying the yAxisDown already stored leaves the session unchanged but puts the two
    // checks, panel 3's text and the axes signs back in step with it.
    on(M::nombrepoints, [this] { setYAxisDown(w_.session().acquisition.yAxisDown); });
    on(M::unpoint, [this] { setTwoPoints(false); });
    on(M::deuxpoints, [this] { setTwoPoints(true); });
    on(M::intervalle, [this] { askInterval(); });
    on(M::masse, [this] { askMass(); });
    on(M::raideur, [this] { askStiffness(); });
    on(M::options, [this] { askStep(); });
    on(M::reinitialiser, [this] { restart(); });
    on(M::suiviauto, [this] { startTracking(); });
    // This handler, like the one for exporter, only restores the default prompt; alignx, aligny
    // and each export format have ids of their own below.
    on(M::aligner, [this] { w_.restoreDefaultPrompt(); });
    on(M::alignx, [this] { align(true); });
    on(M::aligny, [this] { align(false); });
    on(M::trajectoire, [this] { showTrajectory(); });
    on(M::commentaires, [this] { openComments(); });
    on(M::exporter, [this] { w_.restoreDefaultPrompt(); });
    on(M::excel, [this] { exportFile(ExportFormat::Excel); });
    on(M::regressidos, [this] { exportFile(ExportFormat::RegressiDos); });
    on(M::regressiwin, [this] { exportFile(ExportFormat::RegressiWindows); });
    on(M::synchronie, [this] { exportFile(ExportFormat::Synchronie); });
    on(M::pressepapier, [this] { copyToClipboard(); });
    on(M::tableur, [this] { showLauncher(); });
    on(M::premierpoint, [this] { handOver(PointChoice::First); });
    on(M::secondpoint, [this] { handOver(PointChoice::Second); });
    on(M::fermer, [this] { closeWindows(); });
    on(M::aide, [this] { help(); });
}

// ---------------------------------------------------------------- Ouvrir

void VideoWindow::openAnother()
{
    Session& s = w_.session();
    Dialogs& d = w_.dialogs();
    StepPolicy policy;
    // A cancel leaves the command; the file messages let it go on.
    policy.ownReport = [&d](int number) { return reportFileError(d, number); };
    QString path;
    // The dialog runs inside runSteps under the policy above, so path stays empty when the user
    // cancels or the dialog fails.
    runSteps(d, {[&] {
                 openDialog_.filter = videoFileFilter();
                 openDialog_.filterIndex = 1;
                 d.openFile(openDialog_);
                 path = openDialog_.fileName;
             }},
             policy);
    // No file chosen: the current film, its points and its scale stay as they were.
    if (path.isEmpty()) return;
    // Nothing changes until the new file is known to be readable.
    OpenedVideo video = openChecked(path);
    // An unreadable file also returns here, before any state of the old film is touched.
    if (!video.source) return;

    // A scale drawn on the old film is dropped, and restart then clears the points and marks drawn
    // against it; with no scale, restart is not run here.
    if (s.acquisition.scaleSegment.exists()) {
        s.acquisition.scaleSegment = {};
        restart();
    }
    // source_ takes ownership of the opened source, and frames are read from the new file from
    // here on.
    source_ = std::move(video.source);
    probe_ = video.probe;
    s.acquisition.acquisitionFile = path;
    s.acquisition.openVideo = path;
    // The interval comes from the probe; when the rate is unknown the user is asked for it at the
    // end.
    s.acquisition.frameInterval = frameIntervalOf(probe_);
    trajectory_.forgetOriginOnNextRedraw();
    // Zero in both coordinates reads as no origin chosen with Origine, so the picture takes its
    // "0" from image 0's point again.
    s.frame.chosenOriginX = s.frame.chosenOriginY = 0;
    state_.pointingStarted = false;
    state_.scaleAnchor = {};
    panels_[0]->setText(path);
    s.acquisition.frameStep = defaultFrameStep(path);
    // Frame 1 is shown first when the step is above 1 and the range holds frame 1, else frame 0:
    // with a step of 3 and frames 0 to 99, pointing starts on frame 1.
    state_.position = s.acquisition.frameStep > 1 && frameRange().contains(1) ? 1 : 0;
    showFrame();
    // applyDt runs only after both frameInterval and frameStep are set for the new film.
    applyDt();
    // The message shows only when the rate varies and variableRateMessage has text for it.
    if (probe_.variableRate && !variableRateMessage(probe_).isEmpty())
        d.message(variableRateMessage(probe_), QStringLiteral("Traitement vidéo"),
                  MessageIcon::Information);
    // A raw stream tells no rate: the interval is the user's to give.
    if (!frameRateKnown(probe_)) askInterval();
}

// ---------------------------------------------------------------- Initialiser

void VideoWindow::startScale()
{
    // Measure and distance modes make the next press store the anchor and the matching release end
    // the scale gesture; pointing stays disabled until endScaleGesture turns it back on.
    Session& s = w_.session();
    state_.measureMode = state_.distanceMode = true;
    state_.pointingEnabled = false;
    state_.pointingStarted = false;
    trajectory_.forgetOriginOnNextRedraw();
    s.frame.chosenOriginX = s.frame.chosenOriginY = 0;
    // Same frame-1 choice as openAnother; with a step of 1 the picture shown stays as it is.
    if (s.acquisition.frameStep > 1 && frameRange().contains(1)) {
        state_.position = 1;
        showFrame();
    }
    w_.setStatusPrompt(
        QStringLiteral("Click gauche pour sélectioner le 1er point, puis tirer sans relâcher "
                       "jusqu'au 2ème point"));
}

void VideoWindow::askOrigin()
{
    Session& s = w_.session();
    // The anchor is zeroed and originPickMode set for the click handling to read; the next left
    // click on the picture goes through pressAt.
    s.acquisition.anchorX = s.acquisition.anchorY = 0;
    state_.originPickMode = true;
    w_.setStatusPrompt(QStringLiteral("Click gauche pour indiquer la position de l'origine"));
}

// Keeps the session's flag, the two exclusive checks and panel 3's text in step; the picture's
// axes sign is redrawn only once pointing has started, the trajectory's every time.
void VideoWindow::setYAxisDown(bool down)
{
    w_.session().acquisition.yAxisDown = down;
    action(VideoMenuId::yhaut).setChecked(!down);
    action(VideoMenuId::ybas).setChecked(down);
    panels_[3]->setText(down ? QStringLiteral("y vers le bas") : QStringLiteral("y vers le haut"));
    if (state_.pointingStarted) drawAxesSign();
    trajectory_.drawAxesSign();
}

// The second-point hand-over entry shows only in two-point mode, and turning that mode on makes
// the next click point 1 of an image.
void VideoWindow::setTwoPoints(bool two)
{
    w_.session().acquisition.twoPoints = two;
    action(VideoMenuId::unpoint).setChecked(!two);
    action(VideoMenuId::deuxpoints).setChecked(two);
    panels_[4]->setText(two ? QStringLiteral("2 points") : QStringLiteral("1 point"));
    action(VideoMenuId::secondpoint).setVisible(two);
    trajectory_.setTwoPointMode(two);
    if (two) state_.nextIsPoint1 = true;
}

void VideoWindow::askInterval()
{
    Session& s = w_.session();
    // An empty answer means the question was cancelled: the interval stays and applyDt is not run.
    if (const auto v = askFrameInterval(w_.dialogs(), s.formats, s.decimalComma,
                                        s.acquisition.frameInterval)) {
        s.acquisition.frameInterval = *v;
        applyDt();
    }
}

void VideoWindow::askStep()
{
    Session& s = w_.session();
    // Same pattern as askInterval: only an answer changes the step, and applyDt is run again with
    // it.
    if (const auto v = askFrameStep(w_.dialogs(), s.decimalComma, s.acquisition.frameStep)) {
        s.acquisition.frameStep = *v;
        applyDt();
    }
}

void VideoWindow::askMass()
{
    Session& s = w_.session();
    // The qualified name calls the free question function, not this member of the same name.
    if (const auto v = vortilo::askMass(w_.dialogs(), s.formats, s.decimalComma, s.params.mass)) {
        s.params.mass = *v;
        w_.refreshParameterLabels();
    }
}

void VideoWindow::askStiffness()
{
    Session& s = w_.session();
    // The law goes back to constant forces even when the question is cancelled.
    s.forces.law = ForceLaw::ConstantForces;
    if (const auto v = vortilo::askStiffness(w_.dialogs(), s.formats, s.decimalComma)) {
        s.forces.lawConstant = *v;
        // Only an answer switches to the spring law with its constant; a cancel keeps the constant
        // forces set above.
        s.forces.law = ForceLaw::Spring;
    }
}

void VideoWindow::restart()
{
    Session& s = w_.session();
    trajectory_.clearDrawing();
    // restartPointing resets the pointing state for the current frame range, and recorded_ then
    // forgets the point the arrow keys were moving.
    restartPointing(s, state_, frameRange());
    recorded_ = {};
    picture_->refreshMarks();
    // Scale and orientation are free again, and alignment stays off until recordPoint records a
    // point.
    action(VideoMenuId::echelle).setEnabled(true);
    action(VideoMenuId::orientation).setEnabled(true);
    action(VideoMenuId::aligner).setEnabled(false);
    w_.restoreDefaultPrompt();
    imageNumber_->setText(QStringLiteral("0"));
    clearValues();
    setValuesEnabled(false);
    switchOffMainTools();
    showFrame();
    trajectory_.resetViewForPointing();
    // clearDrawing erased the trajectory drawing, so an existing scale segment is drawn again.
    if (s.acquisition.scaleSegment.exists()) trajectory_.drawScaleSegment();
    // Re-applying the stored point mode restores its checks and panel text and, in two-point mode,
    // makes the next click point 1 again.
    setTwoPoints(s.acquisition.twoPoints);
}

void VideoWindow::align(bool alongX)
{
    Session& s = w_.session();
    // alignPoints returns the image whose readout is shown; only alignment along x redraws the
    // picture's axes sign.
    const int last =
        alignPoints(s.measuredPoints, s.trajectory.pointCount, alongX, s.acquisition.twoPoints);
    if (alongX) drawAxesSign();
    showValues(labelReadout(s, last, PointChoice::First));
    trajectory_.redessine();
    picture_->refreshMarks();
}

void VideoWindow::showTrajectory()
{
    Session& s = w_.session();
    // The window moves to the left edge of the screen's free area at its current height; with no
    // screen it stays where it is.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().left(), y());
    trajectory_.showNormal();
    trajectory_.raise();
    // Clears the chosen origin, as opening a film and starting a scale do.
    s.frame.chosenOriginX = s.frame.chosenOriginY = 0;
}

void VideoWindow::help()
{
    // The command code is set before the signal, so whatever handles helpRequested reads Video1.
    w_.setCommandCode(commands::Video1);
    emit w_.helpRequested();
}

// ---------------------------------------------------------------- gestures

void VideoWindow::pressAt(QPointF units)
{
    // A click while tracking corrects by hand: the tracking gives way.
    stopTracking();
    // In measure mode a press only remembers where the scale drag began; nothing is recorded.
    if (state_.measureMode) {
        state_.scaleAnchor = units;
        return;
    }
    recordPoint(units);
}

void VideoWindow::releaseAt(QPointF units)
{
    const Session& s = w_.session();
    // Outside measure mode a release does nothing, since points are recorded on the press.
    if (!state_.measureMode) return;
    // Point 2 of the image is still awaited: the gesture stays armed.
    if (s.acquisition.twoPoints && !state_.nextIsPoint1) return;
    endScaleGesture(units);
}

void VideoWindow::endScaleGesture(QPointF end)
{
    Session& s = w_.session();
    // Measure mode ends whatever the answer, but a cancelled scale question returns before
    // pointing is enabled.
    state_.measureMode = false;
    if (state_.distanceMode) {
        state_.distanceMode = false;
        const QPointF start = state_.scaleAnchor;
        // The length is in picture units, and hypot makes the flipped y sign irrelevant: a press
        // at (10, 20) and a release at (13, 24) give 5.
        const double length = std::hypot(end.x() - start.x(), start.y() - end.y());
        w_.restoreDefaultPrompt();
        const auto answer = askScale(w_.dialogs(), s.formats, s.decimalComma, length);
        state_.scaleAnchor = {};
        // Cancelled: no scale is kept, pointingEnabled stays false and the scale length is not
        // shown.
        if (!answer) return;
        s.frame.metresPerUnit = answer->metresPerUnit;
        // Stored as x start, x end, y start, y end.
        s.acquisition.scaleSegment = {start.x(), end.x(), start.y(), end.y()};
        s.acquisition.scaleLengthText = answer->lengthText;
        action(VideoMenuId::orientation).setEnabled(true);
        // restart restores the default prompt, so the option prompt is set after it.
        restart();
        w_.setStatusPrompt(QStringLiteral("Click gauche pour sélectionner une option."));
    }
    // Also reached when distance mode was already off: pointing is then enabled without a new
    // scale.
    state_.pointingEnabled = true;
    showScaleLength();
}

void VideoWindow::recordPoint(QPointF units)
{
    Session& s = w_.session();
    // Comparing before and after the click finds the one click that starts pointing, so the axes
    // sign and the value labels are set up only once.
    const bool wasStarted = state_.pointingStarted;
    const ClickOutcome out = pressOnPicture(s, state_, frameRange(), units);
    if (state_.pointingStarted && !wasStarted) {
        drawAxesSign();
        setValuesEnabled(true);
    }
    switch (out.kind) {
    // Nothing, Origin and TooManyImages leave the readout, the marks and the frame shown as they
    // were.
    case ClickOutcome::Kind::Nothing: return;
    case ClickOutcome::Kind::Origin:
        trajectory_.markPickedOrigin(units.x(), units.y());
        w_.setStatusPrompt(QStringLiteral(
            "Sélectionner le premier point ou les deux premiers points du mouvement."));
        return;
    case ClickOutcome::Kind::TooManyImages:
        w_.dialogs().message(tooManyImagesMessage(), QStringLiteral("Traitement vidéo"),
                             MessageIcon::Information);
        return;
    case ClickOutcome::Kind::Recorded: break;
    }
    w_.restoreDefaultPrompt();
    // recorded_ names the point that the arrow keys now move.
    recorded_ = {out.image, out.point};
    picture_->refreshMarks();
    // The second argument is true only for point 1 of an image.
    showValues(labelReadout(s, out.image, out.point), out.point == PointChoice::First);
    trajectory_.drawPointingMarks(out.image);
    action(VideoMenuId::aligner).setEnabled(true);
    // The orientation is fixed once points exist; Réinitialiser frees it.
    action(VideoMenuId::orientation).setEnabled(false);
    // The picture changes only when the click moved pointing on to another frame.
    if (out.advanced) showFrame();
    // Labels stay enabled only at or past pointing's first frame.
    afterMove(state_.position >= state_.firstFrame);
}

// ---------------------------------------------------------------- moves

void VideoWindow::afterMove(bool labelsEnabled)
{
    const Session& s = w_.session();
    imageNumber_->setEnabled(labelsEnabled);
    setValuesEnabled(labelsEnabled && state_.pointingStarted);
    if (labelsEnabled) {
        // A negative current image shows as 0.
        imageNumber_->setText(QString::number(qMax(0, s.measuredPoints.currentImage)));
    } else {
        imageNumber_->setText(QStringLiteral("0"));
        clearValues();
    }
}

void VideoWindow::highlightImage()
{
    const Session& s = w_.session();
    // Only images already counted in the trajectory are highlighted.
    if (s.measuredPoints.currentImage < s.trajectory.pointCount)
        trajectory_.drawPointingMarks(s.measuredPoints.currentImage);
}

void VideoWindow::nextImage()
{
    // Stepping by hand stops a tracking under way, as a triggered menu command does.
    stopTracking();
    stepForward(w_.session(), state_, frameRange());
    showSteppedImage();
}

void VideoWindow::previousImage()
{
    stopTracking();
    stepBackward(w_.session(), state_, frameRange());
    showSteppedImage();
}

// After an arrow: the picture, the labels of the image shown (point 2 in
// two-point pointing, the time left as it was) and its highlight.
void VideoWindow::showSteppedImage()
{
    const Session& s = w_.session();
    showFrame();
    afterMove(state_.position >= state_.firstFrame);
    const int i = s.measuredPoints.currentImage;
    if (s.acquisition.twoPoints)
        showValues(labelReadout(s, i, PointChoice::Second), false);
    else
        showValues(labelReadout(s, i, PointChoice::First));
    highlightImage();
}

void VideoWindow::imageNumberEntered()
{
    stopTracking();
    Session& s = w_.session();
    QString text = imageNumber_->text().trimmed();
    // A decimal comma is read as a point: "3,6" gives 3.6, which rounds to image 4.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double typed = text.toDouble(&ok);
    // A non-number, an infinite value or an image that goToImage refuses leaves the picture and
    // the field as they were.
    if (!ok || !std::isfinite(typed) || !goToImage(s, state_, int(std::lround(typed)))) return;
    showFrame();
    const int i = s.measuredPoints.currentImage;
    // The field is rewritten with the image actually reached.
    imageNumber_->setText(QString::number(i));
    showValues(labelReadout(s, i, PointChoice::First));
}

}  // namespace vortilo
