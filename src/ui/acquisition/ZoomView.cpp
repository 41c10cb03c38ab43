/*
 * Shows one film picture in a scroll area, either fitted to the room or zoomed, with `zoom_` (a
 * ViewZoom) holding the scale and the offset of the picture's top-left corner on the viewport.
 * Every zoom change goes through afterZoom, which resyncs the scroll bars, cursor and paint;
 * scroll-bar moves are written back into `zoom_` unless `syncing_` shows they came from
 * syncScrollBars itself. Mouse positions are snapped to the centre of the screen pixel, turned
 * into picture units (film pixels times `unitsPerPixel_`) and sent out as signals, except while
 * panning. Each paint draws the background, the picture, the marks through the window's painter on
 * a PrinterSurface, then the loupe and the zoom label.
 */
#include "ui/acquisition/ZoomView.h"

#include "acquisition/PictureFit.h"
#include "render/PrinterSurface.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {
// Screen twips per screen pixel: gives the mark painter its twip rectangle and how many picture
// units one twip covers.
constexpr double kTwipsPerPixel = 15;
constexpr double kLoupeEnlarging = 6;  // the loupe against the view
constexpr double kLoupeMaxScale = 48;
// Ctrl + wheel scale factor per notch: one notch up multiplies the scale by 1.25, two by 1.5625,
// one down divides by 1.25.
constexpr double kWheelStep = 1.25;  // per notch of Ctrl + wheel

// A pointer on a screen pixel stands for the pixel's centre.
QPointF pixelCentre(QPointF p) { return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5}; }

// A null picture or one already in RGB32 or premultiplied ARGB32 is returned as it is. Any other
// format is converted once here, so paints never draw from it directly; the conversion to RGB32
// drops any alpha.
QImage drawable(const QImage& picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_RGB32 ||
        picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// Strong focus lets the zoom, loupe and arrow keys reach keyPressEvent. Mouse tracking delivers
// moves without a button, which the loupe and the cursor need.
ZoomView::ZoomView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport before drawing, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    setToolTip(zoomHelp());
}

ZoomView::~ZoomView() = default;

QString ZoomView::zoomHelp()
{
    return QStringLiteral(
        "Zoom : touches + et - ou Ctrl + molette, 0 pour revenir à l'image entière ; "
        "déplacer l'image : bouton du milieu ou Espace + glisser ; L : loupe ; "
        "flèches : déplacer le dernier point d'1/4 de pixel (Maj : 1 pixel)");
}

void ZoomView::showHelpIn(QStatusBar& bar)
{
    // The label panels are hidden so the help gets the bar's whole width. The same list is shown
    // again when the bar's message is cleared, by its 30 s timeout or by the zoom connection
    // below. `until` is the context of both connections, so deleting it after the panels come back
    // ends both.
    const QList<QLabel*> panels = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* panel : panels) panel->hide();
    bar.showMessage(zoomHelp(), 30000);
    auto* until = new QObject(&bar);
    connect(&bar, &QStatusBar::messageChanged, until, [panels, until](const QString& m) {
        if (!m.isEmpty()) return;
        for (QLabel* panel : panels) panel->show();
        until->deleteLater();
    });
    // Only this help is cleared, not a message that replaced it. Clearing emits an empty
    // messageChanged, which runs the lambda above.
    connect(this, &ZoomView::zoomChanged, until, [&bar] {
        if (bar.currentMessage() == zoomHelp()) bar.clearMessage();
    });
}

// ---------------------------------------------------------------- picture

void ZoomView::setPicture(const QImage& picture, QSize filmPixels)
{
    picture_ = drawable(picture);
    // The size is taken from the caller's picture, which has the same size as the converted one.
    const QSize film = filmPixels.isEmpty() ? picture.size() : filmPixels;
    // Stepping through a film keeps the zoom: the next image is pointed at
    // the same place and the same size.
    if (!film.isEmpty() && film != film_) {
        film_ = film;
        // A new film size resets the units per pixel and the zoom to fitted. The zoom must know
        // the new film and viewport sizes before afterZoom resyncs and repaints.
        unitsPerPixel_ = pictureUnitsPerPixel(QSizeF(film));
        zoom_.fit();
        zoom_.setSizes(QSizeF(film_), QSizeF(viewport()->size()));
        afterZoom();
        return;
    }
    viewport()->update();
}

