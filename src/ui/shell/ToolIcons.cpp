/*
 * Draws the 22 toolbar pictures with QPainter instead of loading images. toolIcon makes a
 * transparent pixmap of 20 x 20 logical pixels at the device pixel ratio and turns on
 * antialiasing. It then hands the painter to drawIcon, whose switch draws picture index on the 20
 * x 20 grid. arrow and page are shapes shared between pictures. An index outside 0..21 reaches the
 * default case and yields a blank, transparent icon.
 */
#include "ui/shell/Toolbar.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace vortilo {

namespace {

// Every picture is drawn on a 20 x 20 grid.
constexpr int kSide = 20;

// Draws the shaft, then two barbs of length 5 going back from the tip at about ±0.43 rad (2.6/6)
// from the shaft. For a rightward arrow (a = 0), the barbs end near to − (4.5, ±2.1).
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (const double side : {2.6, -2.6})
        p.drawLine(to, to - QPointF(5 * std::cos(a + side / 6), 5 * std::sin(a + side / 6)));
}

// A sheet with its top-right corner folded: the outline is filled, then the two fold lines are
// drawn. The brush is reset afterwards, so later shapes in the same picture stay unfilled.
void page(QPainter& p, const QColor& fill)
{
    QPainterPath sheet;
    sheet.moveTo(4, 2);
    sheet.lineTo(12, 2);
    sheet.lineTo(16, 6);
    sheet.lineTo(16, 18);
    sheet.lineTo(4, 18);
    sheet.closeSubpath();
    p.setBrush(fill);
    p.drawPath(sheet);
    p.drawLine(QPointF(12, 2), QPointF(12, 6));
    p.drawLine(QPointF(12, 6), QPointF(16, 6));
    p.setBrush(Qt::NoBrush);
}

