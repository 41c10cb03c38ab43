#include "render/PainterSurface.h"

#include "render/QtColour.h"
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortilo {

namespace {
// Qt's rasteriser works in fixed point; coordinates are kept well inside its
// range by clipping lines to this margin around the device.
constexpr double clipMargin = 1e5;

// Liang-Barsky: clips the segment a-b to the rectangle; false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF a0 = a;
    a = a0 + t0 * QPointF(dx, dy);
    b = a0 + t1 * QPointF(dx, dy);
    return true;
}
}  // namespace

PainterSurface::PainterSurface(QSize pixels) : SurfaceBase(pixels) {}

QRgb PainterSurface::deviceRgb(ColourNumber colour) const
{
    const ColourNumber c = resolve(colour);
    if (monochrome_ && toQRgb(c) != toQRgb(backColour())) return qRgb(0, 0, 0);
    return toQRgb(c);
}

QPen PainterSurface::penFor(ColourNumber colour) const
{
    QPen pen{QColor(deviceRgb(colour))};
    pen.setCosmetic(true);
    pen.setWidth(drawWidth());
    // A wide pen draws round ends, as the canvas always did; a thin one must
    // still cover the end pixel.
    pen.setCapStyle(drawWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(drawWidth() > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

bool PainterSurface::nearCell(QPointF user, QPoint& cell) const
{
    if (!cellOf(user, cell)) return false;
    // A cell well inside the margin is near for sure; only the few points
    // around it pay for the exact test, which divides.
    constexpr int sure = int(clipMargin) - 2;
    if (std::abs(cell.x()) < sure && std::abs(cell.y()) < sure) return true;
    const QPointF q = toPixel(user);
    return std::abs(q.x()) < clipMargin && std::abs(q.y()) < clipMargin;
}

void PainterSurface::drawPixelLine(QPainter& p, QPointF a, QPointF b)
{
    QPoint ia, ib;
    if (nearCell(a, ia) && nearCell(b, ib)) {
        p.drawLine(ia, ib);
        return;
    }
    QPointF ca = toPixel(a), cb = toPixel(b);
    if (!std::isfinite(ca.x()) || !std::isfinite(ca.y()) || !std::isfinite(cb.x()) ||
        !std::isfinite(cb.y()))
        return;
    const QRectF bounds(-clipMargin / 2, -clipMargin / 2, pixelSize().width() + clipMargin,
                        pixelSize().height() + clipMargin);
    if (clipSegment(ca, cb, bounds))
        p.drawLine(QPoint(int(std::floor(ca.x())), int(std::floor(ca.y()))),
                   QPoint(int(std::floor(cb.x())), int(std::floor(cb.y()))));
}

void PainterSurface::line(QPointF from, QPointF to, ColourNumber colour)
{
    setCurrentPosition(to);
    QPainter* p = painter();
    if (!p) return;
    p->setPen(penFor(colour));
    drawPixelLine(*p, from, to);
    changed();
}

void PainterSurface::polyline(const QPointF* points, qsizetype count, ColourNumber colour)
{
    if (count <= 0) return;
    setCurrentPosition(points[count - 1]);
    QPainter* p = painter();
    if (!p || count < 2) return;
    p->setPen(penFor(colour));
    // A line is drawn between the pixels of its ends, so a segment whose
    // ends share the pixel a neighbouring segment starts or ends on adds
    // nothing: only the segments that change pixel are kept, and go to the
    // painter in one call. A pixel reached by no kept segment (the whole run
    // on one pixel, or between far points) is drawn as its own line.
    segments_.clear();
    QPoint from;
    bool fromNear = nearCell(points[0], from);
    bool fromDrawn = false;  // `from` ends a kept segment
    bool stayed = false;     // a segment stayed on `from`
    const auto closeRun = [&] {
        if (fromNear && stayed && !fromDrawn) segments_.emplace_back(from, from);
    };
    for (qsizetype i = 1; i < count; ++i) {
        QPoint to;
        const bool toNear = nearCell(points[i], to);
        if (fromNear && toNear) {
            if (to == from) {
                stayed = true;
                continue;
            }
            segments_.emplace_back(from, to);
            fromDrawn = true;
        } else {
            // A far or non-finite end: clipped as line() clips it.
            closeRun();
            drawPixelLine(*p, points[i - 1], points[i]);
            fromDrawn = false;
        }
        from = to;
        fromNear = toNear;
        stayed = false;
    }
    closeRun();
    if (!segments_.empty()) p->drawLines(segments_.data(), int(segments_.size()));
    changed();
}

void PainterSurface::box(QPointF corner1, QPointF corner2, ColourNumber colour)
{
    setCurrentPosition(corner2);
    QPainter* p = painter();
    if (!p) return;
    p->setPen(penFor(colour));
    const QPointF c1(corner1), c3(corner2), c2(corner2.x(), corner1.y()),
        c4(corner1.x(), corner2.y());
    drawPixelLine(*p, c1, c2);
    drawPixelLine(*p, c2, c3);
    drawPixelLine(*p, c3, c4);
    drawPixelLine(*p, c4, c1);
    changed();
}

void PainterSurface::filledBox(QPointF corner1, QPointF corner2, ColourNumber colour)
{
    setCurrentPosition(corner2);
    QPainter* p = painter();
    if (!p) return;
    const auto a = pixelOf(corner1), b = pixelOf(corner2);
    if (!a || !b) return;
    const QRect device(QPoint(0, 0), pixelSize());
    const QRect area = QRect(*a, *b).normalized().intersected(device.adjusted(-1, -1, 1, 1));
    if (!area.isEmpty()) p->fillRect(area, QColor(deviceRgb(colour)));
    changed();
}

void PainterSurface::point(QPointF at, ColourNumber colour)
{
    setCurrentPosition(at);
    QPainter* p = painter();
    if (!p) return;
    const auto cell = pixelOf(at);
    if (!cell) return;
    if (drawWidth() == 1) {
        p->setPen(penFor(colour));
        p->drawPoint(*cell);
    } else {
        // A wide point is a round dot of the pen's width.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(deviceRgb(colour)));
        const double r = drawWidth() / 2.0;
        p->drawEllipse(QPointF(*cell) + QPointF(0.5, 0.5), r, r);
        p->setBrush(Qt::NoBrush);
    }
    changed();
}

void PainterSurface::circle(QPointF centre, double radius, ColourNumber colour, double startAngle,
                            double endAngle)
{
    setCurrentPosition(centre);
    QPainter* p = painter();
    const auto plan = planArc(startAngle, endAngle);
    const auto c = pixelOf(centre);
    const double r = std::abs(radius) * pixelsPerUnitX();
    // Radius 0 draws nothing; beyond clipMargin the circle cannot cross the device usefully.
    if (!p || !plan || !c || !std::isfinite(r) || r == 0 || r > clipMargin) return;
    p->setPen(penFor(colour));
    const QPointF centrePx(*c);
    const QRectF bounds(centrePx.x() - r, centrePx.y() - r, 2 * r, 2 * r);
    constexpr double sixteenthsPerRadian = 16 * 180 / std::numbers::pi;
    if (plan->full)
        p->drawEllipse(bounds);
    else
        p->drawArc(bounds, int(std::lround(plan->start * sixteenthsPerRadian)),
                   int(std::lround(plan->span * sixteenthsPerRadian)));
    const auto radiusTo = [&](double angle) {
        const QPointF end = centrePx + r * QPointF(std::cos(angle), -std::sin(angle));
        p->drawLine(*c, QPoint(int(std::floor(end.x())), int(std::floor(end.y()))));
    };
    if (plan->radiusToStart) radiusTo(plan->start);
    if (plan->radiusToEnd) radiusTo(plan->start + plan->span);
    changed();
}

void PainterSurface::drawText(QPointF at, const QStringList& lines)
{
    QPainter* p = painter();
    const auto cell = pixelOf(at);
    if (!p || !cell) return;
    QFont f = font();
    if (!p->testRenderHint(QPainter::TextAntialiasing)) f.setStyleStrategy(QFont::NoAntialias);
    p->setFont(f);
    p->setPen(QColor(deviceRgb(-1)));
    const QFontMetricsF fm(font(), p->device());
    double y = cell->y() + fm.ascent();
    for (const QString& text : lines) {
        p->drawText(QPointF(cell->x(), y), text);
        y += fm.height();
    }
    changed();
}

}  // namespace vortilo
