/*
 * Draws point energies as bars in canvas units with y growing downward, so heights are subtracted
 * from the base's y. drawRecordedEnergyBars walks the point tool's kept points, computes one
 * joule-to-unit scale for all of them and passes each point's energies to drawEnergyBars and, for
 * short trajectories, drawEnergyBarLabels. The curve labels and dashes serve callers that supply
 * their own base and unit. Every label goes through printAt, which puts the surface's fore colour
 * back after printing.
 */
#include "render/analysis/EnergyBars.h"

#include "analysis/EnergyCurves.h"
#include "render/scene/VectorDrawing.h"
#include "shell/Session.h"
#include <algorithm>

namespace vortilo {

namespace {

constexpr double kBarHalfWidth = 10;
constexpr double kBarLift = 10;  // the bars start this far above the base
constexpr double kDashHalfLength = 40;
constexpr double kLabelGap = 50;

void printAt(Surface& surface, QPointF at, const QString& text, ColourNumber colour)
{
    // Outside the canvas the text would land nowhere the user can see.
    const QRectF c = surface.coordinates().normalized();
    // Normalizing first makes this test work whichever way the surface's y axis runs.
    if (!c.contains(at)) return;
    surface.setFont(labelFont());
    // The caller's fore colour is saved here and restored after the label.
    const ColourNumber fore = surface.foreColour();
    surface.setForeColour(colour);
    surface.setCurrentPosition(at);
    surface.printInline(text);
    surface.setForeColour(fore);
}

}  // namespace

EnergyColours energyColours(const Session& s)
{
    return {s.colours.velocity, s.colours.field, static_cast<ColourNumber>(s.forceList.nextColour)};
}

void drawEnergyBars(Surface& surface, QPointF b, const PointEnergies& e, double u,
                    const EnergyColours& colours)
{
    // Example: base y = 1000, Ec = 2 J, Ep = 3 J, u = 50 gives top 990, kineticTop 890 and
    // totalTop 740, so Ep fills 890 up to 740.
    const double top = b.y() - kBarLift;
    const double kineticTop = top - e.kinetic * u;
    const double totalTop = top - (e.kinetic + e.potential) * u;
    surface.filledBox(QPointF(b.x() - kBarHalfWidth, top),
                      QPointF(b.x() + kBarHalfWidth, kineticTop), colours.kinetic);
    // A non-positive Ep cannot stack, so it goes in a column two to four half-widths right of the
    // base; with Ep = -1 J above, totalTop is 940 and the box spans 940 to 890.
    if (e.potential > 0)
        surface.filledBox(QPointF(b.x() - kBarHalfWidth, kineticTop),
                          QPointF(b.x() + kBarHalfWidth, totalTop), colours.potential);
    else
        surface.filledBox(QPointF(b.x() + 2 * kBarHalfWidth, totalTop),
                          QPointF(b.x() + 4 * kBarHalfWidth, kineticTop), colours.potential);
}

void drawEnergyBarLabels(Surface& surface, QPointF b, const PointEnergies& e, double u,
                         const EnergyColours& colours)
{
    const double top = b.y() - kBarLift;
    const double kineticMiddle = top - e.kinetic * u / 2;
    const double potentialMiddle = top - (e.kinetic + e.potential / 2) * u;
    // The Ep label follows its bar: the stacked bar's right edge, or the side column's right edge
    // when Ep is not positive.
    const double potentialX = e.potential > 0 ? b.x() + kBarHalfWidth : b.x() + 4 * kBarHalfWidth;
    // "Ec" sits four label gaps (200 units) left of its bar, at half the bar's height.
    printAt(surface, QPointF(b.x() - kBarHalfWidth - 4 * kLabelGap, kineticMiddle),
            QStringLiteral("Ec"), colours.kinetic);
    printAt(surface, QPointF(potentialX + kLabelGap, potentialMiddle), QStringLiteral("Ep"),
            colours.potential);
}

void drawEnergyCurveLabels(Surface& surface, QPointF b, const PointEnergies& e, double u,
                           const EnergyColours& colours, double back)
{
    // Ec beside the middle of its bar, Ep just above the top of the stack, so
    // that the two stay apart where Ep is small.
    const double top = b.y() - kBarLift;
    const QString ep = QStringLiteral("Ep");
    // The font is set before textHeight so the label font's height is measured.
    surface.setFont(labelFont());
    printAt(surface, QPointF(b.x() - back, top - e.kinetic * u / 2), QStringLiteral("Ec"),
            colours.kinetic);
    // The max keeps "Ep" above Ec's top when Ep is negative, and the text height raises the print
    // position so the label clears that line.
    printAt(surface,
            QPointF(b.x() - back, top - std::max(e.kinetic, e.kinetic + e.potential) * u -
                                      surface.textHeight(ep)),
            ep, colours.potential);
}

void drawEnergyDashes(Surface& surface, double x, double axisY, const PointEnergies& e, double u,
                      const EnergyColours& colours)
{
    const auto dash = [&](double energy, ColourNumber colour) {
        // A negative energy puts its dash below the axis line.
        const double y = axisY - energy * u;
        surface.line(QPointF(x - kDashHalfLength, y), QPointF(x + kDashHalfLength, y), colour);
    };
    dash(e.kinetic, colours.kinetic);
    dash(e.potential, colours.potential);
    dash(e.mechanical, colours.mechanical);
}

void drawRecordedEnergyBars(const Session& s, Surface& surface)
{
    const std::vector<int>& points = s.measure.tools.energyPoints;
    const TrajectoryStore& t = s.trajectory;
    // Clamping to the store's capacity keeps the indices inside its arrays; a negative point count
    // becomes 0.
    const int n = std::max(0, std::min(t.pointCount, t.capacity()));
    const double metres = s.frame.metresPerUnit;
    if (points.empty() || n == 0 || !(metres > 0)) return;
    const double m = pointToolReference(s);
    // A reference of exactly 0 draws nothing.
    if (m == 0) return;
    // One unit serves every point, so bars of different points compare directly.
    const double u = energyUnit(s.frame.areaBottom - s.frame.areaTop, m);
    const EnergyColours colours = energyColours(s);
    for (int j : points) {
        if (j < 1 || j > n) continue;  // kept from a longer trajectory
        const PointEnergies e = energiesAt(s, j, s.measure.epOffset, OffsetRule::WhenNotAtRest);
        // Metre positions divided by metres per unit give the canvas base point.
        const QPointF base(t.x[std::size_t(j)] / metres, t.y[std::size_t(j)] / metres);
        drawEnergyBars(surface, base, e, u, colours);
        if (n < kLabelledPointsBelow) drawEnergyBarLabels(surface, base, e, u, colours);
    }
}

}  // namespace vortilo
