#pragma once

#include "frame/WorldFrame.h"
#include <QChar>
#include <QPointF>
#include <QRectF>

namespace vortilo {

struct TrajectoryStore;

// Margin kept between a gesture point and the border of the drawing area.
inline constexpr double kAreaMargin = 50;

// Moves (x, y) into [areaLeft + 50, areaRight - 50] x [areaTop + 50,
// areaBottom - 50]; returns how many coordinates had to be moved (0, 1, 2).
int clampToArea(const WorldFrame& frame, double& x, double& y);
int clampToArea(const WorldFrame& frame, QPointF& point);

// ---- Origin ----
// The origin click: origin := s * click (canvas metres). Refused (false) when
// an origin is already there (both coordinates set).
bool placeOrigin(WorldFrame& frame, QPointF click);
// A measured trajectory handed to the main window is relative to the new
// origin: every stored point 1..pointCount moves by (dx, dy) metres.
void shiftTrajectory(TrajectoryStore& trajectory, double dx, double dy);

// ---- Zoom ----
struct ZoomCorners {
    QRectF area;    // the new drawing area, canvas units
    QRectF canvas;  // the user rectangle the window shows
};
// The zoom box from the press to the release. The box is taken whichever way
// it was dragged; nullopt-like `valid == false` when it is too thin to hold a
// point (narrower than twice the margin), so no zoom is applied.
struct ZoomBox {
    bool valid = false;
    ZoomCorners corners;
};
ZoomBox zoomBox(QPointF anchor, QPointF release);
// Applies it: drawing area, canvas corners (canvasTop never negative).
void applyZoom(WorldFrame& frame, const ZoomCorners& corners);
// Taille normale: the whole canvas and the fixed drawing area.
void applyNormalSize(WorldFrame& frame);
// The fixed drawing area of Resize, Echelle and Taille normale.
void applyFixedArea(WorldFrame& frame);

// ---- Scale box ----
// Keys the scale box keeps: Enter, "+", ",", "-", ".", digits, "E", "e", "^"
// and the character 173. Any other key puts the stored value back.
bool isScaleKey(QChar key);
// What the typed scale applies to.
struct ScaleTargets {
    bool position = false, velocity = false, field = false, force = false;
    bool any() const { return position || velocity || field || force; }
};
// Stores typed / 390 in each scale concerned and sets its typed-value flag.
void applyTypedScale(WorldFrame& frame, VectorScales& scales, ScaleTargets targets, double typed);

}  // namespace vortilo
