/*
 * Adds segments, rectangles, circles or arcs, and texts to fixed-size stores, each holding a count
 * of finished objects. The slot at that count is the object being set up. Each add function writes
 * the new geometry into that slot through nextSlot, then commits it so the following slot starts
 * blank but keeps attributes such as colour, circle kind and angles, or font. The full-store
 * checks and the warning let callers refuse a new object before drawing starts. circleRadius
 * measures a circle's radius from the pointer and shrinks it to stay inside the drawing area.
 */
#include "scene/AnnotationEditing.h"

#include <cmath>

namespace vortilo {

namespace {

// Pairs each kind with its capacity and with the warning shown when that capacity is reached.
struct StoreLimit {
    int limit;
    const char* message;
};

StoreLimit storeLimit(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::Segment:
        return {50,
                "Nombre maximal de segments atteint (50) : supprimer un segment avant d'en "
                "tracer un autre."};
    case AnnotationKind::Rectangle:
        return {20,
                "Nombre maximal de rectangles atteint (20) : supprimer un rectangle avant "
                "d'en tracer un autre."};
    case AnnotationKind::Circle:
        return {10,
                "Nombre maximal de cercles et d'arcs atteint (10) : supprimer un cercle ou "
                "un arc avant d'en tracer un autre."};
    case AnnotationKind::Text:
        return {20,
                "Nombre maximal de textes atteint (20) : supprimer un texte avant d'en "
                "écrire un autre."};
    }
    // Reached only for a value outside the four kinds, which gets an empty message.
    return {0, ""};
}

// The next slot of a store that may still take an object; nullptr when full
// (a damaged count counts as full).
template <typename Store>
auto* nextSlot(Store& store)
{
    using Item = typename decltype(store.items)::value_type;
    // A negative count is treated as full, so the store is never indexed below zero.
    if (store.count < 0 || store.full()) return static_cast<Item*>(nullptr);
    return &store.items[std::size_t(store.count)];
}

// The object in slot count is done: the slot after it is prepared from it.
template <typename Store, typename Prepare>
int commit(Store& store, Prepare prepare)
{
    const int i = store.count;
    // This indexes slot i + 1, so a store that nextSlot accepts must still have room after its
    // count.
    auto& next = store.items[std::size_t(i + 1)];
    prepare(store.items[std::size_t(i)], next);
    ++store.count;
    // Returns the index of the object just finished; the count now points at the prepared slot.
    return i;
}

}  // namespace

QString annotationStoreFullMessage(AnnotationKind kind)
{
    return QString::fromUtf8(storeLimit(kind).message);
}

bool annotationStoreFull(const AnnotationStores& s, AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::Segment: return s.segments.count < 0 || s.segments.full();
    case AnnotationKind::Rectangle: return s.rectangles.count < 0 || s.rectangles.full();
    case AnnotationKind::Circle: return s.circles.count < 0 || s.circles.full();
    case AnnotationKind::Text: return s.texts.count < 0 || s.texts.full();
    }
    // A kind outside the four is counted as full, so nothing gets added for it.
    return true;
}

bool refuseFullAnnotationStore(Dialogs& dialogs, const AnnotationStores& stores,
                               AnnotationKind kind, const QString& title)
{
    // True means the warning was shown and the caller should stop; false lets it go on.
    if (!annotationStoreFull(stores, kind)) return false;
    dialogs.message(annotationStoreFullMessage(kind), title, MessageIcon::Warning);
    return true;
}

void takePendingColour(int& pendingColour, int& target)
{
    // -1 means no colour is waiting; a waiting colour is used once and then cleared.
    if (pendingColour == -1) return;
    target = pendingColour;
    pendingColour = -1;
}

int addSegment(AnnotationStores& stores, QPointF from, QPointF to)
{
    Segment* slot = nextSlot(stores.segments);
    if (!slot) return -1;
    slot->x1 = from.x();
    slot->y1 = from.y();
    slot->x2 = to.x();
    slot->y2 = to.y();
    // Only the colour carries over, so the next segment keeps the colour of the last one.
    return commit(stores.segments, [](const Segment& done, Segment& next) {
        next = Segment{};
        next.colour = done.colour;
    });
}

