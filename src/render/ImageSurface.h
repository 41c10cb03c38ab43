#pragma once

#include "render/PainterSurface.h"
#include <QImage>
#include <functional>
#include <memory>

namespace vortilo {

// The persistent screen image: what is drawn stays until clear(). The many
// small trajectory markers are written straight into the image memory.
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(QSize pixels = QSize(1600, 1000));
    ~ImageSurface() override;

    // A new pixel size: the old picture is kept at the top left, the rest is
    // filled with the back colour. The user rectangle stays the same and
    // stretches onto the new size.
    void resize(QSize pixels);
    // Font sizes follow this resolution (the screen's, for the canvas).
    void setDotsPerInch(double dpi);

    // The picture so far (any painting in progress is finished first).
    const QImage& image() const;

    // Called after each drawing operation, e.g. to schedule a repaint.
    void setChangeNotifier(std::function<void()> notify) { notify_ = std::move(notify); }

    void clear() override;
    void markers(MarkerShape shape, const QPointF* centres, qsizetype count, double halfSize,
                 ColourNumber colour = -1) override;
    void rectangleMarkers(MarkerShape shape, const QPointF* centres, qsizetype count,
                          QPointF halfSize, ColourNumber colour = -1) override;

protected:
    QPainter* painter() override;
    void changed() override;
    const QPaintDevice* metricsDevice() const override { return &image_; }

private:
    // What the last fast marker wrote: an identical one is skipped.
    struct MarkerKey {
        MarkerShape shape = MarkerShape::Dot;
        int cx = 0, cy = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        QRgb rgb = 0;
        bool operator==(const MarkerKey&) const = default;
    };

    void endPainting() const;
    void writeMarker(const MarkerKey& m);

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    std::function<void()> notify_;
    std::optional<MarkerKey> lastMarker_;
};

}  // namespace vortilo