void ZoomView::setMarksPainter(MarksPainter painter)
{
    marks_ = std::move(painter);
    viewport()->update();
}

void ZoomView::refreshMarks() { viewport()->update(); }

void ZoomView::setPictureCursor(Qt::CursorShape shape)
{
    pictureCursor_ = shape;
    updateCursor();
}

// ---------------------------------------------------------------- mapping

QPointF ZoomView::unitsAt(QPointF p) const { return zoom_.toPicture(p) * unitsPerPixel_; }

// floor, not truncation, so a point just left of or above the viewport (screen x −0.3) gives pixel
// −1 rather than 0.
QPoint ZoomView::viewportPixelOf(QPointF units) const
{
    const QPointF s = zoom_.toScreen(units / unitsPerPixel_);
    return {int(std::floor(s.x())), int(std::floor(s.y()))};
}

bool ZoomView::onPicture(QPointF units) const
{
    return QRectF(QPointF(0, 0), pictureUnits()).contains(units);
}

// ---------------------------------------------------------------- zoom

QPointF ZoomView::zoomAnchor() const
{
    // The zoom keeps the picture point under the pointer's pixel centre still. If the pointer is
    // gone or outside the viewport, the viewport's middle is used instead.
    if (pointer_ && viewport()->rect().contains(pointer_->toPoint())) return pixelCentre(*pointer_);
    return QPointF(viewport()->width(), viewport()->height()) / 2;
}

void ZoomView::zoomIn() { zoomTo(zoom_.nextStep(), zoomAnchor()); }
void ZoomView::zoomOut() { zoomTo(zoom_.previousStep(), zoomAnchor()); }

void ZoomView::fitToWindow()
{
    zoom_.fit();
    afterZoom();
}

void ZoomView::zoomTo(double scale, QPointF viewportPoint)
{
    zoom_.zoomTo(scale, viewportPoint);
    afterZoom();
}

void ZoomView::centreOn(QPointF units)
{
    const QPointF middle = QPointF(viewport()->width(), viewport()->height()) / 2;
    // With 15 units per pixel, units (1500, 750) are picture pixel (100, 50). At scale 2 in an 800
    // × 600 viewport the offset becomes (400 − 200, 300 − 100) = (200, 200).
    zoom_.setOffset(middle - units / unitsPerPixel_ * zoom_.scale());
    afterZoom();
}

void ZoomView::afterZoom()
{
    // The scroll bars, the cursor (the pointer may now be off the picture) and the paint all
    // follow a zoom change, in this order, before zoomChanged is emitted.
    syncScrollBars();
    updateCursor();
    viewport()->update();
    emit zoomChanged(zoom_.scale());
}

void ZoomView::syncScrollBars()
{
    // Setting the values makes Qt call scrollContentsBy; `syncing_` stops it from writing the
    // rounded bar values back into the zoom.
    syncing_ = true;
    const QSizeF shown = zoom_.shownRect().size();
    const QSize room = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The range is how far the shown picture overflows the viewport, 0 when it fits. A picture
    // shown 2000 pixels wide in 800 gives 0..1200, and an offset of −300 gives the value 300.
    h->setRange(0, std::max(0, int(std::ceil(shown.width() - room.width()))));
    h->setPageStep(room.width());
    h->setValue(int(std::lround(-zoom_.offset().x())));
    v->setRange(0, std::max(0, int(std::ceil(shown.height() - room.height()))));
    v->setPageStep(room.height());
    v->setValue(int(std::lround(-zoom_.offset().y())));
    syncing_ = false;
}

