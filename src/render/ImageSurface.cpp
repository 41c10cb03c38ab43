/*
 * Keeps a persistent RGB32 picture that every drawing operation adds to until clear() fills it
 * with the back colour again. A QPainter is opened lazily by painter() and ended by endPainting()
 * before any code touches the pixels directly, because the image is written both through the
 * painter and straight through bits(). Thin markers skip the painter: each is reduced to a
 * MarkerKey of device pixels and written by writeMarker, and lastMarker_ skips a marker identical
 * to the one just written. Painter use, resize and clear reset lastMarker_. After each change the
 * notifier, if one is set, is called.
 */
#include "render/ImageSurface.h"

#include "render/QtColour.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vortilo {

ImageSurface::ImageSurface(QSize pixels)
    : PainterSurface(pixels), image_(pixelSize(), QImage::Format_RGB32)
{
    // A new QImage's pixels are uninitialised, so the whole image starts in the back colour.
    image_.fill(toQRgb(backColour()));
}

ImageSurface::~ImageSurface() { endPainting(); }

// Const so that image() const can call it; painter_ and image_ are mutable for this.
void ImageSurface::endPainting() const
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter* ImageSurface::painter()
{
    // Painting through the QPainter may cover pixels the last fast marker wrote, so an identical
    // marker after it must be written again.
    lastMarker_.reset();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Erasing by drawing again in the back colour must leave no fringe,
        // so nothing is blended, text included.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return painter_.get();
}

void ImageSurface::changed()
{
    if (notify_) notify_();
}

const QImage& ImageSurface::image() const
{
    // Ending the painter flushes its pending work, so the returned image holds everything drawn;
    // the next painter() call begins a new one.
    endPainting();
    return image_;
}

void ImageSurface::resize(QSize pixels)
{
    // A zero or negative dimension becomes 1; an unchanged size returns without repainting or
    // notifying.
    pixels = pixels.expandedTo({1, 1});
    if (pixels == image_.size()) return;
    endPainting();
    QImage next(pixels, QImage::Format_RGB32);
    // The resolution is carried over so font sizes stay the same after a resize.
    next.setDotsPerMeterX(image_.dotsPerMeterX());
    next.setDotsPerMeterY(image_.dotsPerMeterY());
    next.fill(toQRgb(backColour()));
    {
        QPainter p(&next);
        // Copies the old picture to the top left; a smaller new size crops it.
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    setPixelSize(pixels);
    // The old marker's pixel coordinates no longer describe the new image.
    lastMarker_.reset();
    changed();
}

void ImageSurface::setDotsPerInch(double dpi)
{
    // The negated test also rejects NaN. Example: 96 dpi / 0.0254 = 3779.5, rounded to 3780 dots
    // per metre.
    if (!(dpi > 0 && dpi < 10000)) return;
    // Ended so that a painter opened afterwards works against the new resolution.
    endPainting();
    const int perMetre = int(std::lround(dpi / 0.0254));
    image_.setDotsPerMeterX(perMetre);
    image_.setDotsPerMeterY(perMetre);
}

void ImageSurface::clear()
{
    endPainting();
    image_.fill(toQRgb(backColour()));
    setCurrentPosition(coordinates().topLeft());
    lastMarker_.reset();
    changed();
}

void ImageSurface::writeMarker(const MarkerKey& m)
{
    // Rows are addressed by bytesPerLine, and bits() gives writable memory, detaching any copy
    // shared through image().
    const int w = image_.width(), h = image_.height();
    const auto bpl = image_.bytesPerLine();
    uchar* bits = image_.bits();
    // Clamps the span to the image; an empty or fully outside span writes nothing. Example: row(5,
    // -3, 2) on a width of 10 writes x = 0 to 2.
    const auto row = [&](int y, int xa, int xb) {
        if (y < 0 || y >= h) return;
        xa = std::max(xa, 0);
        xb = std::min(xb, w - 1);
        auto* line = reinterpret_cast<QRgb*>(bits + y * bpl);
        for (int x = xa; x <= xb; ++x) line[x] = m.rgb;
    };
    const auto column = [&](int x, int ya, int yb) {
        if (x < 0 || x >= w) return;
        ya = std::max(ya, 0);
        yb = std::min(yb, h - 1);
        for (int y = ya; y <= yb; ++y) reinterpret_cast<QRgb*>(bits + y * bpl)[x] = m.rgb;
    };
    switch (m.shape) {
    case MarkerShape::Cross:
        row(m.cy, m.x0, m.x1);
        column(m.cx, m.y0, m.y1);
        break;
    case MarkerShape::Square:
        row(m.y0, m.x0, m.x1);
        row(m.y1, m.x0, m.x1);
        column(m.x0, m.y0, m.y1);
        column(m.x1, m.y0, m.y1);
        break;
    case MarkerShape::Dot: row(m.cy, m.cx, m.cx); break;
    case MarkerShape::Block: {
        // Rows are clamped to the image first, so a tall block costs only its visible rows.
        for (int y = std::max(m.y0, 0), end = std::min(m.y1, h - 1); y <= end; ++y)
            row(y, m.x0, m.x1);
        // Then the black frame over the fill, as box() draws it.
        MarkerKey frame = m;
        frame.shape = MarkerShape::Square;
        frame.rgb = deviceRgb(paletteColour(0));
        writeMarker(frame);
        break;
    }
    }
}

void ImageSurface::markers(MarkerShape shape, const QPointF* centres, qsizetype count,
                           double halfSize, ColourNumber colour)
{
    rectangleMarkers(shape, centres, count, QPointF(halfSize, halfSize), colour);
}

void ImageSurface::rectangleMarkers(MarkerShape shape, const QPointF* centres, qsizetype count,
                                    QPointF half, ColourNumber colour)
{
    // With no centres, nothing is drawn and the current position is kept.
    if (count <= 0) return;
    // Wide pens need the painter's round dots and caps.
    if (drawWidth() != 1) {
        PainterSurface::rectangleMarkers(shape, centres, count, half, colour);
        return;
    }
    // Pixels written directly must not come before work the painter has not yet flushed.
    endPainting();
    const QRgb rgb = deviceRgb(colour);
    // The last centre sets the current position even if its marker is skipped below.
    const QPointF last = centres[count - 1];
    // Each end is mapped exactly as line() and box() map it, so the pixels
    // are the same as drawing the marker stroke by stroke.
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF c = centres[i];
        QPoint centre, lo, hi;
        // A marker is skipped when any of its centre or corner cells cannot be obtained.
        if (!cellOf(c, centre) || !cellOf(c - half, lo) || !cellOf(c + half, hi)) continue;
        // Corners are ordered per axis, since c - half need not map to the smaller pixel
        // coordinate.
        const MarkerKey m{shape,
                          centre.x(),
                          centre.y(),
                          std::min(lo.x(), hi.x()),
                          std::max(lo.x(), hi.x()),
                          std::min(lo.y(), hi.y()),
                          std::max(lo.y(), hi.y()),
                          rgb};
        // Consecutive markers that land on the same pixels in the same colour would change
        // nothing.
        if (lastMarker_ && *lastMarker_ == m) continue;
        writeMarker(m);
        lastMarker_ = m;
    }
    setCurrentPosition(markerEnd(shape, last, half));
    changed();
}

}  // namespace vortilo
