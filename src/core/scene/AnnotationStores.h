#pragma once

#include <QString>
#include <array>

namespace vortilo {

// Slots 0..count-1 hold the objects; slot count is the next free slot and
// carries the colour prepared for the next object.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
};
struct RectangleShape {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
};
struct CircleShape {
    double centreX = 0, centreY = 0;  // canvas units
    float radius = 0;                 // metres
    float colour = 0;
    int kind = 0;                         // 0 full circle, 1 arc, -1 arc joined to the centre
    double startAngle = 0, endAngle = 0;  // radians
};
struct TextShape {
    double x = 0, y = 0;
    QString text;
    QString fontName = QStringLiteral("Arial");
    double fontSize = 9;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    int colour = 0;
    int colourChoice = 0;
};

template <typename T, int Slots>
struct ShapeStore {
    static constexpr int kSlots = Slots;
    int count = 0;
    std::array<T, Slots> items{};
    bool full() const { return count >= Slots - 1; }
};

struct AnnotationStores {
    ShapeStore<Segment, 51> segments;
    ShapeStore<RectangleShape, 21> rectangles;
    ShapeStore<CircleShape, 11> circles;
    ShapeStore<TextShape, 21> texts;
    int pendingColour = -1;
    int freehandColour = 0;
    QString pendingText = QStringLiteral("Mouvement d'une particule dans E");
};

}  // namespace vortilo
