#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace vortilo {

// Picture units of the acquisition windows: 15 per picture pixel, the twips
// the trajectory window and the marks are drawn in.
inline constexpr double kPictureUnitsPerPixel = 15;

// Where a picture of `picture` pixels is shown in an area of `area` pixels:
// as large as fits, proportions kept, centred.
inline QRectF fittedPictureRect(QSizeF picture, QSizeF area)
{
    if (picture.isEmpty() || area.isEmpty()) return {};
    const QSizeF shown = picture.scaled(area, Qt::KeepAspectRatio);
    return {QPointF((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2),
            shown};
}

// The picture units under a point of the area; nullopt outside the picture.
inline std::optional<QPointF> pictureUnitsAt(QPointF areaPoint, QSizeF picture, QSizeF area)
{
    const QRectF shown = fittedPictureRect(picture, area);
    if (shown.isEmpty() || !shown.contains(areaPoint)) return std::nullopt;
    const double pixelsPerShown = picture.width() / shown.width();
    return (areaPoint - shown.topLeft()) * pixelsPerShown * kPictureUnitsPerPixel;
}

}  // namespace vortilo
