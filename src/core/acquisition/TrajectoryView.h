#pragma once

#include "acquisition/MeasuredPoints.h"
#include <QPointF>
#include <QString>

namespace vortilo {

struct Session;

// The geometry of the video trajectory window. Its drawing units are twips of
// the window; a stored position (x, y) in picture metres is drawn at
// (f x / s, y / s): picture units with x squeezed by the display factor f, s
// being the scale in metres per picture unit.

// The four items of "&Visualiser".
enum class TrajectoryView { Point1, Point2, BothPoints, Relative };

// One-point pointing has no "&Visualiser": the window shows point 1 whatever
// view was chosen before.
inline TrajectoryView effectiveView(TrajectoryView view, bool twoPoints)
{
    return twoPoints ? view : TrajectoryView::BothPoints;
}

QPointF trajectoryWindowPoint(double x, double y, double metresPerUnit, double displayFactor);
// The inverse: a press in the window in picture metres.
QPointF pictureMetresAt(QPointF windowPoint, double metresPerUnit, double displayFactor);
QPointF trajectoryWindowPoint(const Session& session, double x, double y);

// The origin of the measurements: the origin picked where its coordinate is
// not 0, otherwise that coordinate of point 1 on image 0.
QPointF acquisitionOrigin(const Session& session);
// What the full redraw leaves for the exports and the hand-over: the picked
// origin and the anchor both at that origin. Nothing is pointed: unchanged.
void establishAcquisitionOrigin(Session& session);
// The start of the full redraw: an origin the video window asked to forget
// (a new video, a new scale) is forgotten now, and the request is done.
void forgetOriginIfAsked(Session& session, bool& clearOriginOnRedraw);
// A colour chosen for the next marks (pendingColour) goes, in turn, to the
// trajectory colour and to the velocity colour; `colourTarget` says which is
// next and moves on.
void adoptPendingAcquisitionColour(Session& session, bool& colourTarget);

// The relative view: the motion of point 2 seen from point 1. The reference
// sits half way between the first and the last position of point 1, at the
// height of the first (picture metres).
QPointF relativeCentre(const MeasuredPoints& points, int pointCount);
// Where image i is drawn: the vector from point 1 to point 2 magnified `zoom`
// times from the reference. The display factor applies to the reference only.
QPointF relativeMarkPoint(QPointF centre, const PointedImage& image, int zoom, double metresPerUnit,
                          double displayFactor);

// "&zoomX2" and "z&oom/2" of the relative view.
struct RelativeZoom {
    int factor = 1;  // 1, 2, 4 or 8
    bool canZoomIn = true;
    bool canZoomOut = false;

    // Choosing the relative view starts again at 1.
    void reset() { *this = RelativeZoom{}; }
    // Doubles up to 8; a press at 8 leaves it there and disables the item.
    void zoomIn();
    // Halves down to 1. Zooming out again allows zooming in again.
    void zoomOut();
};

// The distance between two presses in the window, metres: the squeeze of x
// is undone.
double trajectoryDistance(QPointF from, QPointF to, double metresPerUnit, double displayFactor);

// The label of the scale segment: the length as typed followed by " m";
// `formatted` shows it with "###0.0#" when it reads as a number.
QString scaleSegmentLabel(const QString& lengthText, bool decimalComma, bool formatted);

}  // namespace vortilo
