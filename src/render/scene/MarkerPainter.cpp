/*
 * Draws trajectory points from the session's TrajectoryStore in the selected marker style, putting
 * all markers, or the continuous line, into one surface call from a reused buffer. Points are
 * converted from metres to canvas units by metresPerUnit. drawOriginBlock draws style 7's block at
 * the origin with the same half-size.
 */
#include "render/scene/MarkerPainter.h"

#include "render/Surface.h"
#include "render/scene/MarkerStyles.h"
#include "shell/Session.h"

#include <algorithm>

namespace vortilo {

namespace {

void drawBlock(Surface& surface, QPointF c, double half, ColourNumber colour)
{
    const QPointF lo(c.x() - half, c.y() - half), hi(c.x() + half, c.y() + half);
    surface.filledBox(lo, hi, colour);
    surface.box(lo, hi, paletteColour(0));
}

}  // namespace

void drawOriginBlock(const Session& s, Surface& surface)
{
    const double scale = s.frame.metresPerUnit;
    if (!(scale > 0)) return;
    drawBlock(surface, QPointF(s.frame.originX / scale, s.frame.originY / scale),
              kMarkerStyles[7].halfSize, s.colours.trajectory);
}

bool MarkerPainter::plot(const Session& s, Surface& surface, int first, int last)
{
    const MarkerStyleInfo* style = markerStyleInfo(s.runOptions.markerStyle);
    const TrajectoryStore& t = s.trajectory;
    const double scale = s.frame.metresPerUnit;
    // first is raised to 1 and last is capped at the store's capacity. An empty range, an unknown
    // style or a bad scale returns false without drawing.
    first = std::max(first, 1);
    last = std::min(last, t.capacity());
    if (!style || first > last || !(scale > 0)) return false;
    const ColourNumber colour = s.colours.trajectory;
    const auto at = [&](int i) {
        return QPointF(t.x[std::size_t(i)] / scale, t.y[std::size_t(i)] / scale);
    };
    // Styles of one point in ten start at the first multiple of 10.
    const int step = style->everyTenth ? 10 : 1;
    // For example, first 13 starts at 20, and first 20 stays at 20.
    const int start = style->everyTenth ? (first + 9) / 10 * 10 : first;

    // clear() keeps the vector's capacity, so repeated calls during a run reuse the same storage.
    centres_.clear();
    if (style->kind == MarkerStyleInfo::Kind::Marker) {
        for (int i = start; i <= last; i += step) centres_.push_back(at(i));
        surface.markers(style->shape, centres_.data(), qsizetype(centres_.size()), style->halfSize,
                        colour);
        return false;
    }
    // The continuous line: a dot where a segment begins, else joined to the
    // point before, all in one polyline.
    const bool dot = first == 1 || s.run.newSegment;
    if (dot) surface.point(at(first), colour);
    // Without a dot the polyline starts at point first - 1. For example, first 5 draws 4..last,
    // which joins the new points onto the line already drawn.
    for (int i = dot ? first : first - 1; i <= last; ++i) centres_.push_back(at(i));
    surface.polyline(centres_.data(), qsizetype(centres_.size()), colour);
    return true;
}

}  // namespace vortilo