// The deltas are ignored and the bar values read directly. Only an axis on which the picture
// overflows takes its offset from its bar; the other keeps the offset the zoom gave it.
void ZoomView::scrollContentsBy(int, int)
{
    if (syncing_) return;
    QPointF offset = zoom_.offset();
    const QSizeF shown = zoom_.shownRect().size();
    if (shown.width() > viewport()->width()) offset.setX(-horizontalScrollBar()->value());
    if (shown.height() > viewport()->height()) offset.setY(-verticalScrollBar()->value());
    zoom_.setOffset(offset);
    viewport()->update();
}

void ZoomView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // No afterZoom here: the scale is not announced on a resize, only the new room.
    zoom_.setSizes(QSizeF(film_), QSizeF(viewport()->size()));
    syncScrollBars();
    emit roomChanged(viewport()->size());
}

// ---------------------------------------------------------------- loupe

void ZoomView::setLoupe(bool on)
{
    if (on == loupe_) return;
    loupe_ = on;
    updateCursor();
    viewport()->update();
    emit loupeToggled(on);
}

double ZoomView::loupeScale() const
{
    // Six times the view's scale, capped at 48, but never below the view's own scale. At scale 2
    // this gives min(12, 48) = 12; at 10, min(60, 48) = 48; at 60, min(360, 60) = 60.
    return std::min(kLoupeEnlarging * zoom_.scale(), std::max(kLoupeMaxScale, zoom_.scale()));
}

// ---------------------------------------------------------------- painting

const QImage& ZoomView::reducedPicture(double scale)
{
    // Rebuilt only when the picture (its cacheKey) or the scale changes. The size follows the
    // film, not the decoded picture: a 1920 × 1080 film at 0.4 gives 768 × 432, at least 1 × 1.
    if (reducedKey_ != picture_.cacheKey() || reducedScale_ != scale) {
        const QSize size(std::max(1, int(std::lround(film_.width() * scale))),
                         std::max(1, int(std::lround(film_.height() * scale))));
        reduced_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reducedKey_ = picture_.cacheKey();
        reducedScale_ = scale;
    }
    return reduced_;
}

