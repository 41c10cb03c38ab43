#pragma once

#include "acquisition/TrajectoryView.h"
#include "shell/Colour.h"
#include <QPointF>

namespace vortilo {

class Surface;
struct Session;

// The pictures of the video trajectory window, in twips of the window (the
// surface's coordinates, fixed when the window is loaded). They only draw:
// what the full redraw changes in the session is done by its caller.

inline constexpr double kPointMarkHalf = 100;  // the crosses of the pointed images
inline constexpr double kToolMarkHalf = 150;   // the origin, the distance ends

// Which origin the picture marks with "0".
enum class OriginMark {
    None,
    Picked,       // the picked origin, when there is one (while pointing)
    Established,  // the origin of the measurements (acquisitionOrigin)
};

struct TrajectoryPicture {
    TrajectoryView view = TrajectoryView::BothPoints;
    bool gridOn = false;
    int relativeZoom = 1;
    int highlighted = -1;  // image whose marks are red; -1: none
    OriginMark origin = OriginMark::None;
    ColourNumber background = paletteColour(7);
};

// The whole window for the view: cleared, the axes sign, the grid, the scale
// segment, the marks of the points the view shows, the highlight and the
// origin; the relative view instead shows the motion of point 2 seen from
// point 1 (no grid, no origin). One-point pointing shows point 1.
void drawTrajectoryPicture(const Session& session, const TrajectoryPicture& picture,
                           Surface& surface);

// The scale segment: crosses of half-length `half` at its ends in the tool
// colour, the line between them and, from its middle, the label.
void drawScaleSegmentMarks(const Session& session, double half, bool formattedLabel,
                           Surface& surface);
// A red cross and "0" (Arial 9) a little right of and above the end of its
// vertical stroke, at a point of the window.
void drawOriginMark(Surface& surface, QPointF at);
// "&Joindre les points": the reference and image 0, then the line through the
// relative positions of the images in order.
void drawRelativeJoin(const Session& session, int zoom, Surface& surface);

// The distance tool's measured segment, with crosses at both ends (its rubber
// segment is the canvas tools' drawDottedSegment).
void drawMeasuredSegment(Surface& surface, QPointF from, QPointF to, ColourNumber colour);

}  // namespace vortilo
