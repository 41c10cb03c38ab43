#pragma once

#include "render/SurfaceBase.h"
#include <QImage>
#include <QList>

namespace vortilo {

// Keeps the list of what was drawn, for tests. Text metrics and the pixel
// mapping behave as on an image of the given size. A polyline is kept as the
// line of each segment (Surface's own polyline), the calls it stands for.
class RecordingSurface : public SurfaceBase {
public:
    enum class Kind { Clear, Line, Box, FilledBox, Point, Circle, Text, Marker };

    struct Primitive {
        Kind kind = Kind::Clear;
        QList<QPointF> points;    // line: ends; box: corners; circle, point, text, marker: position
        ColourNumber colour = 0;  // resolved: never -1
        int width = 1;
        QString text;
        QFont font;
        double radius = 0;      // circle radius; marker half-size
        double startAngle = 0;  // circle angles as given
        double endAngle = 0;
        ArcPlan arc;  // circle angles once the rules are applied
        MarkerShape shape = MarkerShape::Dot;
    };

    explicit RecordingSurface(QSize pixels = QSize(1200, 801));

    const QList<Primitive>& primitives() const { return list_; }
    qsizetype count(Kind kind) const;
    // nullptr when nothing (of that kind) was drawn.
    const Primitive* last() const;
    const Primitive* last(Kind kind) const;
    void reset() { list_.clear(); }

    void clear() override;
    void line(QPointF from, QPointF to, ColourNumber colour = -1) override;
    void box(QPointF corner1, QPointF corner2, ColourNumber colour = -1) override;
    void filledBox(QPointF corner1, QPointF corner2, ColourNumber colour = -1) override;
    void point(QPointF at, ColourNumber colour = -1) override;
    void circle(QPointF centre, double radius, ColourNumber colour = -1, double startAngle = 0,
                double endAngle = 0) override;
    void markers(MarkerShape shape, const QPointF* centres, qsizetype count, double halfSize,
                 ColourNumber colour = -1) override;

protected:
    const QPaintDevice* metricsDevice() const override { return &metrics_; }
    void drawText(QPointF at, const QStringList& lines) override;

private:
    Primitive& add(Kind kind, QList<QPointF> points, ColourNumber colour);

    QList<Primitive> list_;
    QImage metrics_{1, 1, QImage::Format_RGB32};
};

}  // namespace vortilo
