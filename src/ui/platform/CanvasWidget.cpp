#include "ui/platform/CanvasWidget.h"

#include "render/QtColour.h"

#include <QMouseEvent>
#include <QPainter>

namespace vortilo {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), surface_(QSize(1, 1))
{
    setMouseTracking(true);
    // The image covers the whole widget: no background fill is needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setDotsPerInch(logicalDpiY());
    // Many drawing calls between two frames ask for one repaint.
    surface_.setChangeNotifier([this] {
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    });
    surface_.resize(size());
}

void CanvasWidget::setUserCoordinates(const QRectF& user) { surface_.setCoordinates(user); }

void CanvasWidget::setPointerShape(Qt::CursorShape shape) { setCursor(shape); }

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    repaintPending_ = false;
    QPainter p(this);
    const QImage& image = surface_.image();
    p.drawImage(event->rect(), image, event->rect());
    // Outside the image (only between a resize and the redraw that follows).
    const QRegion outside = QRegion(event->rect()) - QRegion(image.rect());
    for (const QRect& r : outside) p.fillRect(r, toQColor(surface_.backColour()));
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size().isEmpty() || size() == surface_.pixelSize()) return;
    surface_.resize(size());
    emit resized();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toUser(event->position()), event->button(), event->modifiers());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toUser(event->position()), event->buttons(), event->modifiers());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toUser(event->position()), event->button(), event->modifiers());
}

}  // namespace vortilo
