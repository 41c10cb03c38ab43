/*
 * Converts between picture metres and the trajectory window's twips using the scale s and the
 * display factor f. It holds the steps of the full redraw: forgetting an origin, settling the
 * origin and anchor, and passing a pending colour on. It also places the relative view's marks,
 * steps its zoom, measures distances between presses and builds the scale label.
 */
#include "acquisition/TrajectoryView.h"

#include "scene/AnnotationEditing.h"
#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include <cmath>

namespace vortilo {

// Example: with s = 0.01 m per unit and f = 0.5, the point (2 m, 1 m) is drawn at (100, 100), and
// pictureMetresAt maps it back.
QPointF trajectoryWindowPoint(double x, double y, double s, double f) { return {f * x / s, y / s}; }

QPointF pictureMetresAt(QPointF p, double s, double f) { return {s * p.x() / f, s * p.y()}; }

QPointF trajectoryWindowPoint(const Session& session, double x, double y)
{
    return trajectoryWindowPoint(x, y, session.frame.metresPerUnit,
                                 session.acquisition.displayFactor);
}

QPointF acquisitionOrigin(const Session& session)
{
    const WorldFrame& frame = session.frame;
    const PointedImage first = session.measuredPoints.at(0);
    // Each coordinate is chosen on its own, so a picked x can pair with image 0's y; if image 0 is
    // not pointed, that coordinate is 0.
    return {frame.chosenOriginX != 0 ? frame.chosenOriginX : first.x1,
            frame.chosenOriginY != 0 ? frame.chosenOriginY : first.y1};
}

void establishAcquisitionOrigin(Session& session)
{
    if (session.trajectory.pointCount <= 0) return;
    const QPointF o = acquisitionOrigin(session);
    session.frame.chosenOriginX = session.acquisition.anchorX = o.x();
    session.frame.chosenOriginY = session.acquisition.anchorY = o.y();
}

void forgetOriginIfAsked(Session& session, bool& clearOriginOnRedraw)
{
    if (!clearOriginOnRedraw) return;
    session.frame.chosenOriginX = session.frame.chosenOriginY = 0;
    clearOriginOnRedraw = false;
}

void adoptPendingAcquisitionColour(Session& session, bool& colourTarget)
{
    if (session.annotations.pendingColour == -1) return;
    takePendingColour(session.annotations.pendingColour,
                      colourTarget ? session.colours.velocity : session.colours.trajectory);
    colourTarget = !colourTarget;
}

QPointF relativeCentre(const MeasuredPoints& points, int pointCount)
{
    const PointedImage first = points.at(0);
    const PointedImage last = points.at(pointCount - 1);
    return {first.x1 + std::fabs(last.x1 - first.x1) / 2, first.y1};
}

QPointF relativeMarkPoint(QPointF centre, const PointedImage& p, int zoom, double s, double f)
{
    return {(f * centre.x() + zoom * (p.x2 - p.x1)) / s, (centre.y() + zoom * (p.y2 - p.y1)) / s};
}

void RelativeZoom::zoomIn()
{
    canZoomOut = true;
    factor *= 2;
    // Example: 8 doubled gives 16, which is set back to 8 with zoom-in disabled, so a press at 8
    // leaves the factor unchanged.
    if (factor >= 16) {
        factor = 8;
        canZoomIn = false;
    }
}

void RelativeZoom::zoomOut()
{
    if (factor > 1) factor /= 2;
    canZoomOut = factor >= 2;
    canZoomIn = true;
}

double trajectoryDistance(QPointF from, QPointF to, double s, double f)
{
    // Example: with s = 0.01 and f = 0.5, presses 100 twips apart in x give 0.01 × 100 / 0.5 = 2
    // m. y is subtracted the other way round, which squaring cancels.
    return std::hypot(s * (to.x() - from.x()) / f, s * (from.y() - to.y()));
}

QString scaleSegmentLabel(const QString& lengthText, bool decimalComma, bool formatted)
{
    const QString unit = QStringLiteral(" m");
    if (formatted) {
        // A text that does not parse falls through to the label as typed.
        if (const std::optional<double> v = parseNumber(lengthText, decimalComma))
            return formatNumber(*v, QStringLiteral("###0.0#"), decimalComma) + unit;
    }
    return lengthText + unit;
}

}  // namespace vortilo