int addRectangle(AnnotationStores& stores, QPointF corner1, QPointF corner2)
{
    RectangleShape* slot = nextSlot(stores.rectangles);
    if (!slot) return -1;
    slot->x1 = corner1.x();
    slot->y1 = corner1.y();
    slot->x2 = corner2.x();
    slot->y2 = corner2.y();
    return commit(stores.rectangles, [](const RectangleShape& done, RectangleShape& next) {
        next = RectangleShape{};
        next.colour = done.colour;
    });
}

int addCircle(AnnotationStores& stores, QPointF centre, double radius)
{
    CircleShape* slot = nextSlot(stores.circles);
    if (!slot) return -1;
    slot->centreX = centre.x();
    slot->centreY = centre.y();
    slot->radius = static_cast<float>(radius);
    return commit(stores.circles, [](const CircleShape& done, CircleShape& next) {
        next = CircleShape{};
        next.colour = done.colour;
        // Kind and arc angles carry over too, so successive arcs share their span.
        next.kind = done.kind;
        next.startAngle = done.startAngle;
        next.endAngle = done.endAngle;
    });
}

int placeText(AnnotationStores& stores, QPointF at, const QString& text,
              const FontChoice& canvasFont)
{
    TextShape* slot = nextSlot(stores.texts);
    if (!slot) return -1;
    // Without a waiting colour the slot keeps its own colour; a waiting one sets both the choice
    // and the ink, then is cleared.
    ColourNumber ink = slot->colour;
    if (stores.pendingColour != -1) {
        slot->colourChoice = stores.pendingColour;
        ink = stores.pendingColour;
        stores.pendingColour = -1;
    }
    slot->fontName = canvasFont.name;
    slot->fontSize = canvasFont.size;
    slot->bold = canvasFont.bold;
    slot->italic = canvasFont.italic;
    slot->underline = canvasFont.underline;
    slot->strikethrough = canvasFont.strikethrough;
    slot->x = at.x();
    slot->y = at.y();
    slot->text = text;
    slot->colour = ink;
    // The next text keeps colour and font but starts with no text and no position.
    return commit(stores.texts, [](const TextShape& done, TextShape& next) {
        next = TextShape{};
        next.colourChoice = done.colourChoice;
        next.fontName = done.fontName;
        next.fontSize = done.fontSize;
        next.bold = done.bold;
        next.italic = done.italic;
        next.underline = done.underline;
        next.strikethrough = done.strikethrough;
        next.colour = done.colour;
    });
}

double circleRadius(const WorldFrame& f, QPointF centre, QPointF at, int& cuts)
{
    const double s = f.metresPerUnit;
    // A zero, negative or NaN scale gives radius 0 and leaves cuts unchanged.
    if (!(s > 0)) return 0;
    // Only the horizontal distance counts, converted to metres.
    double r = std::abs(s * (at.x() - centre.x()));
    const auto cut = [&](bool beyond, double room) {
        if (!beyond) return;
        r = s * room;
        ++cuts;
    };
    // Each cut brings r back within 50 units of an edge and counts one. Example: scale 0.01,
    // centre x 900, pointer x 1000, right edge 960: r = 1, and 900 + 100 > 910, so r = 0.1 and
    // cuts = 1.
    cut(centre.x() + r / s > f.areaRight - 50, f.areaRight - 50 - centre.x());
    cut(centre.x() - r / s < f.areaLeft + 50, centre.x() - f.areaLeft - 50);
    cut(centre.y() + r / s > f.areaBottom - 50, f.areaBottom - 50 - centre.y());
    cut(centre.y() - r / s < f.areaTop + 50, centre.y() - f.areaTop - 50);
    return r;
}

// 3.14159 stands in for pi, so 180 degrees gives 3.14159 rather than exact pi.
double degreesToArcRadians(double degrees) { return degrees * 3.14159 / 180; }

}  // namespace vortilo
