#pragma once

#include "analysis/Energies.h"
#include "render/Surface.h"
#include <QPointF>

namespace vortilo {

struct Session;

// The energies of one point as bars standing on a base point (canvas units,
// y down), `unit` canvas units per joule: Ec from 10 units above the base in
// the velocity colour, Ep > 0 stacked on it, Ep <= 0 beside it, both in the
// field colour.
struct EnergyColours {
    ColourNumber kinetic = 0;     // the velocity colour
    ColourNumber potential = 0;   // the field colour
    ColourNumber mechanical = 0;  // the envelopes' Em: the next force's colour
};
EnergyColours energyColours(const Session& session);

void drawEnergyBars(Surface& surface, QPointF base, const PointEnergies& e, double unit,
                    const EnergyColours& colours);

// "Ec" and "Ep" printed beside the bars of a point, in their colours, each
// only when its print position lies inside the canvas.
void drawEnergyBarLabels(Surface& surface, QPointF base, const PointEnergies& e, double unit,
                         const EnergyColours& colours);

// "Ec" and "Ep" `back` units left of the base, at the heights of its bars.
void drawEnergyCurveLabels(Surface& surface, QPointF base, const PointEnergies& e, double unit,
                           const EnergyColours& colours, double back = 350);

// The envelopes: three 80-unit dashes centred on x at the heights E * unit
// above the axis line `axisY`.
void drawEnergyDashes(Surface& surface, double x, double axisY, const PointEnergies& e, double unit,
                      const EnergyColours& colours);

// The energy points kept by the point tool, as a click drew them; nothing when
// no reference energy can be found.
void drawRecordedEnergyBars(const Session& session, Surface& surface);

}  // namespace vortilo
