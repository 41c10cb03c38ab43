#pragma once

#include "shell/Colour.h"
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vortilo {

// Shapes of the trajectory markers, drawn in batches (a run draws up to a
// million of them). A block is a filled square framed in black.
enum class MarkerShape { Cross, Square, Dot, Block };

// Every drawing of the program is written once against this interface, in
// canvas user units (x right, y down). Implementations: the persistent screen
// image, the printer page and a recording surface for tests.
class Surface {
public:
    virtual ~Surface() = default;

    // User coordinate system: the rectangle of user units mapped onto the surface.
    virtual void setCoordinates(const QRectF& userRect) = 0;
    virtual QRectF coordinates() const = 0;
    // Clears to the background colour.
    virtual void clear() = 0;

    virtual void setForeColour(ColourNumber colour) = 0;
    virtual ColourNumber foreColour() const = 0;
    virtual void setBackColour(ColourNumber colour) = 0;
    virtual ColourNumber backColour() const = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual void setFont(const QFont& font) = 0;

    // Colour -1 means the fore colour.
    virtual void line(QPointF from, QPointF to, ColourNumber colour = -1) = 0;
    virtual void box(QPointF corner1, QPointF corner2, ColourNumber colour = -1) = 0;
    virtual void filledBox(QPointF corner1, QPointF corner2, ColourNumber colour = -1) = 0;
    virtual void point(QPointF at, ColourNumber colour = -1) = 0;
    // Radius in user units along x. Angles in radians counter-clockwise from
    // +x; a negative angle also draws the radius to that end. Both 0: full circle.
    virtual void circle(QPointF centre, double radius, ColourNumber colour = -1,
                        double startAngle = 0, double endAngle = 0) = 0;
    // Text at the current position, which then moves below the text.
    virtual void setCurrentPosition(QPointF at) = 0;
    virtual QPointF currentPosition() const = 0;
    virtual void print(const QString& text) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    // Drawing moves the current position as the canvas statements always did:
    // a line to its end, a box to its second corner, a point or a circle to
    // its centre. print() then leaves it at the left edge of the coordinate
    // rectangle, one text height lower; printInline() leaves it just after
    // the text, on the same line.
    virtual void printInline(const QString& text)
    {
        const QPointF at = currentPosition();
        print(text);
        setCurrentPosition(at + QPointF(textWidth(text), 0));
    }
    virtual int drawWidth() const { return 1; }
    virtual QFont font() const { return QFont(); }

    // Draws `count` markers of one shape, half-length (or half-side) in user
    // units along each axis. Same pixels as the equivalent line, box, filled
    // box or point calls; implementations may take a faster path.
    virtual void markers(MarkerShape shape, const QPointF* centres, qsizetype count,
                         double halfSize, ColourNumber colour = -1);
    // The same with a half-width and a half-height of their own (x, y of
    // halfSize): the tall markers of the graph windows.
    virtual void rectangleMarkers(MarkerShape shape, const QPointF* centres, qsizetype count,
                                  QPointF halfSize, ColourNumber colour = -1);
    // Lines joining the `count` points in turn, as line() from each point to
    // the next would draw them; the current position ends on the last point.
    // Implementations may draw them in one call and skip the points that fall
    // on the pixel already reached, which a long run has by the thousand.
    virtual void polyline(const QPointF* points, qsizetype count, ColourNumber colour = -1);

    // A line from the current position, in absolute or relative form.
    void lineTo(QPointF to, ColourNumber colour = -1) { line(currentPosition(), to, colour); }
    void lineRelative(QPointF delta, ColourNumber colour = -1)
    {
        const QPointF from = currentPosition();
        line(from, from + delta, colour);
    }
    void plotCross(QPointF centre, double halfLength, ColourNumber colour = -1)
    {
        markers(MarkerShape::Cross, &centre, 1, halfLength, colour);
    }
    void plotSquare(QPointF centre, double halfSide, ColourNumber colour = -1)
    {
        markers(MarkerShape::Square, &centre, 1, halfSide, colour);
    }
    void plotDot(QPointF centre, ColourNumber colour = -1)
    {
        markers(MarkerShape::Dot, &centre, 1, 0, colour);
    }
};

}  // namespace vortilo
