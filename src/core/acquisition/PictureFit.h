#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <optional>

namespace vortilo {

// Picture units of the acquisition windows, the twips the trajectory window,
// the marks and, after a hand-over, the main canvas draw positions in: 15 per
// pixel for pictures up to 640 x 480, the size those windows were drawn for.
// A larger picture (a phone's 1920 x 1080 film, a 4000-pixel photo) counts
// as if it were that size, so its positions still fit the trajectory window
// and the main canvas; metres are unchanged, since the scale is measured in
// the same units.
inline double pictureUnitsPerPixel(QSizeF picture)
{
    constexpr double kTwipsPerPixel = 15, kWidth = 640, kHeight = 480;
    if (picture.isEmpty()) return kTwipsPerPixel;
    return kTwipsPerPixel * std::min({1.0, kWidth / picture.width(), kHeight / picture.height()});
}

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
    return (areaPoint - shown.topLeft()) * pixelsPerShown * pictureUnitsPerPixel(picture);
}

}  // namespace vortilo
