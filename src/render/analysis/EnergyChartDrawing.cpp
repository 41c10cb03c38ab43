#include "render/analysis/EnergyChartDrawing.h"

#include "shell/Session.h"
#include <algorithm>

namespace vortilo {

void drawEnergyChart(const Session& s, Surface& w, const EnergyChartScale& scale)
{
    const ColourNumber ecColour = s.colours.velocity;
    const ColourNumber epColour = s.colours.field;
    // Element 0 of the force list: the colour held for the next force.
    const ColourNumber emColour = static_cast<ColourNumber>(s.forceList.nextColour);
    const auto h = [&](double e) { return energyHeight(scale, e); };
    const double base = scale.zero / scale.energyMax;

    w.clear();
    w.line({0, base}, {10, base}, paletteColour(0));
    const int n = std::min(s.trajectory.pointCount, s.trajectory.capacity());
    for (int i = 1; i <= n; i += scale.step) {
        const PointEnergies e = energiesAt(s, i, s.measure.epOffset, OffsetRule::Always);
        const double x = energyChartX(i, n);
        w.filledBox({x - 0.1, base}, {x + 0.1, h(e.kinetic)}, ecColour);
        if (e.potential > 0)
            w.filledBox({x - 0.1, h(e.kinetic)}, {x + 0.1, h(e.mechanical)}, epColour);
        else
            w.filledBox({x + 0.2, h(e.mechanical)}, {x + 0.4, h(e.kinetic)}, epColour);
        // Em beside Ec: its top meets the top of the stack, or the bottom of
        // a negative Ep bar.
        w.filledBox({x + 0.1, base}, {x + 0.2, h(e.mechanical)}, emColour);
    }

    const std::pair<const char*, ColourNumber> words[] = {
        {"Ec", ecColour}, {"Ep", epColour}, {"Em", emColour}};
    double y = 4;
    for (const auto& [word, colour] : words) {
        w.setForeColour(colour);
        w.setCurrentPosition({-1, y});
        w.print(QString::fromLatin1(word));
        y += 1;
    }
}

}  // namespace vortilo
