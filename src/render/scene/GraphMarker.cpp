#include "render/scene/GraphMarker.h"

#include "render/SurfaceBase.h"
#include "shell/Session.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace vortilo {

namespace {

void cross(Surface& w, QPointF at, double halfWidth, double halfHeight, ColourNumber colour)
{
    w.line(at - QPointF(halfWidth, 0), at + QPointF(halfWidth, 0), colour);
    w.line(at - QPointF(0, halfHeight), at + QPointF(0, halfHeight), colour);
}

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The styles that Surface::markers draws: square markers at every point.
struct BatchStyle {
    MarkerShape shape;
    double halfSize;
};
std::optional<BatchStyle> batchStyle(int markerStyle)
{
    switch (markerStyle) {
    case 0: return BatchStyle{MarkerShape::Cross, 0.05};
    case 1: return BatchStyle{MarkerShape::Dot, 0};
    case 3: return BatchStyle{MarkerShape::Square, 0.05};
    case 6: return BatchStyle{MarkerShape::Cross, 0.15};
    default: return std::nullopt;
    }
}

// A run of consecutive points on one pixel column is drawn, as lines, as the
// column's pixels from the lowest of them to the highest, whatever their
// order. Such a run is cut down to its first, lowest, highest and last
// points, which draw the same pixels: a long run on a small window puts
// thousands of points on each column. Points outside the picture are kept
// as they are (their lines are clipped).
void thinColumns(const SurfaceBase& grid, std::vector<QPointF>& points)
{
    const QSize size = grid.pixelSize();
    const auto inside = [&](QPoint c) {
        return c.x() >= 0 && c.y() >= 0 && c.x() < size.width() && c.y() < size.height();
    };
    std::size_t out = 0;
    std::size_t i = 0;
    const std::size_t n = points.size();
    while (i < n) {
        QPoint first;
        if (!grid.cellOf(points[i], first) || !inside(first)) {
            points[out++] = points[i++];
            continue;
        }
        std::size_t end = i + 1, low = i, high = i;
        int lowY = first.y(), highY = first.y();
        for (QPoint c; end < n && grid.cellOf(points[end], c) && inside(c) && c.x() == first.x();
             ++end) {
            if (c.y() < lowY) {
                lowY = c.y();
                low = end;
            }
            if (c.y() > highY) {
                highY = c.y();
                high = end;
            }
        }
        // In their order along the run, each once.
        std::array<std::size_t, 4> keep{i, std::min(low, high), std::max(low, high), end - 1};
        std::size_t last = n;
        for (std::size_t k : keep) {
            if (k == last) continue;
            points[out++] = points[k];
            last = k;
        }
        i = end;
    }
    points.resize(out);
}

}  // namespace

void plotGraphMarker(Surface& w, QPointF at, int i, int markerStyle, ColourNumber colour)
{
    const bool tenth = i % 10 == 0;
    switch (markerStyle) {
    case 0: cross(w, at, 0.05, 0.05, colour); break;
    case 1: w.point(at, colour); break;
    case 2:
        if (i <= 1)
            w.point(at, colour);
        else
            w.lineTo(at, colour);
        break;
    case 3: w.box(at - QPointF(0.05, 0.05), at + QPointF(0.05, 0.05), colour); break;
    case 4:
        if (tenth) cross(w, at, 0.1, 0.2, colour);
        break;
    case 5:
    case 7:
        if (tenth) w.box(at - QPointF(0.1, 0.2), at + QPointF(0.1, 0.2), colour);
        break;
    case 6: cross(w, at, 0.15, 0.15, colour); break;
    default: break;
    }
}

void plotGraphMarkers(const Session& s, GraphPlot& graph, int first, int last)
{
    const int style = s.runOptions.markerStyle;
    const ColourNumber colour = s.colours.trajectory;
    Surface& w = graph.graphSurface();
    const bool tenths = style == 4 || style == 5 || style == 7;
    if (first > last || style < 0 || style > 7) return;

    // The points, with their indexes, in one batch; a point that cannot be
    // placed (a value that is not finite) is left out. The buffers are kept:
    // a redraw would otherwise allocate them for every window.
    static thread_local std::vector<QPointF> points;
    points.clear();
    const int start = tenths ? (first + 9) / 10 * 10 : first;
    const int step = tenths ? 10 : 1;
    points.reserve(std::size_t((last - start) / step + 2));
    for (int i = start; i <= last; i += step) {
        const QPointF at = graph.graphPoint(i, s.params.dt * i);
        if (!finite(at)) continue;
        points.push_back(at);
    }
    if (points.empty()) return;

    if (const auto batch = batchStyle(style)) {
        w.markers(batch->shape, points.data(), qsizetype(points.size()), batch->halfSize, colour);
    } else if (style == 2) {
        // The curve goes on from the window's current point, except at point 1.
        if (first <= 1)
            w.point(points.front(), colour);
        else
            points.insert(points.begin(), w.currentPosition());
        if (const auto* grid = dynamic_cast<const SurfaceBase*>(&w)) thinColumns(*grid, points);
        w.polyline(points.data(), qsizetype(points.size()), colour);
    } else {
        // One point in ten, taller than wide.
        w.rectangleMarkers(style == 4 ? MarkerShape::Cross : MarkerShape::Square, points.data(),
                           qsizetype(points.size()), QPointF(0.1, 0.2), colour);
    }
}

}  // namespace vortilo
