#include "render/analysis/GraphAxesDrawing.h"

namespace vortilo {

namespace {
constexpr ColourNumber kAxisColour = paletteColour(15);
}  // namespace

void drawGraphAxes(Surface& w, const QString& name)
{
    const ColourNumber c = kAxisColour;
    w.line({0, -10}, {0, 10}, c);
    for (int k = -10; k <= 10; ++k) w.line({-0.1, double(k)}, {0.1, double(k)}, c);
    w.line({-0.5, 0}, {10, 0}, c);
    for (int k = 0; k <= 10; ++k) w.line({double(k), -0.1}, {double(k), 0.1}, c);

    w.line({9.8, 0.2}, {10, 0}, c);
    w.line({10, 0}, {9.8, -0.2}, c);
    w.setForeColour(c);
    w.setCurrentPosition({9, -1});
    w.print(QStringLiteral("t(s)"));

    w.line({-0.2, 9.8}, {0, 10}, c);
    w.line({0, 10}, {0.2, 9.8}, c);
    // The unit of each axis.
    w.line({1, -0.5}, {1, 0.5}, c);
    w.line({-0.3, 1}, {0.3, 1}, c);
    w.setCurrentPosition({0, 11});
    w.print(name);
}

void drawPointerCross(Surface& w, QPointF at, ColourNumber colour)
{
    w.line(at - QPointF(0.2, 0), at + QPointF(0.2, 0), colour);
    w.line(at - QPointF(0, 0.5), at + QPointF(0, 0.5), colour);
}

}  // namespace vortilo
