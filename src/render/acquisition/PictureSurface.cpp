/*
 * Keeps a picture and a working copy that a QPainter draws on, opened on the first draw and ended
 * before the copy is read, replaced or copied. setPicture() resets picture, units and pixel
 * mapping; clear() and restoreKeptDrawing() replace the working copy whole. Lines in the back
 * colour are stroked with a brush made of the picture itself, so erasing uncovers the picture
 * beneath.
 */
#include "render/acquisition/PictureSurface.h"

#include <QPainter>

namespace vortilo {

namespace {
constexpr double kTwipsPerPixel = 15;
}  // namespace

PictureSurface::PictureSurface() : PainterSurface(QSize(1, 1))
{
    picture_ = QImage(1, 1, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    image_ = picture_;
}

PictureSurface::~PictureSurface() { endPainting(); }

void PictureSurface::endPainting() const
{
    // The painter must end before image_ is reassigned or handed out, since an active QPainter is
    // still painting on it.
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter* PictureSurface::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return painter_.get();
}

void PictureSurface::setPicture(const QImage& shown, QSizeF units)
{
    endPainting();
    // A null image becomes a white 1×1 picture; other formats are converted, so the picture is
    // always RGB32 or premultiplied ARGB32.
    picture_ = shown.isNull() ? QImage(1, 1, QImage::Format_RGB32) : shown;
    if (shown.isNull()) picture_.fill(Qt::white);
    if (picture_.format() != QImage::Format_RGB32 &&
        picture_.format() != QImage::Format_ARGB32_Premultiplied)
        picture_ = picture_.convertToFormat(QImage::Format_RGB32);
    // An empty size becomes 1×1 unit, since setCoordinates() keeps the old rectangle when given
    // one without extent.
    units_ = units.isEmpty() ? QSizeF(1, 1) : units;
    setPixelSize(picture_.size());
    usePictureUnits();
    image_ = picture_;
}

const QImage& PictureSurface::image() const
{
    endPainting();
    return image_;
}

double PictureSurface::unitsPerShownTwip() const
{
    // A picture 4000 units wide shown at 400 pixels: 4000 / (400 × 15) ≈ 0.667 units per twip.
    return units_.width() / (picture_.width() * kTwipsPerPixel);
}

void PictureSurface::useShownTwips()
{
    setCoordinates(
        QRectF(0, 0, picture_.width() * kTwipsPerPixel, picture_.height() * kTwipsPerPixel));
}

void PictureSurface::usePictureUnits() { setCoordinates(QRectF(QPointF(0, 0), units_)); }

// Going through image() ends the painter before the copy is taken.
void PictureSurface::keepDrawing() { kept_ = image(); }

void PictureSurface::restoreKeptDrawing()
{
    if (kept_.isNull()) return;
    endPainting();
    image_ = kept_;
}

void PictureSurface::clear()
{
    endPainting();
    image_ = picture_;
}

void PictureSurface::line(QPointF from, QPointF to, ColourNumber colour)
{
    if (resolve(colour) != backColour()) {
        PainterSurface::line(from, to, colour);
        return;
    }
    QPainter* p = painter();
    // The pen's brush pattern starts at the device origin and picture_ is the same size as image_,
    // so each erased pixel takes back the picture's own pixel.
    QPen pen(QBrush(picture_), drawWidth());
    p->setPen(pen);
    p->drawLine(toPixel(from), toPixel(to));
    setCurrentPosition(to);
}

}  // namespace vortilo