void drawIcon(QPainter& p, int index)
{
    // Every picture starts with this black pen with round caps. Cases 5 and 8 change the pen, then
    // restore ink before their black strokes.
    const QPen ink(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    switch (index) {
    case 0:  // Nouveau: a blank sheet
        page(p, Qt::white);
        break;
    case 1:  // Ouvrir: an open folder
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({{2, 6}, {8, 6}, {10, 8}, {17, 8}, {17, 17}, {2, 17}}));
        p.setBrush(QColor(250, 225, 130));
        p.drawPolygon(QPolygonF({{2, 17}, {5, 10}, {19, 10}, {17, 17}}));
        break;
    case 2:  // Enregistrer: a diskette
        p.setBrush(QColor(60, 80, 160));
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        p.drawRect(QRectF(5, 11, 10, 6));
        break;
    case 3:  // Imprimer: a printer
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 8, 6));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(2, 8, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 8, 5));
        break;
    case 4:  // Echelle: a ruler with ticks
        p.setBrush(QColor(250, 230, 150));
        p.drawRect(QRectF(2, 7, 16, 6));
        // Ticks fall at x = 4, 7, 10, 13 and 16. Odd x (7 and 13) get the longer tick, down to y
        // 10. The others stop at y 9.
        for (int x = 4; x <= 16; x += 3) p.drawLine(QPointF(x, 7), QPointF(x, x % 2 ? 10 : 9));
        break;
    case 5:  // Origine: a cross and "0"
        p.setPen(QPen(QColor(200, 150, 0), 1.6));
        p.drawLine(QPointF(3, 10), QPointF(13, 10));
        p.drawLine(QPointF(8, 5), QPointF(8, 15));
        p.setPen(ink);
        p.setFont(QFont(QStringLiteral("Arial"), 7));
        // The "0" sits in the lower-right quadrant of the cross.
        p.drawText(QRectF(11, 10, 8, 9), Qt::AlignCenter, QStringLiteral("0"));
        break;
    case 6:  // Axes
        arrow(p, {4, 16}, {18, 16});
        arrow(p, {4, 16}, {4, 2});
        break;
    case 7:  // Vitesse initiale: a blue arrow from a point
        p.setPen(QPen(Qt::blue, 1.6, Qt::SolidLine, Qt::RoundCap));
        arrow(p, {3, 16}, {16, 4});
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(3, 16), 1.5, 1.5);
        break;
    case 8:  // Ajouter force: a red arrow and a plus sign
        p.setPen(QPen(Qt::red, 1.6, Qt::SolidLine, Qt::RoundCap));
        arrow(p, {2, 14}, {15, 14});
        p.setPen(ink);
        p.drawLine(QPointF(13, 3), QPointF(13, 9));
        p.drawLine(QPointF(10, 6), QPointF(16, 6));
        break;
    case 9:  // Dessin ligne
        p.drawLine(QPointF(3, 17), QPointF(17, 3));
        break;
    case 10:  // Dessin rectangle
        p.drawRect(QRectF(3, 5, 14, 10));
        break;
    case 11:  // Dessin cercle
        p.drawEllipse(QPointF(10, 10), 7, 7);
        break;
    case 12:  // Gomme: a tilted eraser
        p.setBrush(QColor(240, 140, 160));
        p.drawPolygon(QPolygonF({{3, 13}, {11, 5}, {17, 11}, {9, 19}}));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3, 13}, {6, 10}, {12, 16}, {9, 19}}));
        break;
    case 13:  // Police: a large A
        p.setFont(QFont(QStringLiteral("Times New Roman"), 13, QFont::Bold));
        p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("A"));
        break;
    case 14:  // Texte: a small "abc"
        p.setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
        p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("abc"));
        break;
    case 15: {  // Couleur: three colour patches
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            // The patches are 5 wide at x 2, 7.5 and 13, leaving half a unit between them.
            p.drawRect(QRectF(2 + 5.5 * i, 6, 5, 8));
        }
        break;
    }
    case 16:  // Trajectoire: a parabola of dots
        // With no pen, the dots are filled only.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 120, 0));
        for (int i = 0; i <= 6; ++i) {
            // Seven dots run from x 2 to 18, and t goes from -1 to 1. y = 4 + 12t², so the ends
            // sit at y 16 and the middle dot (x 10) at y 4. On screen this is an arch.
            const double x = 2 + 16.0 * i / 6;
            const double t = (x - 10) / 8;
            p.drawEllipse(QPointF(x, 4 + 12 * t * t), 1.4, 1.4);
        }
        break;
    case 17: {  // Redessiner: a round arrow
        // Qt angles are in sixteenths of a degree. The arc starts at 30° and sweeps 280°, leaving
        // an 80° gap. The head is placed at the arc's start, 0.52 rad (about 30°) on the radius-6
        // circle around (10, 10), with y subtracted because screen y grows downward.
        p.drawArc(QRectF(4, 4, 12, 12), 30 * 16, 280 * 16);
        const QPointF tip(10 + 6 * std::cos(0.52), 10 - 6 * std::sin(0.52));
        p.drawLine(tip, tip + QPointF(-4, -1));
        p.drawLine(tip, tip + QPointF(1, -4));
        break;
    }
    case 18:  // Règle: a double arrow
        arrow(p, {10, 10}, {2, 10});
        arrow(p, {10, 10}, {18, 10});
        break;
    case 19:  // Rapporteur: a half disc with a pointer
        p.setBrush(QColor(230, 230, 255));
        // The chord from 0° to 180° is the upper half of the 16 x 16 circle centred at (10, 12).
        // The pointer runs from that centre.
        p.drawChord(QRectF(2, 4, 16, 16), 0, 180 * 16);
        p.drawLine(QPointF(10, 12), QPointF(15, 6));
        break;
    case 20:  // Outil vitesse: "v" over an arrow
        p.setPen(QPen(Qt::blue, 1.6, Qt::SolidLine, Qt::RoundCap));
        arrow(p, {2, 15}, {18, 15});
        p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        p.drawText(QRectF(4, 1, 12, 11), Qt::AlignCenter, QStringLiteral("v"));
        break;
    case 21:  // Outil accélération: "a" over an arrow
        p.setPen(QPen(QColor(0, 140, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
        arrow(p, {2, 15}, {18, 15});
        p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        p.drawText(QRectF(4, 1, 12, 11), Qt::AlignCenter, QStringLiteral("a"));
        break;
    default: break;
    }
}

}  // namespace

QIcon toolIcon(int index, qreal devicePixelRatio)
{
    // A ratio of zero or less falls back to 1, so the pixmap never gets an empty size.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // The physical size is 20 times the ratio, for example 40 x 40 at ratio 2. Setting the ratio
    // on the pixmap keeps drawing in 20-unit coordinates.
    QPixmap pixmap(QSize(kSide, kSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawIcon(painter, index);
    // Painting is ended before the pixmap is handed to QIcon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace vortilo
