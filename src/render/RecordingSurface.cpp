/*
 * Keeps every drawing call as a Primitive in list_, in call order, instead of drawing it. Each
 * holds the colour resolved at the call and the draw width current then. count() and the two
 * last() functions look up the list by kind. The current position moves as on the painting
 * surfaces.
 */
#include "render/RecordingSurface.h"

#include <algorithm>

namespace vortilo {

RecordingSurface::RecordingSurface(QSize pixels) : SurfaceBase(pixels) {}

qsizetype RecordingSurface::count(Kind kind) const
{
    return std::count_if(list_.begin(), list_.end(),
                         [kind](const Primitive& p) { return p.kind == kind; });
}

const RecordingSurface::Primitive* RecordingSurface::last() const
{
    // The pointer stays valid only until the next add, which may reallocate the list.
    return list_.isEmpty() ? nullptr : &list_.last();
}

const RecordingSurface::Primitive* RecordingSurface::last(Kind kind) const
{
    // Searches from the end, so it returns the most recent primitive of that kind.
    const auto it = std::find_if(list_.rbegin(), list_.rend(),
                                 [kind](const Primitive& p) { return p.kind == kind; });
    return it == list_.rend() ? nullptr : &*it;
}

RecordingSurface::Primitive& RecordingSurface::add(Kind kind, QList<QPointF> points,
                                                   ColourNumber colour)
{
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    // Resolved now, so the record keeps the colour as it was at the call.
    p.colour = resolve(colour);
    p.width = drawWidth();
    list_.append(std::move(p));
    // Returned so callers can fill kind-specific fields, such as the radius or text.
    return list_.last();
}

void RecordingSurface::clear()
{
    // A clear is recorded in the back colour; the earlier primitives stay in the list.
    add(Kind::Clear, {}, backColour());
    setCurrentPosition(coordinates().topLeft());
}

void RecordingSurface::line(QPointF from, QPointF to, ColourNumber colour)
{
    add(Kind::Line, {from, to}, colour);
    setCurrentPosition(to);
}

void RecordingSurface::box(QPointF corner1, QPointF corner2, ColourNumber colour)
{
    add(Kind::Box, {corner1, corner2}, colour);
    setCurrentPosition(corner2);
}

void RecordingSurface::filledBox(QPointF corner1, QPointF corner2, ColourNumber colour)
{
    add(Kind::FilledBox, {corner1, corner2}, colour);
    setCurrentPosition(corner2);
}

void RecordingSurface::point(QPointF at, ColourNumber colour)
{
    add(Kind::Point, {at}, colour);
    setCurrentPosition(at);
}

void RecordingSurface::circle(QPointF centre, double radius, ColourNumber colour, double startAngle,
                              double endAngle)
{
    Primitive& p = add(Kind::Circle, {centre}, colour);
    p.radius = radius;
    p.startAngle = startAngle;
    p.endAngle = endAngle;
    // The arc plan is stored only when planArc gives one.
    if (const auto plan = planArc(startAngle, endAngle)) p.arc = *plan;
    setCurrentPosition(centre);
}

void RecordingSurface::markers(MarkerShape shape, const QPointF* centres, qsizetype count,
                               double halfSize, ColourNumber colour)
{
    // Each centre becomes its own Marker primitive, with halfSize kept in radius.
    for (qsizetype i = 0; i < count; ++i) {
        Primitive& p = add(Kind::Marker, {centres[i]}, colour);
        p.shape = shape;
        p.radius = halfSize;
    }
    // An empty call leaves the current position unchanged.
    if (count <= 0) return;
    const QPointF last = centres[count - 1];
    setCurrentPosition(markerEnd(shape, last, halfSize));
}

void RecordingSurface::drawText(QPointF at, const QStringList& lines)
{
    // Text is recorded in the fore colour, and the current position is left unchanged.
    Primitive& p = add(Kind::Text, {at}, foreColour());
    p.text = lines.join(QLatin1Char('\n'));
    p.font = font();
}

}  // namespace vortilo
