/*
 * Keeps one PointedImage per image in a vector that only edit grows, up to kMaxImages. at and the
 * x and y readers return a zero record for any index outside the vector, so reading never grows
 * the store. clear zeroes coordinates but never shrinks the store.
 */
#include "acquisition/MeasuredPoints.h"

#include <algorithm>

namespace vortilo {

PointedImage MeasuredPoints::at(int i) const
{
    if (i < 0 || i >= size()) return {};
    return images_[std::size_t(i)];
}

PointedImage* MeasuredPoints::edit(int i)
{
    if (!canHold(i)) return nullptr;
    // Growing fills the new images with zero records, which read as not pointed; the returned
    // pointer lasts only until the next growth.
    if (i >= size()) images_.resize(std::size_t(i) + 1);
    return &images_[std::size_t(i)];
}

void MeasuredPoints::clear(int last, bool alsoPoint2)
{
    const int end = std::min(last, size() - 1);
    for (int i = 0; i <= end; ++i) {
        PointedImage& p = images_[std::size_t(i)];
        p.x1 = p.y1 = 0;
        if (alsoPoint2) p.x2 = p.y2 = 0;
    }
}

double MeasuredPoints::x(int i, PointChoice p) const
{
    const PointedImage r = at(i);
    return p == PointChoice::First ? r.x1 : r.x2;
}

double MeasuredPoints::y(int i, PointChoice p) const
{
    const PointedImage r = at(i);
    return p == PointChoice::First ? r.y1 : r.y2;
}

QString tooManyImagesMessage()
{
    return QStringLiteral(
               "Le nombre d'images pointées est limité à %1. Exporter ou transférer "
               "les mesures, puis réinitialiser pour continuer.")
        .arg(MeasuredPoints::kMaxImages);
}

}  // namespace vortilo
