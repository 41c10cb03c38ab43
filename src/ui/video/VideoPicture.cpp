/*
 * A widget that paints the current frame fitted into its area over a black fill, and converts
 * mouse positions to picture units through the fitting helpers. Left presses and releases become
 * the pressed and released signals; moves only change the cursor. Every conversion uses the size
 * of the last image given to setPicture, so clicks follow whatever picture is currently stored.
 */
#include "ui/video/VideoPicture.h"

#include "acquisition/PictureFit.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vortilo {

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ActiveMovie"));
    // Without tracking, mouseMoveEvent would only fire with a button held, and the cursor would
    // not change on hover.
    setMouseTracking(true);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoPicture::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

std::optional<QPointF> VideoPicture::unitsAt(QPointF p) const
{
    return pictureUnitsAt(p, picture_.size(), size());
}

QPoint VideoPicture::widgetPointOf(QPointF units) const
{
    // Picture units are turned into picture pixels, scaled to shown pixels and offset by the shown
    // corner. Example: a 640-pixel picture shown 320 wide from x = 10 gives 0.5 per pixel, so a
    // point 100 picture pixels in lands at x = 60.
    const QRectF shown = fittedPictureRect(picture_.size(), size());
    // Nothing shown gives (0, 0) and avoids dividing by the picture width.
    if (shown.isEmpty()) return {};
    const double shownPerPixel = shown.width() / picture_.width();
    return (shown.topLeft() + units / pictureUnitsPerPixel(picture_.size()) * shownPerPixel)
        .toPoint();
}

void VideoPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // With no picture, the widget shows only the black fill.
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedPictureRect(picture_.size(), size()), picture_);
}

void VideoPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // A press off the picture gets no units and emits nothing.
    if (const auto units = unitsAt(event->position())) emit pressed(*units);
}

void VideoPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // A drag may end beside the picture: the release counts at its edge, so
    // the scale gesture always ends.
    const QRectF shown = fittedPictureRect(picture_.size(), size());
    if (shown.isEmpty()) return;
    // right() and bottom() lie on the far edge; 0.01 less keeps the clamped point inside, so
    // unitsAt still returns units there.
    const QPointF p(std::clamp(event->position().x(), shown.left(), shown.right() - 0.01),
                    std::clamp(event->position().y(), shown.top(), shown.bottom() - 0.01));
    if (const auto units = unitsAt(p)) emit released(*units);
}

void VideoPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Crosshair over the picture, the normal pointer around it.
    setCursor(unitsAt(event->position()) ? Qt::CrossCursor : Qt::ArrowCursor);
}

}  // namespace vortilo