void ZoomView::drawPicture(QPainter& painter, const QRectF& from, const QRectF& to, double scale,
                           bool mainView)
{
    if (picture_.isNull() || from.isEmpty()) return;
    // Decoded pixels per film pixel: a picture decoded at 960 pixels wide for a 1920-pixel film
    // gives 0.5. `from` is in film pixels and is multiplied by this ratio to address the image.
    const double imagePerFilm = double(picture_.width()) / film_.width();
    // The picture is shrunk on screen. The 0.1 % margin keeps a scale equal to the ratio, up to
    // rounding, on the unsmoothed path.
    if (imagePerFilm > scale * 1.001) {
        // Reduced once with a proper filter rather than sampled at every paint.
        if (mainView) {
            const QImage& reduced = reducedPicture(scale);
            const double r = double(reduced.width()) / film_.width();
            // The cached image has its own pixels per film pixel `r`, so `from` is rescaled with
            // `r`, not with `imagePerFilm`.
            painter.drawImage(to, reduced, QRectF(from.topLeft() * r, from.size() * r));
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    } else if (mainView && zoom_.fitted()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // Zoomed, a picture pixel stays a square of one colour: the pupil sees
    // where the pixel ends.
    painter.drawImage(to, picture_,
                      QRectF(from.topLeft() * imagePerFilm, from.size() * imagePerFilm));
    // Resets smoothing for whatever this painter draws next; the early return above never sets it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void ZoomView::paintMarks(QPaintDevice* device, QPointF offset, double scale, bool loupe)
{
    if (!marks_ || scale <= 0) return;
    PrinterSurface surface(device);
    if (!surface.isActive()) return;
    const QSizeF size(device->width(), device->height());
    // `offset` is where the picture's top-left corner lies on the device and `scale` is device
    // pixels per film pixel. The twip origin is that corner clamped into the device, so it is the
    // top-left of the picture in view.
    const QPointF corner(std::max(0.0, offset.x()), std::max(0.0, offset.y()));
    MarkView view;
    // The whole device in picture units. Offset (−200, −100) at scale 2 and 15 units per pixel
    // starts at (1500, 750).
    view.units = QRectF(-offset / scale * unitsPerPixel_, size / scale * unitsPerPixel_);
    view.twips = QRectF(-corner * kTwipsPerPixel, size * kTwipsPerPixel);
    // At scale 1 with 15 units per pixel, one twip is one picture unit; zoomed to 3, it is a third
    // of one.
    view.unitsPerTwip = unitsPerPixel_ / scale / kTwipsPerPixel;
    view.loupe = loupe;
    surface.setCoordinates(view.units);
    marks_(surface, view);
}

void ZoomView::paintLoupe(QPainter& painter)
{
    const int side = kLoupeSide, middle = side / 2;
    const QPointF centre = zoom_.toPicture(pixelCentre(*pointer_));
    const double scale = loupeScale();
    // side / 2 is 90.5, so the picture point under the pointer lands on the centre of loupe pixel
    // 90, where the cross meets.
    const QPointF offset = QPointF(side, side) / 2 - centre * scale;
    QImage loupe(side, side, QImage::Format_RGB32);
    loupe.fill(palette().color(QPalette::Dark));
    {
        QPainter p(&loupe);
        // Only the part of the loupe that lies on the film is drawn; the rest keeps the dark fill.
        const QRectF from = QRectF(-offset / scale, QSizeF(side, side) / scale)
                                .intersected(QRectF(QPointF(0, 0), QSizeF(film_)));
        drawPicture(p, from, QRectF(offset + from.topLeft() * scale, from.size() * scale), scale,
                    false);
    }
    paintMarks(&loupe, offset, scale, true);
    {
        // A fine cross with an open centre, so that the target stays visible,
        // in the inverse of what it crosses: seen on any ball and any ground.
        QPainter p(&loupe);
        // XOR with white inverts each pixel the cross passes over. The gap of 4 pixels each side
        // leaves the target itself uncovered.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(Qt::white);
        constexpr int gap = 4;
        p.drawLine(middle, 0, middle, middle - gap);
        p.drawLine(middle, middle + gap, middle, side - 1);
        p.drawLine(0, middle, middle - gap, middle);
        p.drawLine(middle + gap, middle, side - 1, middle);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(Qt::black);
        p.drawRect(0, 0, side - 1, side - 1);
        p.setPen(Qt::white);
        p.drawRect(1, 1, side - 3, side - 3);
    }
    // The loupe's middle pixel is placed on the screen pixel under the pointer.
    const QPoint at = QPoint(int(std::floor(pointer_->x())), int(std::floor(pointer_->y())));
    painter.drawImage(at - QPoint(middle, middle), loupe);
}

void ZoomView::paintEvent(QPaintEvent*)
{
    {
        // This painter is closed before paintMarks, because the PrinterSurface paints on the same
        // viewport and a device takes one active painter at a time.
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
        const QRectF from = zoom_.visiblePicture();
        drawPicture(p, from,
                    QRectF(zoom_.toScreen(from.topLeft()), zoom_.toScreen(from.bottomRight())),
                    zoom_.scale(), true);
    }
    paintMarks(viewport(), zoom_.offset(), zoom_.scale(), false);
    QPainter p(viewport());
    // The loupe appears only while the pointer's pixel centre is on the picture, as updateCursor's
    // blank cursor also requires.
    if (loupe_ && pointer_ && onPicture(unitsAt(pixelCentre(*pointer_)))) paintLoupe(p);
    if (!zoom_.fitted()) {
        // Three significant digits: scale 1.33333 reads "Zoom × 1.33". The label is drawn 6 pixels
        // from the bottom-left corner, and only when zoomed.
        const QString text = QStringLiteral("Zoom × %1").arg(zoom_.scale(), 0, 'g', 3);
        const QRect box = p.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
        const QRect at = box.translated(6 - box.left(), viewport()->height() - 6 - box.bottom());
        p.fillRect(at, QColor(0, 0, 0, 160));
        p.setPen(Qt::white);
        p.drawText(at, Qt::AlignCenter, text);
    }
}

// ---------------------------------------------------------------- pointer

void ZoomView::updateCursor()
{
    // Priority: panning, then Space held, then over the picture (blank under the loupe, whose
    // cross stands for the pointer), else an arrow. The cursor is set only when its shape changes.
    Qt::CursorShape shape = Qt::ArrowCursor;
    const bool over = pointer_ && onPicture(unitsAt(pixelCentre(*pointer_)));
    if (panFrom_)
        shape = Qt::ClosedHandCursor;
    else if (spaceHeld_)
        shape = Qt::OpenHandCursor;
    else if (over)
        shape = loupe_ ? Qt::BlankCursor : pictureCursor_;
    if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

void ZoomView::mousePressEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    // The middle button, or the left button with Space held, starts a pan and is not reported as a
    // press.
    const bool pan = event->button() == Qt::MiddleButton ||
                     (event->button() == Qt::LeftButton && spaceHeld_);
    if (pan) {
        panFrom_ = event->position();
        updateCursor();
        return;
    }
    emit pressed(unitsAt(pixelCentre(event->position())), event->button());
}

void ZoomView::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    if (panFrom_) {
        // Pans by the move since the last event, then makes that position the new start. The
        // scroll bars follow, and no moved signal is sent during a pan.
        zoom_.panBy(event->position() - *panFrom_);
        panFrom_ = event->position();
        syncScrollBars();
        viewport()->update();
        return;
    }
    updateCursor();
    if (loupe_) viewport()->update();
    emit moved(unitsAt(pixelCentre(event->position())), event->buttons());
}

void ZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    if (panFrom_) {
        // Releasing either the middle or the left button ends a pan, whichever started it;
        // releases of other buttons are swallowed while panning.
        if (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) {
            panFrom_.reset();
            updateCursor();
        }
        return;
    }
    emit released(unitsAt(pixelCentre(event->position())), event->button());
}

void ZoomView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One notch is 120 in angleDelta; a finer wheel gives fractional notches and steps. A purely
    // horizontal turn gives 0: nothing zooms, but the event is still accepted, so nothing scrolls.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomTo(zoom_.scale() * std::pow(kWheelStep, notches), pixelCentre(event->position()));
    event->accept();
}

