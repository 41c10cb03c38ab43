/*
 * Default batch drawing for any surface without a faster path: each marker becomes the interface's
 * own line, box, filled box or point calls, and a polyline becomes one line() per segment.
 * markers() passes one half-size for both axes to rectangleMarkers().
 */
#include "render/Surface.h"

namespace vortilo {

void Surface::markers(MarkerShape shape, const QPointF* centres, qsizetype count, double halfSize,
                      ColourNumber colour)
{
    // The qualified call skips virtual dispatch, so a subclass's override of rectangleMarkers() is
    // not reached from this default markers().
    Surface::rectangleMarkers(shape, centres, count, QPointF(halfSize, halfSize), colour);
}

void Surface::rectangleMarkers(MarkerShape shape, const QPointF* centres, qsizetype count,
                               QPointF half, ColourNumber colour)
{
    const double hx = half.x(), hy = half.y();
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF c = centres[i];
        switch (shape) {
        case MarkerShape::Cross:
            line({c.x() - hx, c.y()}, {c.x() + hx, c.y()}, colour);
            line({c.x(), c.y() - hy}, {c.x(), c.y() + hy}, colour);
            break;
        case MarkerShape::Square: box(c - half, c + half, colour); break;
        case MarkerShape::Dot: point(c, colour); break;
        case MarkerShape::Block: {
            filledBox(c - half, c + half, colour);
            // The black frame goes on after the fill, so it lies over the fill's edge pixels.
            box(c - half, c + half, paletteColour(0));
            break;
        }
        }
    }
}

void Surface::polyline(const QPointF* points, qsizetype count, ColourNumber colour)
{
    // A single point draws no line but still moves the current position onto it.
    if (count <= 0) return;
    for (qsizetype i = 1; i < count; ++i) line(points[i - 1], points[i], colour);
    setCurrentPosition(points[count - 1]);
}

}  // namespace vortilo
