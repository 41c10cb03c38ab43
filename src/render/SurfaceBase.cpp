/*
 * Maps the user rectangle onto the pixel grid and holds the drawing state every surface shares.
 * The pixel size and the user rectangle feed updateScale(), whose per-unit factors serve cellOf(),
 * while toPixel() and toUser() compute from the rectangle directly. Text is split into lines,
 * measured in pixels with the font on the metrics device and turned into user units, and print()
 * and printInline() move the current position by those measures. planArc() turns the Circle
 * statement's signed angles into a start, a span and radius flags.
 */
#include "render/SurfaceBase.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortilo {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;
}  // namespace

// At least 1×1 pixels, so the mapping never divides by a zero pixel count.
SurfaceBase::SurfaceBase(QSize pixels) : pixels_(pixels.expandedTo({1, 1})) { updateScale(); }

void SurfaceBase::setPixelSize(QSize pixels)
{
    pixels_ = pixels.expandedTo({1, 1});
    updateScale();
}

void SurfaceBase::updateScale()
{
    // The factors keep their sign: a rectangle with negative width or height gives negative pixels
    // per unit. The default 12000 × 8010 units on 1200 × 801 pixels gives 0.1 on each axis.
    pixelsPerUnit_ = QPointF(pixels_.width() / user_.width(), pixels_.height() / user_.height());
}

void SurfaceBase::setCoordinates(const QRectF& userRect)
{
    // A rectangle without extent maps nothing; the previous one stays, as a
    // bad zoom must not leave the canvas unusable.
    const bool usable = std::isfinite(userRect.x()) && std::isfinite(userRect.y()) &&
                        std::isfinite(userRect.width()) && std::isfinite(userRect.height()) &&
                        userRect.width() != 0 && userRect.height() != 0;
    if (usable) {
        user_ = userRect;
        updateScale();
    }
}

// Zero or negative widths become 1.
void SurfaceBase::setDrawWidth(int pixels) { width_ = std::clamp(pixels, 1, 1000); }

QPointF SurfaceBase::toPixel(QPointF user) const
{
    // Multiply before dividing so that the far corner lands exactly on the
    // pixel count.
    return {(user.x() - user_.x()) * pixels_.width() / user_.width(),
            (user.y() - user_.y()) * pixels_.height() / user_.height()};
}

QPointF SurfaceBase::toUser(QPointF pixel) const
{
    return {user_.x() + pixel.x() * user_.width() / pixels_.width(),
            user_.y() + pixel.y() * user_.height() / pixels_.height()};
}

// Absolute value, as a radius is a length whatever way the x axis points.
double SurfaceBase::pixelsPerUnitX() const { return std::abs(pixels_.width() / user_.width()); }

std::optional<ArcPlan> SurfaceBase::planArc(double startAngle, double endAngle)
{
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return std::nullopt;
    ArcPlan plan;
    plan.radiusToStart = startAngle < 0;
    plan.radiusToEnd = endAngle < 0;
    // The sign has gone into the radius flags; only the magnitude, wrapped into [0, 2π), places
    // the end. Start −π/2 with end π gives a = π/2, b = π, a span of π/2 and a radius to the
    // start.
    const double a = std::fmod(std::abs(startAngle), twoPi);
    const double b = std::fmod(std::abs(endAngle), twoPi);
    double span = b - a;
    // Equal angles give span 0, which becomes a full 2π turn; an end before the start wraps
    // through 0, so a = 3π/2 and b = π/2 give span π.
    if (span <= 0) span += twoPi;
    plan.start = a;
    plan.span = span;
    plan.full = span >= twoPi;
    return plan;
}

QPointF SurfaceBase::markerEnd(MarkerShape shape, QPointF centre, QPointF halfSize)
{
    switch (shape) {
    case MarkerShape::Cross: return {centre.x(), centre.y() + halfSize.y()};
    case MarkerShape::Square:
    case MarkerShape::Block: return centre + halfSize;
    case MarkerShape::Dot: break;
    }
    return centre;
}

QStringList SurfaceBase::textLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

double SurfaceBase::textWidth(const QString& text) const
{
    // QFontMetricsF wants a non-const device; the font is sized at that device's resolution, or
    // the screen's when there is none.
    const QFontMetricsF fm = metricsDevice()
                                 ? QFontMetricsF(font_, const_cast<QPaintDevice*>(metricsDevice()))
                                 : QFontMetricsF(font_);
    double widest = 0;
    for (const QString& line : textLines(text))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // The widest line's pixels are turned into user units, always positive: 60 pixels with 12000
    // units over 1200 pixels give 600 units.
    return widest * std::abs(user_.width()) / pixels_.width();
}

double SurfaceBase::textHeight(const QString& text) const
{
    const QFontMetricsF fm = metricsDevice()
                                 ? QFontMetricsF(font_, const_cast<QPaintDevice*>(metricsDevice()))
                                 : QFontMetricsF(font_);
    // Line count times the font's line height: two lines of 15 pixels with 8010 units over 801
    // pixels give 300 units.
    return textLines(text).size() * fm.height() * std::abs(user_.height()) / pixels_.height();
}

void SurfaceBase::print(const QString& text)
{
    drawText(current_, textLines(text));
    // "Below" is down the screen whichever way the user y axis points.
    const double down = user_.height() > 0 ? 1 : -1;
    current_ = QPointF(user_.x(), current_.y() + down * textHeight(text));
}

void SurfaceBase::printInline(const QString& text)
{
    drawText(current_, textLines(text));
    const double right = user_.width() > 0 ? 1 : -1;
    current_.rx() += right * textWidth(text);
}

}  // namespace vortilo
