#pragma once

#include "render/PainterSurface.h"
#include <memory>

class QPaintDevice;

namespace vortilo {

// Draws on a printer, a PDF writer or any paint device, with the same user
// rectangle mapped onto the whole paintable area. Painting starts with the
// surface; finish() (or the destructor) ends the document.
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(QPaintDevice* device);
    ~PrinterSurface() override;

    // False when the device refused to start (no printer, unwritable file):
    // drawing is then silently skipped and the caller reports the failure.
    bool isActive() const;
    // Starts a new page on a paged device; false otherwise.
    bool newPage();
    void finish();

    // Paper has no clear: only the current position goes back to the corner.
    void clear() override;

protected:
    QPainter* painter() override;
    const QPaintDevice* metricsDevice() const override { return device_; }

private:
    QPaintDevice* device_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace vortilo
