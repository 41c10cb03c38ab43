#pragma once

#include "acquisition/AcquisitionState.h"
#include "acquisition/MeasuredPoints.h"
#include "shell/Colour.h"
#include <QPointF>
#include <QString>

namespace vortilo {

class PictureSurface;
class Surface;

// The drawing of the image window on its picture, picture units; sizes are
// in twips of the picture as shown (unitsPerTwip picture units each), so that
// a cross looks the same on a small picture and on a phone's photo.

// The colours of the marks.
struct ImageMarkColours {
    ColourNumber point1 = 0;  // point 1 of the image shown and of image 0
    ColourNumber point2 = 0;  // point 2 of the image shown
    ColourNumber others = 0;  // the marks of the other images
};

// Which marks a picture shows.
struct ImageMarksView {
    int lastIndex = 0;  // images 0..lastIndex
    int current = 0;    // the image shown
    bool twoPoints = false;
    int firstPoint1 = 1;      // point 1 of images firstPoint1.. in its own colours
    bool originLabel = true;  // "0" printed at image 0's point 1, marked apart
    double metresPerUnit = 1;
    double unitsPerTwip = 1;
};

// A pointed position: a cross of half-size 100 twips.
void drawPointMark(Surface& surface, QPointF at, ColourNumber colour, double unitsPerTwip);
// "0" printed beside image 0's point (Arial 9).
void drawOriginLabel(Surface& surface, QPointF at, ColourNumber colour, double unitsPerTwip);
// The scale segment: crosses of half-size 150 twips at both ends, the
// segment, and the typed length followed by " m" at its middle.
void drawScaleSegment(Surface& surface, const AcquisitionState& acquisition, ColourNumber colour,
                      double unitsPerTwip);
// A length measured with the ruler: end crosses, the segment and its text.
void drawMeasuredLength(Surface& surface, QPointF from, QPointF to, const QString& text,
                        ColourNumber colour, double unitsPerTwip);
// The marks of images 0..lastIndex from the measured points (metres).
void drawImageMarks(Surface& surface, const MeasuredPoints& points, const ImageMarksView& view,
                    const ImageMarkColours& colours);
// The red axes sign in the top-left corner of the picture as shown.
void drawPictureAxesSign(PictureSurface& surface, bool yAxisDown);

}  // namespace vortilo
