/*
 * Shows an ImageSurface at the screen's device pixel ratio, stretched over the widget. Drawing
 * into the surface requests one repaint. A new widget size or pixel ratio rebuilds and clears the
 * image, and then resized tells the owner to draw again. Mouse positions are converted to the
 * surface's user coordinates before they are emitted.
 */
#include "ui/video/trajectory/TrajectoryCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vortilo {

TrajectoryCanvas::TrajectoryCanvas(ColourNumber background, QWidget* parent)
    : QWidget(parent), surface_(QSize(1, 1))
{
    // The image covers every pixel of the widget, so Qt does not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setBackColour(background);
    surface_.setCoordinates(user_);
    // Many drawing calls between two paints post only one update.
    surface_.setChangeNotifier([this] {
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    });
    fitImage();
}

void TrajectoryCanvas::setCoordinates(const QRectF& user)
{
    user_ = user;
    surface_.setCoordinates(user_);
}

bool TrajectoryCanvas::fitImage()
{
    const double ratio = devicePixelRatioF();
    const QSize pixels(std::max(1, int(std::lround(width() * ratio))),
                       std::max(1, int(std::lround(height() * ratio))));
    // ratio_ starts at 0, so the first call always rebuilds. Example: a 200 x 100 widget at ratio
    // 1.5 gives 300 x 150 pixels, and a zero size still gives 1 x 1.
    if (pixels == surface_.pixelSize() && ratio == ratio_) return false;
    ratio_ = ratio;
    surface_.setDotsPerInch(logicalDpiY() * ratio);
    surface_.resize(pixels);
    surface_.setCoordinates(user_);
    surface_.clear();
    return true;
}

QPointF TrajectoryCanvas::toUser(QPointF p) const { return surface_.toUser(p * ratio_); }

void TrajectoryCanvas::paintEvent(QPaintEvent*)
{
    // The flag is cleared first so that any drawing after this paint schedules another one.
    repaintPending_ = false;
    // Moved to a screen of another pixel ratio: draw again at the new one.
    if (devicePixelRatioF() != ratio_)
        QTimer::singleShot(0, this, [this] {
            // Deferred so that the image is not replaced while it is being painted.
            if (fitImage()) emit resized();
        });
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = surface_.image();
    p.drawImage(QRectF(rect()), image, QRectF(image.rect()));
}

void TrajectoryCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fitImage()) emit resized();
}

void TrajectoryCanvas::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toUser(event->position()), event->button());
}

void TrajectoryCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toUser(event->position()), event->buttons());
}

void TrajectoryCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toUser(event->position()), event->button());
}

}  // namespace vortilo
