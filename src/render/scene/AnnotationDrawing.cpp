/*
 * Draws the user's annotation objects on a Surface: one function per kind of shape, plus
 * drawAnnotations, which walks every store in turn. Each shape function picks its colour through
 * own(), so a caller may override the stored colour. Circle radii stored in metres are converted
 * with metresPerUnit.
 */
#include "render/scene/AnnotationDrawing.h"

#include <algorithm>

namespace vortilo {

namespace {

ColourNumber own(ColourNumber given, double stored)
{
    // -1 selects the colour stored in the object, which is held as a double and truncated to a
    // colour number. Any other value, such as the background colour used for blinking, is used
    // instead.
    return given == -1 ? static_cast<ColourNumber>(stored) : given;
}

// A damaged scene file may carry any count: draw only the slots that exist.
template <typename Store>
int drawnCount(const Store& store)
{
    // A count of -3 draws nothing, and a count above kSlots draws kSlots objects.
    return std::clamp(store.count, 0, Store::kSlots);
}

QFont textFont(const TextShape& t)
{
    QFont font(t.fontName);
    // A size of zero, a negative size or NaN fails the test and falls back to 9 points.
    font.setPointSizeF(t.fontSize > 0 ? t.fontSize : 9);
    font.setBold(t.bold);
    font.setItalic(t.italic);
    font.setUnderline(t.underline);
    font.setStrikeOut(t.strikethrough);
    return font;
}

}  // namespace

void drawRectangleShape(Surface& surface, const RectangleShape& r, ColourNumber colour)
{
    surface.box(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2), own(colour, r.colour));
}

void drawCircleShape(Surface& surface, const CircleShape& c, double metresPerUnit,
                     ColourNumber colour)
{
    // The negated test also rejects NaN. A zero scale would turn the radius into infinity.
    if (!(metresPerUnit > 0)) return;
    const ColourNumber ink = own(colour, c.colour);
    const QPointF centre(c.centreX, c.centreY);
    surface.point(centre, ink);
    surface.circle(centre, c.radius / metresPerUnit, ink, c.kind * c.startAngle,
                   c.kind * c.endAngle);
}

void drawSegment(Surface& surface, const Segment& g, ColourNumber colour)
{
    surface.line(QPointF(g.x1, g.y1), QPointF(g.x2, g.y2), own(colour, g.colour));
}

void drawTextShape(Surface& surface, const TextShape& t, ColourNumber colour)
{
    surface.setFont(textFont(t));
    surface.setForeColour(own(colour, t.colour));
    surface.setCurrentPosition(QPointF(t.x, t.y));
    surface.print(t.text);
}

void drawAnnotations(Surface& surface, const AnnotationStores& stores, double metresPerUnit)
{
    for (int i = 0; i < drawnCount(stores.rectangles); ++i)
        drawRectangleShape(surface, stores.rectangles.items[std::size_t(i)]);
    for (int i = 0; i < drawnCount(stores.circles); ++i)
        drawCircleShape(surface, stores.circles.items[std::size_t(i)], metresPerUnit);
    for (int i = 0; i < drawnCount(stores.segments); ++i)
        drawSegment(surface, stores.segments.items[std::size_t(i)]);
    for (int i = 0; i < drawnCount(stores.texts); ++i)
        drawTextShape(surface, stores.texts.items[std::size_t(i)]);
    // Text drawing changes the fore colour, so it is reset to 0 for whatever is drawn next.
    surface.setForeColour(0);
}

}  // namespace vortilo
