#include "render/Surface.h"

namespace vortilo {

void Surface::markers(MarkerShape shape, const QPointF* centres, qsizetype count, double halfSize,
                      ColourNumber colour)
{
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF c = centres[i];
        switch (shape) {
        case MarkerShape::Cross:
            line({c.x() - halfSize, c.y()}, {c.x() + halfSize, c.y()}, colour);
            line({c.x(), c.y() - halfSize}, {c.x(), c.y() + halfSize}, colour);
            break;
        case MarkerShape::Square:
            box({c.x() - halfSize, c.y() - halfSize}, {c.x() + halfSize, c.y() + halfSize}, colour);
            break;
        case MarkerShape::Dot: point(c, colour); break;
        case MarkerShape::Block: {
            const QPointF lo(c.x() - halfSize, c.y() - halfSize);
            const QPointF hi(c.x() + halfSize, c.y() + halfSize);
            filledBox(lo, hi, colour);
            box(lo, hi, paletteColour(0));
            break;
        }
        }
    }
}

void Surface::polyline(const QPointF* points, qsizetype count, ColourNumber colour)
{
    if (count <= 0) return;
    for (qsizetype i = 1; i < count; ++i) line(points[i - 1], points[i], colour);
    setCurrentPosition(points[count - 1]);
}

}  // namespace vortilo
