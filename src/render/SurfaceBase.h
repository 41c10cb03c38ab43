#pragma once

#include "render/Surface.h"
#include <QSize>
#include <cmath>
#include <optional>

class QPaintDevice;

namespace vortilo {

// An arc of the Circle statement once its angle rules are applied: angles in
// radians, counter-clockwise on the screen, span in (0, 2 pi].
struct ArcPlan {
    double start = 0;
    double span = 0;
    bool full = true;
    bool radiusToStart = false;
    bool radiusToEnd = false;
};

// The state every surface shares (colours, width, font, current position,
// user rectangle) and the mapping of user units onto a pixel grid.
class SurfaceBase : public Surface {
public:
    void setCoordinates(const QRectF& userRect) override;
    QRectF coordinates() const override { return user_; }

    void setForeColour(ColourNumber colour) override { fore_ = colour; }
    ColourNumber foreColour() const override { return fore_; }
    void setBackColour(ColourNumber colour) override { back_ = colour; }
    ColourNumber backColour() const override { return back_; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return width_; }
    void setFont(const QFont& font) override { font_ = font; }
    QFont font() const override { return font_; }

    void setCurrentPosition(QPointF at) override { current_ = at; }
    QPointF currentPosition() const override { return current_; }

    void print(const QString& text) override;
    void printInline(const QString& text) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    QSize pixelSize() const { return pixels_; }
    // Continuous mapping: the user rectangle's corners land exactly on the
    // pixel grid's corners (0, 0) and (width, height).
    QPointF toPixel(QPointF user) const;
    QPointF toUser(QPointF pixel) const;
    // The pixel holding a user point; nullopt when the point is not finite.
    std::optional<QPoint> pixelOf(QPointF user) const
    {
        QPoint p;
        return cellOf(user, p) ? std::optional<QPoint>(p) : std::nullopt;
    }
    // The same without the optional, for the hot marker loops.
    bool cellOf(QPointF user, QPoint& cell) const
    {
        // The small offset absorbs rounding: 0.1 * 10 must give pixel 1, not 0.
        const double x = (user.x() - user_.x()) * pixelsPerUnit_.x() + 1e-9;
        const double y = (user.y() - user_.y()) * pixelsPerUnit_.y() + 1e-9;
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        cell = QPoint(floorToInt(x), floorToInt(y));
        return true;
    }
    // Pixels per user unit along x (the radius of a circle is measured on x).
    double pixelsPerUnitX() const;

    // The Circle statement's angle rules: a negative angle also draws the
    // radius to that end; equal angles (both 0 included) give a full turn.
    static std::optional<ArcPlan> planArc(double startAngle, double endAngle);

protected:
    explicit SurfaceBase(QSize pixels);
    void setPixelSize(QSize pixels);
    ColourNumber resolve(ColourNumber colour) const { return colour == -1 ? fore_ : colour; }
    // The device whose resolution sizes the fonts (nullptr: the screen's).
    virtual const QPaintDevice* metricsDevice() const = 0;
    // Draws the lines of `text` with their top-left corner at `at` (user units).
    virtual void drawText(QPointF at, const QStringList& lines) = 0;
    // Where the current position is left by a marker drawn stroke by stroke.
    static QPointF markerEnd(MarkerShape shape, QPointF centre, double halfSize)
    {
        return markerEnd(shape, centre, QPointF(halfSize, halfSize));
    }
    static QPointF markerEnd(MarkerShape shape, QPointF centre, QPointF halfSize);
    // Lines of a printed string (CR, LF or CR LF breaks).
    static QStringList textLines(const QString& text);

private:
    // Clamped so that the conversion is defined; no device is that large.
    static int floorToInt(double v)
    {
        constexpr double limit = 1e8;
        v = v < -limit ? -limit : (v > limit ? limit : v);
        const int i = static_cast<int>(v);
        return v < i ? i - 1 : i;
    }
    void updateScale();

    QRectF user_{0, 0, 12000, 8010};
    QPointF pixelsPerUnit_;
    QSize pixels_;
    ColourNumber fore_ = 0;
    ColourNumber back_ = rgbColour(255, 255, 255);
    int width_ = 1;
    QFont font_{QStringLiteral("Arial"), 9};
    QPointF current_;
};

}  // namespace vortilo
