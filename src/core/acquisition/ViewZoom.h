#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace vortilo {

// How a picture lies in a view: screen pixels per picture pixel and the
// screen position of the picture's top-left corner, kept in doubles so that
// a position read back from the screen is never rounded to a screen pixel.
// "Fitted" is the whole picture as large as the view allows, centred; a
// zoomed view may be panned, but never so far that the picture leaves an
// empty band on a side where it is larger than the view.
class ViewZoom {
public:
    // The deepest zoom, screen pixels per picture pixel.
    static constexpr double kMaxScale = 16;

    // A new picture size or view size. A fitted view stays fitted; a zoomed
    // one keeps the picture point at the centre of the view.
    void setSizes(QSizeF picture, QSizeF view);
    QSizeF pictureSize() const { return picture_; }
    QSizeF viewSize() const { return view_; }

    bool fitted() const { return fitted_; }
    double scale() const { return scale_; }
    double fitScale() const;
    QPointF offset() const { return offset_; }

    // Screen position (view pixels, 0 at the view's top-left corner) to
    // picture pixels (0 at the picture's top-left corner), and back.
    QPointF toPicture(QPointF screen) const { return (screen - offset_) / scale_; }
    QPointF toScreen(QPointF picture) const { return offset_ + picture * scale_; }
    // The picture on the screen, and the part of the picture in the view.
    QRectF shownRect() const { return {offset_, picture_ * scale_}; }
    QRectF visiblePicture() const;

    void fit();
    // The scale becomes `scale` (clamped between the fitted scale and
    // kMaxScale) with the picture point under `screen` kept there. At the
    // fitted scale the view is fitted again.
    void zoomTo(double scale, QPointF screen);
    void zoomBy(double factor, QPointF screen) { zoomTo(scale_ * factor, screen); }
    // The next step of the zoom keys: 1, 2, 3, 4, 6, 8, 12, 16 screen pixels
    // per picture pixel (and the fractions below 1 larger than the fit).
    double nextStep() const;
    double previousStep() const;
    // Moves the picture by a screen distance, within the limits.
    void panBy(QPointF screenDelta);
    // Puts the picture's top-left corner at `offset` (within the limits).
    void setOffset(QPointF offset);

private:
    void clampOffset();

    QSizeF picture_{1, 1};
    QSizeF view_{1, 1};
    double scale_ = 1;
    QPointF offset_;
    bool fitted_ = true;
};

}  // namespace vortilo
