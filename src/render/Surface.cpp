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
        }
    }
}

}  // namespace vortilo
