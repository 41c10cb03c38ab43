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
    first = std::max(first, 1);
    last = std::min(last, t.capacity());
    if (!style || first > last || !(scale > 0)) return false;
    const ColourNumber colour = s.colours.trajectory;
    const auto at = [&](int i) {
        return QPointF(t.x[std::size_t(i)] / scale, t.y[std::size_t(i)] / scale);
    };
    // Styles of one point in ten start at the first multiple of 10.
    const int step = style->everyTenth ? 10 : 1;
    const int start = style->everyTenth ? (first + 9) / 10 * 10 : first;

    switch (style->kind) {
    case MarkerStyleInfo::Kind::Marker:
        centres_.clear();
        for (int i = start; i <= last; i += step) centres_.push_back(at(i));
        surface.markers(style->shape, centres_.data(), qsizetype(centres_.size()), style->halfSize,
                        colour);
        return false;
    case MarkerStyleInfo::Kind::Line:
        for (int i = first; i <= last; ++i) {
            if (i == 1 || (i == first && s.run.newSegment))
                surface.point(at(i), colour);
            else
                surface.line(at(i - 1), at(i), colour);
        }
        return true;
    case MarkerStyleInfo::Kind::Block:
        for (int i = start; i <= last; i += step)
            drawBlock(surface, at(i), style->halfSize, colour);
        return false;
    }
    return false;
}

}  // namespace vortilo
