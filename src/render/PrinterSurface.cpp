/*
 * Wraps a paint device in a QPainter begun in the constructor and ended by finish() or the
 * destructor. When the device is null or begin fails, painter() returns nullptr and the base's
 * drawing operations are skipped. The pixel size is taken before and again after begin.
 */
#include "render/PrinterSurface.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace vortilo {

namespace {
QSize deviceSize(const QPaintDevice* device)
{
    // A null device gets a 1 by 1 size rather than an empty one.
    return device ? QSize(device->width(), device->height()) : QSize(1, 1);
}
}  // namespace

PrinterSurface::PrinterSurface(QPaintDevice* device)
    : PainterSurface(deviceSize(device)), device_(device)
{
    if (!device_) return;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) {
        painter_.reset();
        return;
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    // Some devices know their size only once painting has begun.
    setPixelSize(deviceSize(device_));
}

PrinterSurface::~PrinterSurface() { finish(); }

bool PrinterSurface::isActive() const { return painter_ && painter_->isActive(); }

bool PrinterSurface::newPage()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
    // An inactive surface or a device without pages gives false.
    if (!isActive() || !paged) return false;
    const bool ok = paged->newPage();
    // The position returns to the corner even when newPage fails.
    setCurrentPosition(coordinates().topLeft());
    return ok;
}

void PrinterSurface::finish()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PrinterSurface::clear() { setCurrentPosition(coordinates().topLeft()); }

QPainter* PrinterSurface::painter() { return isActive() ? painter_.get() : nullptr; }

}  // namespace vortilo