bool ZoomView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        // Forgetting the pointer hides the loupe and makes zoomAnchor use the viewport's middle.
        pointer_.reset();
        if (loupe_) viewport()->update();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ZoomView::keyPressEvent(QKeyEvent* event)
{
    // A quarter picture pixel, or one with Shift, in picture units: 3.75 or 15 units at 15 units
    // per pixel.
    const double step = (event->modifiers() & Qt::ShiftModifier ? 1 : 0.25) * unitsPerPixel_;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomIn(); return;
    case Qt::Key_Minus: zoomOut(); return;
    case Qt::Key_0: fitToWindow(); return;
    case Qt::Key_L: setLoupe(!loupe_); return;
    case Qt::Key_Left: emit nudged({-step, 0}); return;
    case Qt::Key_Right: emit nudged({step, 0}); return;
    case Qt::Key_Up: emit nudged({0, -step}); return;
    case Qt::Key_Down: emit nudged({0, step}); return;
    case Qt::Key_Space:
        // Auto-repeat is ignored for Space, here and on release, so only the real press and
        // release change `spaceHeld_`.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            updateCursor();
        }
        return;
    default: break;
    }
    // F1, Esc, Enter... are the window's.
    QWidget::keyPressEvent(event);
}

void ZoomView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        updateCursor();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void ZoomView::focusOutEvent(QFocusEvent* event)
{
    // The release of Space may go to another window.
    spaceHeld_ = false;
    QAbstractScrollArea::focusOutEvent(event);
}

}  // namespace vortilo
