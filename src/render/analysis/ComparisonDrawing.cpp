/*
 * Draws the comparison's reference points as magenta rings, on the canvas from their metre
 * positions and on a time graph from their times and quantity values. Both functions do nothing
 * while the comparison is inactive.
 */
#include "render/analysis/ComparisonDrawing.h"

#include "analysis/ModelComparison.h"
#include "shell/Session.h"
#include <cmath>

namespace vortilo {

void drawReferenceSeries(const Session& s, Surface& surface)
{
    const double scale = s.frame.metresPerUnit;
    // The negated test also rejects a NaN scale, so positions are never divided by zero or an
    // undefined value.
    if (!s.comparison.active || !(scale > 0)) return;
    for (const ReferencePoint& p : s.comparison.reference) {
        const QPointF at(p.x / scale, p.y / scale);
        // Points whose canvas position is not finite are skipped rather than drawn.
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            surface.circle(at, kReferenceRing, kReferenceColour);
    }
}

void drawReferenceGraph(const Session& s, Surface& graph, GraphQuantity quantity, double timeUnits,
                        double valueUnits)
{
    if (!s.comparison.active || quantity == GraphQuantity::None) return;
    for (const ReferencePoint& p : s.comparison.reference) {
        const QPointF at(p.t * timeUnits, referenceGraphValue(s, quantity, p) * valueUnits);
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            graph.circle(at, kReferenceGraphRing, kReferenceColour);
    }
}

}  // namespace vortilo
