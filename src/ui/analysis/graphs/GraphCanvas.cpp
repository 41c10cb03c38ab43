/*
 * Wraps an ImageSurface in a widget. The image is kept at widget size times the device pixel ratio
 * and painted stretched over the whole widget. Mouse positions are scaled by the same ratio before
 * the surface maps them to user units. Surface changes schedule a single repaint, while size,
 * ratio and screen changes rebuild a blank image and emit resized so that the owner draws again.
 */
#include "ui/analysis/graphs/GraphCanvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vortilo {

GraphCanvas::GraphCanvas(const QRectF& user, ColourNumber background, QWidget* parent)
    : QWidget(parent), surface_(QSize(1, 1)), user_(user)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setBackColour(background);
    surface_.setCoordinates(user_);
    surface_.setChangeNotifier([this] {
        // The pending flag merges many drawing calls into one update() until paintEvent clears it.
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    });
    fitImage();
}

void GraphCanvas::setCoordinates(const QRectF& user)
{
    user_ = user;
    surface_.setCoordinates(user_);
}

bool GraphCanvas::fitImage()
{
    const double ratio = devicePixelRatioF();
    // Example: a 150.4 x 100 widget at ratio 1.5 gives lround(225.6) = 226 by 150 device pixels;
    // max keeps a zero-sized widget at 1 x 1.
    const QSize pixels(std::max(1, int(std::lround(width() * ratio))),
                       std::max(1, int(std::lround(height() * ratio))));
    if (pixels == surface_.pixelSize() && ratio == ratio_) return false;
    ratio_ = ratio;
    // Fonts follow the image's resolution: at ratio 2 a 9-point text takes
    // twice the pixels and keeps its size on the screen.
    surface_.setDotsPerInch(logicalDpiY() * ratio);
    surface_.resize(pixels);
    surface_.setCoordinates(user_);
    surface_.clear();
    return true;
}

QPointF GraphCanvas::toUser(QPointF p) const { return surface_.toUser(p * ratio_); }

void GraphCanvas::paintEvent(QPaintEvent*)
{
    repaintPending_ = false;
    // Moved to a screen of another pixel ratio: draw again at the new one.
    if (devicePixelRatioF() != ratio_)
        QTimer::singleShot(0, this, [this] {
            if (fitImage()) emit resized();
        });
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = surface_.image();
    p.drawImage(QRectF(rect()), image, QRectF(image.rect()));
}

void GraphCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fitImage()) emit resized();
}

bool GraphCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal && fitImage()) emit resized();
    return QWidget::event(event);
}

void GraphCanvas::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toUser(event->position()), event->button());
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toUser(event->position()), event->buttons());
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toUser(event->position()), event->button());
}

}  // namespace vortilo
