// The image window's picture: its zoom and loupe, what is drawn over the
// photo at every paint, and the arrow keys' correction of the point just
// recorded.
#include "ui/images/ImageWindow.h"

#include "media/PictureSequence.h"
#include "render/acquisition/AxesSign.h"
#include "render/acquisition/ImageMarks.h"
#include "render/analysis/ToolDrawing.h"
#include "shell/Session.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QStatusBar>
#include <algorithm>

namespace vortilo {

void ImageWindow::connectPane()
{
    // Only a left-button press, drag or release reaches the pointer items; moved carries the whole
    // button set, so it is tested with a mask rather than compared. Room and zoom changes only
    // restart roomTimer_, so a burst of them ends in one reading of the photo. The loupe item and
    // the view follow each other both ways; this does not loop, because Qt emits toggled only when
    // the checked state actually changes.
    pane_->setObjectName(QStringLiteral("Picbox"));
    pane_->setMarksPainter(
        [this](Surface& surface, const MarkView& view) { paintPictureMarks(surface, view); });
    connect(pane_, &ZoomView::pressed, this, [this](QPointF at, Qt::MouseButton b) {
        if (b == Qt::LeftButton) pressAt(at);
    });
    connect(pane_, &ZoomView::moved, this, [this](QPointF at, Qt::MouseButtons b) {
        if (b & Qt::LeftButton) moveTo(at);
    });
    connect(pane_, &ZoomView::released, this, [this](QPointF at, Qt::MouseButton b) {
        if (b == Qt::LeftButton) releaseAt(at);
    });
    // A new room or a zoom: the photo is read again at the size it needs.
    connect(pane_, &ZoomView::roomChanged, this, [this] { roomTimer_.start(); });
    connect(pane_, &ZoomView::zoomChanged, this, [this] { roomTimer_.start(); });
    connect(pane_, &ZoomView::nudged, this, &ImageWindow::nudgeRecorded);
    QAction& loupe = action(ImageMenuId::mnuloupe);
    connect(&loupe, &QAction::toggled, pane_, &ZoomView::setLoupe);
    connect(pane_, &ZoomView::loupeToggled, &loupe, &QAction::setChecked);
}

QSize ImageWindow::pictureBox() const
{
    // An empty size while zoomed asks for the pictures at their own size rather than the view's.
    return pane_->zoom().fitted() ? pane_->viewport()->size() : QSize();
}

void ImageWindow::paintPictureMarks(Surface& surface, const MarkView& view)
{
    const Session& s = w_.session();
    // The axes sign is placed in twips and is left out of the loupe; the coordinates go back to
    // picture units for the marks below.
    if (!view.loupe) {
        surface.setCoordinates(view.twips);
        drawAxesSignOver(surface, s.acquisition.yAxisDown);
        surface.setCoordinates(view.units);
    }
    const Drawing& d = drawing_;
    // signOnly leaves only the bare picture: no scale segment, marks or ruler. A drag's band is
    // still drawn below.
    if (!d.signOnly) {
        drawScaleSegment(surface, s.acquisition, s.colours.tool, view.unitsPerTwip);
        ImageMarksView marks;
        // The marks reach the picture shown even past the last one pointed: with lastIndex 4 and
        // current 6, they run to 6.
        marks.lastIndex = std::max(pointing_.lastIndex(), d.current);
        marks.current = d.current;
        marks.twoPoints = s.acquisition.twoPoints;
        marks.firstPoint1 = shownFirstPoint1_;
        marks.originLabel = shownOriginLabel_;
        marks.metresPerUnit = s.frame.metresPerUnit;
        marks.unitsPerTwip = view.unitsPerTwip;
        const auto& texts = s.annotations.texts;
        // The other marks take the colour of the first annotation text, or colour number 0 when
        // there is none.
        const ColourNumber others = texts.count > 0 ? texts.items[0].colour : 0;
        drawImageMarks(surface, s.measuredPoints, marks,
                       {s.colours.field, s.colours.velocity, others});
        if (d.ruler)
            drawMeasuredLength(surface, d.ruler->from, d.ruler->to, d.ruler->text, s.colours.tool,
                               view.unitsPerTwip);
    }
    if (d.band) drawDottedSegment(surface, d.band->first, d.band->second, s.colours.tool);
}

void ImageWindow::nudgeRecorded(QPointF units)
{
    Session& s = w_.session();
    const double scale = s.frame.metresPerUnit;
    if (!nudgePoint(s.measuredPoints, recorded_, units * scale, pane_->pictureUnits() * scale))
        return;
    showLabels(recorded_.image, recorded_.point);
    pane_->refreshMarks();
}

}  // namespace vortilo
