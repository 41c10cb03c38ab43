#pragma once

#include "frame/WorldFrame.h"
#include "render/Surface.h"
#include <QPointF>
#include <optional>

namespace vortilo {

// The origin in canvas units.
inline QPointF originPoint(const WorldFrame& frame)
{
    return QPointF(frame.originX / frame.metresPerUnit, frame.originY / frame.metresPerUnit);
}

// Cross of half-length 100 in `colour`, then "0" printed (label font,
// current fore colour) at the lower end of the vertical stroke.
void drawOriginCross(Surface& surface, QPointF origin, ColourNumber colour);
// The origin as the marker style shows it: style 7 a block of half-side 120
// framed in black, any other style the cross and its "0".
void drawOriginMarker(Surface& surface, QPointF origin, int markerStyle, ColourNumber colour);

// Half-axes Ox and Oy from the origin to the right and top borders of the
// drawing area, their names and their heads (always thin). Leaves the fore
// colour at `axesColour`.
void drawAxes(Surface& surface, const WorldFrame& frame, ColourNumber axesColour);

// Ends of the changed axes x' (at axisAngle) and y' (at axisAngle + 90): where
// each ray from the origin first meets the border of the drawing area.
// nullopt when no changed axes are drawn (angle 0 or outside -180..180) or
// when a ray does not meet the area.
struct ChangedAxesEnds {
    QPointF xEnd, yEnd;
};
std::optional<ChangedAxesEnds> changedAxesEnds(const WorldFrame& frame);

// Origin cross and "0", thin heads, then the axes x' and y' with their names.
void drawChangedAxes(Surface& surface, const WorldFrame& frame, ColourNumber axesColour,
                     ColourNumber crossColour);

// Centre of a central force or of a spring, given relative to the origin in
// metres (y up): a cross of half-size 100 and the letter "O".
void drawCentreMark(Surface& surface, const WorldFrame& frame, double centreX, double centreY,
                    ColourNumber colour);

}  // namespace vortilo
