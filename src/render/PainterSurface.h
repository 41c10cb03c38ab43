#pragma once

#include "render/SurfaceBase.h"
#include <QColor>
#include <QLine>
#include <vector>

class QPainter;
class QPen;

namespace vortilo {

// The drawing operations for any device QPainter can paint on: the screen
// image and the printed page share them. Geometry is mapped to whole device
// pixels here, and the painter draws without a transform, so a pen width or
// a font size means the same on every device.
class PainterSurface : public SurfaceBase {
public:
    void line(QPointF from, QPointF to, ColourNumber colour = -1) override;
    void box(QPointF corner1, QPointF corner2, ColourNumber colour = -1) override;
    void filledBox(QPointF corner1, QPointF corner2, ColourNumber colour = -1) override;
    void point(QPointF at, ColourNumber colour = -1) override;
    void circle(QPointF centre, double radius, ColourNumber colour = -1, double startAngle = 0,
                double endAngle = 0) override;
    void polyline(const QPointF* points, qsizetype count, ColourNumber colour = -1) override;

    // Black-and-white printing: every colour but the back colour becomes
    // black; strokes in the back colour (erasures, gaps) stay as they are.
    void setMonochrome(bool on) { monochrome_ = on; }
    bool monochrome() const { return monochrome_; }

protected:
    explicit PainterSurface(QSize pixels);
    // The colour actually put on the device for a colour number (-1 included).
    QRgb deviceRgb(ColourNumber colour) const;
    // The active painter on the device, or nullptr when it cannot paint
    // (a printer that failed to start): drawing is then skipped.
    virtual QPainter* painter() = 0;
    // Called after every drawing operation.
    virtual void changed() {}
    void drawText(QPointF at, const QStringList& lines) override;

private:
    QPen penFor(ColourNumber colour) const;
    // The pixel of a point close enough to the device to be drawn without
    // clipping; false for a far or non-finite point.
    bool nearCell(QPointF user, QPoint& cell) const;
    void drawPixelLine(QPainter& p, QPointF a, QPointF b);

    bool monochrome_ = false;
    std::vector<QLine> segments_;  // polyline's buffer, kept between calls
};

}  // namespace vortilo
