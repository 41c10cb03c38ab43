/*
 * Draws the image window's marks on any Surface in picture units: pointed positions as crosses,
 * the "0" label, the scale segment and ruler lengths. Sizes and offsets are twip constants
 * multiplied by unitsPerTwip. drawImageMarks turns measured metres into picture units and picks
 * each cross's colour by whether its image is the one shown. drawPictureAxesSign switches the
 * picture surface to shown twips for the sign and back.
 */
#include "render/acquisition/ImageMarks.h"

#include "render/Surface.h"
#include "render/acquisition/AxesSign.h"
#include "render/acquisition/PictureSurface.h"
#include <QFont>

namespace vortilo {

namespace {
constexpr double kPointHalf = 100;  // twips
constexpr double kScaleHalf = 150;
constexpr double kLabelOffset = 100;
}  // namespace

void drawPointMark(Surface& surface, QPointF at, ColourNumber colour, double unitsPerTwip)
{
    surface.plotCross(at, kPointHalf * unitsPerTwip, colour);
}

void drawOriginLabel(Surface& surface, QPointF at, ColourNumber colour, double unitsPerTwip)
{
    surface.setFont(QFont(QStringLiteral("Arial"), 9));
    surface.setForeColour(colour);
    // 100 twips right and 200 towards smaller y from the point: with unitsPerTwip 0.5 that is
    // (+50, −100) units.
    surface.setCurrentPosition(at + QPointF(kLabelOffset, -2 * kLabelOffset) * unitsPerTwip);
    // The font and fore colour set here stay on the surface after return.
    surface.printInline(QStringLiteral("0"));
}

void drawMeasuredLength(Surface& surface, QPointF from, QPointF to, const QString& text,
                        ColourNumber colour, double unitsPerTwip)
{
    surface.plotCross(from, kScaleHalf * unitsPerTwip, colour);
    surface.plotCross(to, kScaleHalf * unitsPerTwip, colour);
    surface.line(from, to, colour);
    surface.setFont(QFont(QStringLiteral("Arial"), 9));
    surface.setForeColour(colour);
    surface.setCurrentPosition((from + to) / 2);
    surface.printInline(text);
}

void drawScaleSegment(Surface& surface, const AcquisitionState& a, ColourNumber colour,
                      double unitsPerTwip)
{
    const ScaleSegment& s = a.scaleSegment;
    if (!s.exists()) return;
    drawMeasuredLength(surface, {s.x1, s.y1}, {s.x2, s.y2},
                       a.scaleLengthText + QStringLiteral(" m"), colour, unitsPerTwip);
}

void drawImageMarks(Surface& surface, const MeasuredPoints& points, const ImageMarksView& view,
                    const ImageMarkColours& colours)
{
    // Metres become picture units by dividing by metresPerUnit; a zero or negative scale gives the
    // factor 0.
    const double toUnits = view.metresPerUnit > 0 ? 1 / view.metresPerUnit : 0;
    auto at = [&](double x, double y) { return QPointF(x * toUnits, y * toUnits); };
    const PointedImage first = points.at(0);
    // Image 0's point 1 is drawn here in point 1's colour only while image 0 is shown; with the
    // default firstPoint1 of 1 the loop below skips image 0, so it gets one cross.
    if (view.originLabel && first.hasPoint1()) {
        const QPointF p = at(first.x1, first.y1);
        drawPointMark(surface, p, view.current == 0 ? colours.point1 : colours.others,
                      view.unitsPerTwip);
        drawOriginLabel(surface, p, colours.others, view.unitsPerTwip);
    }
    for (int i = view.firstPoint1; i <= view.lastIndex; ++i) {
        const PointedImage p = points.at(i);
        if (!p.hasPoint1()) continue;
        drawPointMark(surface, at(p.x1, p.y1), i == view.current ? colours.point1 : colours.others,
                      view.unitsPerTwip);
    }
    if (!view.twoPoints) return;
    // Point 2 is marked from image 0 on, and only when two points are pointed per image.
    for (int i = 0; i <= view.lastIndex; ++i) {
        const PointedImage p = points.at(i);
        if (!p.hasPoint2()) continue;
        drawPointMark(surface, at(p.x2, p.y2), i == view.current ? colours.point2 : colours.others,
                      view.unitsPerTwip);
    }
}

void drawPictureAxesSign(PictureSurface& surface, bool yAxisDown)
{
    // The sign is placed in twips of the picture as shown; the rectangle must go back to picture
    // units, or later marks would land in twips.
    surface.useShownTwips();
    drawAcquisitionAxesSign(surface, yAxisDown, surface.backColour());
    surface.usePictureUnits();
}

}  // namespace vortilo
