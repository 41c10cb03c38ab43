/*
 * Shows the surface's picture centred in the widget. It is scaled down when it is larger than the
 * room and never scaled up. Mouse events are turned into picture units before being emitted.
 * Painting and both conversions share pictureRect, so a click lines up with what is drawn. A
 * resize emits roomChanged so the owner can decode the picture again at the new size.
 */
#include "ui/images/PicturePane.h"

#include <QMouseEvent>
#include <QPainter>

namespace vortilo {

PicturePane::PicturePane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picbox"));
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

QRectF PicturePane::pictureRect() const
{
    // A picture decoded for a larger room is scaled down to this one until
    // it is read again at the right size.
    QSizeF shown = surface_.picture().size();
    // An 800×600 picture in a 400×400 room becomes 400×300, placed 50 pixels from the top.
    if (shown.width() > width() || shown.height() > height())
        shown = shown.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QPointF PicturePane::toPicture(QPointF p) const
{
    const QRectF r = pictureRect();
    const QSizeF units = surface_.units();
    // With a 400×300 rectangle at top 50 and 800×600 units, the widget point (200, 200) maps to
    // (400, 300).
    return {(p.x() - r.left()) * units.width() / r.width(),
            (p.y() - r.top()) * units.height() / r.height()};
}

QPointF PicturePane::toWidget(QPointF u) const
{
    const QRectF r = pictureRect();
    const QSizeF units = surface_.units();
    return {r.left() + u.x() * r.width() / units.width(),
            r.top() + u.y() * r.height() / units.height()};
}

void PicturePane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QImage& image = surface_.image();
    const QRectF r = pictureRect();
    // At its own size the image is copied without resampling.
    if (r.size() == QSizeF(image.size()))
        p.drawImage(r.topLeft(), image);
    else
        p.drawImage(r, image);
}

void PicturePane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit roomChanged(size());
}

void PicturePane::mousePressEvent(QMouseEvent* event)
{
    emit pressed(toPicture(event->position()), event->button());
}

void PicturePane::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toPicture(event->position()), event->buttons());
}

void PicturePane::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(toPicture(event->position()), event->button());
}

}  // namespace vortilo
