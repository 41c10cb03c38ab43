/*
 * Keeps the scale and offset that place a picture in a view, and converts between screen and
 * picture pixels with them. Every change of size, scale or offset ends in clampOffset, so the
 * picture is centred on an axis where it is smaller than the view and otherwise covers the view.
 * fit sets the largest scale that shows the whole picture, and zoomTo and the step functions never
 * go below it.
 */
#include "acquisition/ViewZoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vortilo {

namespace {
constexpr std::array<double, 13> kSteps = {0.125, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16};
// Steps closer than this to the scale count as the scale itself.
constexpr double kSameStep = 1.001;

// One axis: centred when the picture is smaller than the view, else kept
// between showing its first edge and showing its last.
double clampAxis(double offset, double shown, double view)
{
    if (shown <= view) return (view - shown) / 2;
    return std::clamp(offset, view - shown, 0.0);
}
}  // namespace

void ViewZoom::setSizes(QSizeF picture, QSizeF view)
{
    // The picture point at the view centre is taken with the old sizes, before they change, so
    // that a zoomed view can keep it there.
    const QPointF centre = toPicture(QPointF(view_.width(), view_.height()) / 2);
    // Empty sizes become 1 by 1, so fitScale never divides by zero.
    picture_ = picture.isEmpty() ? QSizeF(1, 1) : picture;
    view_ = view.isEmpty() ? QSizeF(1, 1) : view;
    if (fitted_ || scale_ <= fitScale()) {
        fit();
        return;
    }
    offset_ = QPointF(view_.width(), view_.height()) / 2 - centre * scale_;
    clampOffset();
}

double ViewZoom::fitScale() const
{
    return std::min(view_.width() / picture_.width(), view_.height() / picture_.height());
}

QRectF ViewZoom::visiblePicture() const
{
    const QRectF all(QPointF(0, 0), picture_);
    return QRectF(toPicture({0, 0}), toPicture({view_.width(), view_.height()})).intersected(all);
}

void ViewZoom::fit()
{
    fitted_ = true;
    scale_ = fitScale();
    offset_ = {};
    clampOffset();
}

void ViewZoom::zoomTo(double scale, QPointF screen)
{
    const double fitting = fitScale();
    // A scale that is not finite, or within 0.1 % of the fit, refits the view.
    if (!std::isfinite(scale) || scale <= fitting * kSameStep) {
        fit();
        return;
    }
    const QPointF under = toPicture(screen);
    // The cap is the larger of kMaxScale and the fit, so a tiny picture whose fit exceeds 16 is
    // held at its fit.
    scale_ = std::min(scale, std::max(kMaxScale, fitting));
    fitted_ = false;
    offset_ = screen - under * scale_;
    clampOffset();
}

double ViewZoom::nextStep() const
{
    for (double step : kSteps)
        if (step > scale_ * kSameStep && step > fitScale() * kSameStep) return step;
    // With no step above both the scale and the fit, the scale stays as it is.
    return scale_;
}

double ViewZoom::previousStep() const
{
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it * kSameStep < scale_) return std::max(*it, fitScale());
    return fitScale();
}

void ViewZoom::panBy(QPointF delta) { setOffset(offset_ + delta); }

void ViewZoom::setOffset(QPointF offset)
{
    offset_ = offset;
    clampOffset();
}

void ViewZoom::clampOffset()
{
    offset_ = {clampAxis(offset_.x(), picture_.width() * scale_, view_.width()),
               clampAxis(offset_.y(), picture_.height() * scale_, view_.height())};
}

}  // namespace vortilo
