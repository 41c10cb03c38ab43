// The video window's picture: its zoom and loupe, the marks drawn over it,
// the arrow keys' correction of the point just recorded, and the size the
// window opens at.
#include "ui/video/VideoWindow.h"

#include "acquisition/PictureWindowSize.h"
#include "render/acquisition/ImageMarks.h"
#include "shell/Session.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"

#include <QAction>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace vortilo {

namespace {
// Bright colours, seen on most films.
const ImageMarkColours kMarkColours{paletteColour(12), paletteColour(13), paletteColour(14)};
const ColourNumber kScaleColour = paletteColour(11);
}  // namespace

void VideoWindow::connectPicture()
{
    picture_->setObjectName(QStringLiteral("ActiveMovie"));
    QPalette black = picture_->palette();
    black.setColor(QPalette::Dark, Qt::black);
    picture_->setPalette(black);
    picture_->setMarksPainter(
        [this](Surface& surface, const MarkView& view) { paintPictureMarks(surface, view); });
    connect(picture_, &ZoomView::pressed, this, [this](QPointF units, Qt::MouseButton button) {
        if (button == Qt::LeftButton && picture_->onPicture(units)) pressAt(units);
    });
    connect(picture_, &ZoomView::released, this, [this](QPointF units, Qt::MouseButton button) {
        if (button != Qt::LeftButton || picture_->picture().isNull()) return;
        // A drag may end beside the picture: the release counts at its
        // edge, so the scale gesture always ends.
        const QSizeF all = picture_->pictureUnits();
        const double inside = 0.01 * picture_->unitsPerPixel();
        releaseAt({std::clamp(units.x(), 0.0, all.width() - inside),
                   std::clamp(units.y(), 0.0, all.height() - inside)});
    });
    connect(picture_, &ZoomView::nudged, this, &VideoWindow::nudgeRecorded);
    QAction& loupe = action(VideoMenuId::loupe);
    loupe.setCheckable(true);
    connect(&loupe, &QAction::toggled, picture_, &ZoomView::setLoupe);
    connect(picture_, &ZoomView::loupeToggled, &loupe, &QAction::setChecked);
}

void VideoWindow::paintPictureMarks(Surface& surface, const MarkView& view)
{
    const Session& s = w_.session();
    drawScaleSegment(surface, s.acquisition, kScaleColour, view.unitsPerTwip);
    // An origin chosen with "&Origine" takes the "0" from image 0's point.
    const bool chosen = s.frame.chosenOriginX != 0 || s.frame.chosenOriginY != 0;
    if (chosen && s.frame.metresPerUnit > 0) {
        const QPointF origin = QPointF(s.frame.chosenOriginX, s.frame.chosenOriginY) /
                               s.frame.metresPerUnit;
        drawPointMark(surface, origin, kScaleColour, view.unitsPerTwip);
        drawOriginLabel(surface, origin, kScaleColour, view.unitsPerTwip);
    }
    if (!state_.pointingStarted) return;
    ImageMarksView marks;
    marks.originLabel = !chosen;
    marks.firstPoint1 = chosen ? 0 : 1;
    marks.current = s.measuredPoints.currentImage;
    marks.lastIndex = std::max(s.trajectory.pointCount - 1, marks.current);
    marks.twoPoints = s.acquisition.twoPoints;
    marks.metresPerUnit = s.frame.metresPerUnit;
    marks.unitsPerTwip = view.unitsPerTwip;
    drawImageMarks(surface, s.measuredPoints, marks, kMarkColours);
}

void VideoWindow::nudgeRecorded(QPointF units)
{
    Session& s = w_.session();
    const double scale = s.frame.metresPerUnit;
    if (!nudgePoint(s.measuredPoints, recorded_, units * scale, picture_->pictureUnits() * scale))
        return;
    const double x = s.measuredPoints.x(recorded_.image, recorded_.point);
    const double y = s.measuredPoints.y(recorded_.image, recorded_.point);
    // The main window follows the last point, as it follows the last click.
    s.frame.originX = x;
    s.frame.originY = y;
    s.initialVelocity.baseX = x / scale;
    s.initialVelocity.baseY = y / scale;
    showValues(labelReadout(s, recorded_.image, recorded_.point),
               recorded_.point == PointChoice::First);
    trajectory_.redessine();
    picture_->refreshMarks();
}

void VideoWindow::fitToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || picture_->picture().isNull()) return;
    if (QLayout* l = layout()) l->activate();
    const QRect free = screen->availableGeometry();
    // What the window adds to its picture, its frame included once shown.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize chrome = size() - picture_->size() + frame;
    // Beside the trajectory window when both fit; a screen too narrow for
    // both gives the picture the whole width.
    const int beside = trajectory_.frameGeometry().width();
    const int width = free.width() - beside >= free.width() / 2 ? free.width() - beside
                                                                : free.width();
    const QSize room(width, free.height());
    resize(pictureWindowSize(room, picture_->filmSize(), chrome) - frame);
    move(free.topLeft());
}

void VideoWindow::showZoomHelp()
{
    if (zoomHelpShown_) return;
    zoomHelpShown_ = true;
    picture_->showHelpIn(*status_);
}

}  // namespace vortilo
