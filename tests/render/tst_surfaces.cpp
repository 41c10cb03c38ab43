/*
 * Checks three drawing surfaces: ImageSurface, which paints into a QImage; RecordingSurface, which
 * keeps a list of the calls made to it; and PrinterSurface, which paints on any Qt paint device.
 * Several tests draw the same input twice, once through ImageSurface's own method and once through
 * the generic Surface:: version, and require the two images to match pixel for pixel. Every
 * ImageSurface test follows the same order: setCoordinates, setBackColour, clear, then draw. After
 * drawing, the tests read the backing image through pixelAt and inkCount.
 */
#include "render/ImageSurface.h"
#include "render/PrinterSurface.h"
#include "render/QtColour.h"
#include "render/RecordingSurface.h"
#include "support/Near.h"

#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace vortilo;

namespace {
constexpr double pi = std::numbers::pi;
// Colour number 0 reads back as qRgb(0, 0, 0) in the tests below.
constexpr ColourNumber black = 0;
constexpr ColourNumber white = rgbColour(255, 255, 255);

// p is in image pixels, not user units.
QRgb pixelAt(const ImageSurface& s, QPoint p) { return s.image().pixel(p); }

// Pixels of the image that differ from the back colour.
int inkCount(const ImageSurface& s, const QRect& area)
{
    const QImage& img = s.image();
    // Converted once, so each pixel is compared exactly against the same QRgb.
    const QRgb back = toQRgb(s.backColour());
    int n = 0;
    // The area is clamped to the image, so areas hanging over an edge count only the pixels inside
    // it. QRect's bottom() and right() are inclusive, hence <=.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), img.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), img.width() - 1); ++x)
            n += img.pixel(x, y) != back;
    return n;
}
}  // namespace

// QTest runs each private slot as a test. For a slot with a matching _data slot, it first builds
// the rows and then runs the slot once per row.
class TestSurfaces : public QObject {
    Q_OBJECT
private slots:
    void cornersMapExactly_data();
    void cornersMapExactly();
    void colourNumbersKeepRedInTheLowByte_data();
    void colourNumbersKeepRedInTheLowByte();
    void fastMarkersMatchStrokes_data();
    void fastMarkersMatchStrokes();
    void repeatedMarkerRedrawnAfterOtherDrawing();
    void polylineMatchesLines_data();
    void polylineMatchesLines();
    void drawWidthIsInPixels();
    void arcRules_data();
    void arcRules();
    void negativeAngleDrawsTheRadius();
    void currentPositionFollowsDrawingAndText();
    void textIsDrawnBelowAndRightOfThePosition();
    void printerPagesAndMapping();
    void badInputIsHarmless();
};

void TestSurfaces::cornersMapExactly_data()
{
    QTest::addColumn<QRectF>("user");
    QTest::addColumn<QSize>("pixels");
    // At this size there are 7.5 user units per pixel across and 8.01 down.
    QTest::newRow("canvas") << QRectF(0, 0, 12000, 8010) << QSize(1600, 1000);
    // A pixel size that does not divide the user size, so corners must not drift through rounding.
    QTest::newRow("odd size") << QRectF(0, 0, 12000, 8010) << QSize(1237, 853);
    // The user window does not start at the origin.
    QTest::newRow("zoomed") << QRectF(3000, 2000, 1500, 1001.25) << QSize(1600, 1000);
    // Top is 1.5 and bottom is -0.5, so the height is negative. The top-left corner must still
    // land on pixel (0, 0).
    QTest::newRow("y upwards") << QRectF(QPointF(-0.2, 1.5), QPointF(10.3, -0.5))
                               << QSize(640, 480);
}

void TestSurfaces::cornersMapExactly()
{
    QFETCH(QRectF, user);
    QFETCH(QSize, pixels);
    ImageSurface s(pixels);
    s.setCoordinates(user);
    // toPixel gives continuous positions, so the far corner maps to (width, height), one past the
    // last pixel.
    QCOMPARE(s.toPixel(user.topLeft()), QPointF(0, 0));
    QCOMPARE(s.toPixel(user.bottomRight()), QPointF(pixels.width(), pixels.height()));
    // pixelOf returns something dereferenced with *, here assumed to hold a pixel for points
    // inside the image.
    QCOMPARE(*s.pixelOf(user.topLeft()), QPoint(0, 0));
    // The last pixel holds the far corner less one pixel's worth of units.
    const QPointF onePixel(user.width() / pixels.width(), user.height() / pixels.height());
    QCOMPARE(*s.pixelOf(user.bottomRight() - onePixel),
             QPoint(pixels.width() - 1, pixels.height() - 1));
    // Going from pixel to user and back must return the same pixel.
    QCOMPARE(*s.pixelOf(s.toUser(QPointF(17, 23))), QPoint(17, 23));

    s.setBackColour(white);
    s.clear();
    s.point(user.topLeft(), black);
    s.point(user.bottomRight() - onePixel, black);
    QCOMPARE(pixelAt(s, {0, 0}), qRgb(0, 0, 0));
    QCOMPARE(pixelAt(s, {pixels.width() - 1, pixels.height() - 1}), qRgb(0, 0, 0));
    // Exactly two inked pixels means each point at the default width covers a single pixel.
    QCOMPARE(inkCount(s, QRect(QPoint(0, 0), pixels)), 2);
}

void TestSurfaces::colourNumbersKeepRedInTheLowByte_data()
{
    QTest::addColumn<ColourNumber>("colour");
    QTest::addColumn<QColor>("expected");
    // Red sits in the low byte, 65535 (0x00FFFF) is red plus green, and 16711680 (0xFF0000) is
    // blue.
    QTest::newRow("255 is red") << ColourNumber(255) << QColor(255, 0, 0);
    QTest::newRow("65535 is yellow") << ColourNumber(65535) << QColor(255, 255, 0);
    QTest::newRow("16711680 is blue") << ColourNumber(16711680) << QColor(0, 0, 255);
    QTest::newRow("palette 4 dark red") << paletteColour(4) << QColor(128, 0, 0);
    QTest::newRow("mixed") << rgbColour(10, 20, 30) << QColor(10, 20, 30);
}

void TestSurfaces::colourNumbersKeepRedInTheLowByte()
{
    QFETCH(ColourNumber, colour);
    QFETCH(QColor, expected);
    // The number must survive the trip through QColor unchanged.
    QCOMPARE(fromQColor(toQColor(colour)), colour);

    ImageSurface s(QSize(40, 40));
    s.setCoordinates(QRectF(0, 0, 40, 40));
    s.setBackColour(colour);
    s.clear();
    // clear fills the whole image with the back colour, so any pixel will do.
    QCOMPARE(pixelAt(s, {39, 39}), expected.rgb());
    // -1 is the fore colour, on the painter path and on the fast path.
    s.setForeColour(colour);
    s.setBackColour(black);
    s.clear();
    s.line({2, 5}, {10, 5});
    s.plotDot({20, 20});
    // User units equal pixels here, so (6, 5) lies on the line from (2, 5) to (10, 5).
    QCOMPARE(pixelAt(s, {6, 5}), expected.rgb());
    QCOMPARE(pixelAt(s, {20, 20}), expected.rgb());
}

void TestSurfaces::fastMarkersMatchStrokes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("halfSize");
    QTest::addColumn<QRectF>("user");
    const QRectF canvas(0, 0, 12000, 8010);
    const QRectF flipped(QPointF(0, 8010), QPointF(12000, 0));
    QTest::newRow("small crosses") << int(MarkerShape::Cross) << 20.0 << canvas;
    QTest::newRow("large crosses") << int(MarkerShape::Cross) << 100.0 << canvas;
    QTest::newRow("squares") << int(MarkerShape::Square) << 20.0 << canvas;
    QTest::newRow("spaced squares") << int(MarkerShape::Square) << 60.0 << canvas;
    QTest::newRow("dots") << int(MarkerShape::Dot) << 0.0 << canvas;
    QTest::newRow("crosses, y up") << int(MarkerShape::Cross) << 30.0 << flipped;
    QTest::newRow("squares, y up") << int(MarkerShape::Square) << 60.0 << flipped;
    QTest::newRow("blocks") << int(MarkerShape::Block) << 120.0 << canvas;
    QTest::newRow("blocks, y up") << int(MarkerShape::Block) << 120.0 << flipped;
}

void TestSurfaces::fastMarkersMatchStrokes()
{
    QFETCH(int, shape);
    QFETCH(double, halfSize);
    QFETCH(QRectF, user);
    // The odd width gives about 29.9 user units per pixel across and 30 down.
    const QSize pixels(401, 267);
    ImageSurface fast(pixels), strokes(pixels);
    QList<QPointF> centres;
    // A fixed seed keeps the centres the same on every run.
    QRandomGenerator rng(7);
    // Some markers hang over the edges; some are repeated (the fast path
    // skips those) and some are near-duplicates a fraction of a pixel apart.
    for (int i = 0; i < 300; ++i) {
        // Centres range from -200 to 12200 across and -200 to 8200 down, 200 units past each edge
        // of the canvas.
        const QPointF c(rng.bounded(12400.0) - 200, rng.bounded(8400.0) - 200);
        centres << c;
        // Every fifth centre (i = 0, 5, 10, ...) adds an exact copy and a copy 3.1 and -2.7 units
        // away, about a tenth of a pixel. That makes 420 centres in all.
        if (i % 5 == 0) centres << c << c + QPointF(3.1, -2.7);
    }
    for (ImageSurface* s : {&fast, &strokes}) {
        s->setCoordinates(user);
        s->setBackColour(white);
        s->clear();
    }
    // ImageSurface's own markers, compared below with the base class version.
    fast.markers(MarkerShape(shape), centres.constData(), centres.size(), halfSize,
                 paletteColour(12));
    // The generic version: one line, box or point call per stroke.
    strokes.Surface::markers(MarkerShape(shape), centres.constData(), centres.size(), halfSize,
                             paletteColour(12));
    // Guards against both images passing as equal while both are empty.
    QVERIFY(inkCount(fast, fast.image().rect()) > 0);
    QCOMPARE(fast.image(), strokes.image());
    // Both versions must also leave the current position in the same place.
    QCOMPARE(fast.currentPosition(), strokes.currentPosition());
}

void TestSurfaces::repeatedMarkerRedrawnAfterOtherDrawing()
{
    ImageSurface s(QSize(100, 100));
    s.setCoordinates(QRectF(0, 0, 100, 100));
    s.setBackColour(white);
    s.clear();
    // The cross has half-size 10, so its left arm reaches pixel (45, 50).
    s.plotCross({50, 50}, 10, black);
    s.line({0, 50}, {99, 50}, paletteColour(12));  // covers the cross's arm
    s.plotCross({50, 50}, 10, black);              // the same marker again
    // Whatever skips a repeated marker must be reset by the line in between, or the arm would stay
    // in colour 12.
    QCOMPARE(pixelAt(s, {45, 50}), qRgb(0, 0, 0));
    s.clear();
    // clear must reset it too.
    s.plotCross({50, 50}, 10, black);
    QCOMPARE(pixelAt(s, {45, 50}), qRgb(0, 0, 0));
}

void TestSurfaces::polylineMatchesLines_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRectF>("user");
    const QRectF canvas(0, 0, 12000, 8010);
    const QRectF flipped(QPointF(0, 8010), QPointF(12000, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A random walk of short and long steps, many on the pixel before, some
    // off the canvas.
    QList<QPointF> walk{{6000, 4000}};
    // Fixed seed, so every run draws the same walk.
    QRandomGenerator rng(11);
    for (int i = 0; i < 2000; ++i) {
        // Every 50th step moves up to 3000 units; of the rest, every third moves less than one
        // unit and the others up to 12 units, under half a pixel. For example, i = 0 gives 3000, i
        // = 3 gives 0 and i = 1 gives 12.
        const double step = i % 50 == 0 ? 3000 : (i % 3 == 0 ? 0 : 12);
        QPointF next = walk.last() +
                       QPointF(rng.bounded(2 * step + 1) - step, rng.bounded(2 * step + 1) - step);
        // Keeps the walk within 2000 units beyond the canvas.
        walk << QPointF(std::clamp(next.x(), -2000.0, 14000.0),
                        std::clamp(next.y(), -2000.0, 10000.0));
    }
    // Far and non-finite points between runs that stay on one pixel.
    const QList<QPointF> islands{{500, 500}, {501, 501},    {502, 500}, {1e9, 500},
                                 {800, 800}, {801, 800},    {nan, 0},   {900, 900},
                                 {901, 901}, {-1e12, 5e11}, {1e7, 1e7}, {300, 300}};
    // All four points lie within a few units of each other, on one pixel at about 30 units per
    // pixel, and the last returns to the first.
    const QList<QPointF> onePixel{{700, 700}, {702, 701}, {703, 703}, {700, 700}};
    QTest::newRow("walk") << walk << 1 << canvas;
    QTest::newRow("walk, y up") << walk << 1 << flipped;
    QTest::newRow("walk, wide pen") << walk << 3 << canvas;
    QTest::newRow("far points") << islands << 1 << canvas;
    QTest::newRow("far points, wide pen") << islands << 3 << canvas;
    QTest::newRow("one pixel") << onePixel << 1 << canvas;
    QTest::newRow("one pixel, wide pen") << onePixel << 3 << canvas;
    // A single point gives no segment at all.
    QTest::newRow("one point") << QList<QPointF>{{700, 700}} << 1 << canvas;
}

void TestSurfaces::polylineMatchesLines()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, width);
    QFETCH(QRectF, user);
    const QSize pixels(401, 267);
    ImageSurface joined(pixels), lines(pixels);
    for (ImageSurface* s : {&joined, &lines}) {
        s->setCoordinates(user);
        s->setBackColour(white);
        s->clear();
        s->setDrawWidth(width);
    }
    joined.polyline(points.constData(), points.size(), paletteColour(12));
    // The generic version: one line call per segment.
    lines.Surface::polyline(points.constData(), points.size(), paletteColour(12));
    QCOMPARE(joined.image(), lines.image());
    // Both versions must end with the current position on the last point, even after non-finite
    // points along the way.
    QCOMPARE(joined.currentPosition(), points.last());
    QCOMPARE(lines.currentPosition(), points.last());
}

void TestSurfaces::drawWidthIsInPixels()
{
    // Ten user units per pixel: a width in user units would be ten times wider.
    ImageSurface s(QSize(100, 100));
    s.setCoordinates(QRectF(0, 0, 1000, 1000));
    s.setBackColour(white);
    s.clear();
    s.setDrawWidth(3);
    s.line({100, 500}, {900, 500}, black);
    int rows = 0;
    // Scans 20 rows of column 50 across the horizontal line at row 50. A 3-pixel width inks
    // exactly 3 of them.
    for (int y = 40; y < 60; ++y) rows += s.image().pixel(50, y) == qRgb(0, 0, 0);
    QCOMPARE(rows, 3);
    s.clear();
    s.point({500, 500}, black);
    QVERIFY(inkCount(s, s.image().rect()) >= 5);
    // The whole dot must fall within an 11 by 11 box around pixel (50, 50).
    QVERIFY(inkCount(s, QRect(45, 45, 11, 11)) == inkCount(s, s.image().rect()));
    // Wide markers take the painter's path and still land where the strokes do.
    ImageSurface strokes(QSize(100, 100));
    strokes.setCoordinates(QRectF(0, 0, 1000, 1000));
    strokes.setBackColour(white);
    strokes.clear();
    strokes.setDrawWidth(3);
    // s still has width 3 from above.
    s.clear();
    const QPointF c(500, 500);
    // Half-size 200 gives arms from 300 to 700, the same as the two lines drawn on strokes.
    s.plotCross(c, 200, black);
    strokes.line({300, 500}, {700, 500}, black);
    strokes.line({500, 300}, {500, 700}, black);
    QCOMPARE(s.image(), strokes.image());
}

void TestSurfaces::arcRules_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("planStart");
    QTest::addColumn<double>("planSpan");
    QTest::addColumn<bool>("toStart");
    QTest::addColumn<bool>("toEnd");
    // Columns: the given angles, then the plan the surface records: whether it is a full circle,
    // start and span, and whether radii are drawn to the start and end.
    QTest::newRow("both 0: circle") << 0.0 << 0.0 << true << 0.0 << 2 * pi << false << false;
    QTest::newRow("upper half") << 0.0 << pi << false << 0.0 << pi << false << false;
    QTest::newRow("270 to 90: right half")
        << 3 * pi / 2 << pi / 2 << false << 3 * pi / 2 << pi << false << false;
    QTest::newRow("90 to 270: left half")
        << pi / 2 << 3 * pi / 2 << false << pi / 2 << pi << false << false;
    // A negative angle is used by its size, and the radius is drawn to that end. Here 0.001 to pi
    // gives a span of pi - 0.001.
    QTest::newRow("joined arc") << -0.001 << -pi << false << 0.001 << pi - 0.001 << true << true;
    // Only the end is negative: the plan runs from 1 to 2, a span of 1, with the radius to the end
    // only.
    QTest::newRow("only end joined") << 1.0 << -2.0 << false << 1.0 << 1.0 << false << true;
    // Equal angles make a full turn, and both radii are drawn because the angles are negative.
    QTest::newRow("equal angles: full turn")
        << -1.0 << -1.0 << true << 1.0 << 2 * pi << true << true;
}

void TestSurfaces::arcRules()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, full);
    QFETCH(double, planStart);
    QFETCH(double, planSpan);
    QFETCH(bool, toStart);
    QFETCH(bool, toEnd);
    // Records calls instead of drawing, so the plan computed by circle can be read back.
    RecordingSurface s;
    s.setForeColour(paletteColour(9));
    // A colour of -1 takes the fore colour, as the colour check below shows.
    s.circle({500, 400}, 120, -1, start, end);
    QCOMPARE(s.count(RecordingSurface::Kind::Circle), 1);
    const auto* c = s.last(RecordingSurface::Kind::Circle);
    QCOMPARE(c->points.value(0), QPointF(500, 400));
    QCOMPARE(c->radius, 120.0);
    QCOMPARE(c->colour, paletteColour(9));
    QCOMPARE(c->startAngle, start);
    QCOMPARE(c->endAngle, end);
    QCOMPARE(c->arc.full, full);
    VERIFY_NEAR(c->arc.start, planStart, 1e-12);
    VERIFY_NEAR(c->arc.span, planSpan, 1e-12);
    QCOMPARE(c->arc.radiusToStart, toStart);
    QCOMPARE(c->arc.radiusToEnd, toEnd);
    // circle leaves the current position on the centre.
    QCOMPARE(s.currentPosition(), QPointF(500, 400));
}

void TestSurfaces::negativeAngleDrawsTheRadius()
{
    // Quarter arc from (about) 0 to 90 degrees, centre (100, 100), radius 60 pixels.
    const auto draw = [](double start, double end) {
        auto s = std::make_unique<ImageSurface>(QSize(200, 200));
        s->setCoordinates(QRectF(0, 0, 200, 200));
        s->setBackColour(white);
        s->clear();
        s->circle({100, 100}, 60, black, start, end);
        return s;
    };
    const auto plain = draw(0.001, pi / 2);
    const auto joined = draw(-0.001, -pi / 2);
    // alongX runs along the radius to angle 0, pixels 120 to 139 right of centre. alongUp runs up
    // the screen along the radius to 90 degrees. arcTop holds the arc's top near (100, 40).
    const QRect alongX(120, 99, 20, 3), alongUp(99, 60, 3, 20), arcTop(95, 35, 11, 10);
    // Positive angles draw no radii.
    QCOMPARE(inkCount(*plain, alongX), 0);
    QCOMPARE(inkCount(*plain, alongUp), 0);
    QVERIFY(inkCount(*plain, arcTop) > 0);
    // Counter-clockwise on the screen: nothing in the lower half.
    QCOMPARE(inkCount(*plain, QRect(0, 105, 200, 95)), 0);
    // At least 15 of the 20 pixels along each radius must be inked.
    QVERIFY(inkCount(*joined, alongX) >= 15);
    QVERIFY(inkCount(*joined, alongUp) >= 15);
}

void TestSurfaces::currentPositionFollowsDrawingAndText()
{
    RecordingSurface s;
    s.line({100, 200}, {300, 400});
    QCOMPARE(s.currentPosition(), QPointF(300, 400));
    s.lineTo({350, 400});
    // lineTo starts from the current position (300, 400) left by the previous line.
    QCOMPARE(s.last()->points, (QList<QPointF>{{300, 400}, {350, 400}}));
    s.lineRelative({0, -50});
    // lineRelative offsets from the current position: (350, 400) plus (0, -50).
    QCOMPARE(s.currentPosition(), QPointF(350, 350));
    s.box({10, 10}, {20, 30});
    // box leaves the current position on its second corner.
    QCOMPARE(s.currentPosition(), QPointF(20, 30));
    s.point({7, 8});
    QCOMPARE(s.currentPosition(), QPointF(7, 8));

    s.setCurrentPosition({1000, 2000});
    const double h = s.textHeight(QStringLiteral("x"));
    const double w = s.textWidth(QStringLiteral("V0"));
    QVERIFY(h > 0 && w > 0);
    s.printInline(QStringLiteral("V0"));
    QCOMPARE(s.last()->text, QStringLiteral("V0"));
    QCOMPARE(s.last()->points.value(0), QPointF(1000, 2000));
    // printInline starts at the current position and moves it right by the text's width.
    QCOMPARE(s.currentPosition(), QPointF(1000 + w, 2000));
    s.print(QStringLiteral("x"));
    QCOMPARE(s.currentPosition(), QPointF(0, 2000 + h));  // left edge, one line down
    s.print(QStringLiteral("a\r\nb"));
    // From 2000 + h, "a\r\nb" moves down two more lines: \r\n counts as one break, and the end of
    // the text as the second.
    QCOMPARE(s.currentPosition().y(), 2000 + 3 * h);

    // On a y-up surface "down" still means down the screen.
    RecordingSurface up;
    up.setCoordinates(QRectF(QPointF(0, 10), QPointF(10, 0)));
    up.setCurrentPosition({2, 5});
    up.print(QStringLiteral("x"));
    // With y upwards, moving down the screen means a smaller y.
    QVERIFY(up.currentPosition().y() < 5);
}

void TestSurfaces::textIsDrawnBelowAndRightOfThePosition()
{
    ImageSurface s(QSize(400, 200));
    // 10 user units per pixel, so (2000, 1000) is pixel (200, 100).
    s.setCoordinates(QRectF(0, 0, 4000, 2000));
    s.setBackColour(white);
    s.clear();
    s.setForeColour(paletteColour(12));
    s.setFont(QFont(QStringLiteral("Arial"), 14));
    s.setCurrentPosition({2000, 1000});
    s.print(QStringLiteral("Vortilo"));
    // No ink above row 100 or left of column 200: the text starts at the position and runs right
    // and down from it.
    QCOMPARE(inkCount(s, QRect(0, 0, 400, 100)), 0);
    QCOMPARE(inkCount(s, QRect(0, 0, 200, 200)), 0);
    const QRect below(200, 100, 200, 100);
    QVERIFY(inkCount(s, below) > 20);
    bool red = false;
    // Glyph edges may be blended with the back colour, so the loop only needs one pixel of exactly
    // qRgb(255, 0, 0), the colour expected from paletteColour(12).
    for (int y = 100; y < 200 && !red; ++y)
        for (int x = 200; x < 400 && !red; ++x) red = s.image().pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);

    // Printed again in the back colour, the text is gone without a trace
    // (blinking and rubber bands rely on it).
    s.setForeColour(s.backColour());
    s.setCurrentPosition({2000, 1000});
    s.print(QStringLiteral("Vortilo"));
    s.circle({1000, 1000}, 500, paletteColour(12), 0.5, 2);
    s.circle({1000, 1000}, 500, s.backColour(), 0.5, 2);
    // Zero ink means neither the text nor the arc leaves blended edge pixels once redrawn in the
    // back colour.
    QCOMPARE(inkCount(s, s.image().rect()), 0);
}

void TestSurfaces::printerPagesAndMapping()
{
    // The folder and the PDF in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        PrinterSurface s(&pdf);
        QVERIFY(s.isActive());
        s.setCoordinates(QRectF(0, 0, 12600, 16000));
        // The far corner maps to the device's size in its own pixels.
        QCOMPARE(s.toPixel({12600, 16000}), QPointF(pdf.width(), pdf.height()));
        s.box({100, 100}, {12500, 15900});
        s.setCurrentPosition({6000, 8000});
        s.print(QStringLiteral("Mouvement d'un projectile"));
        QVERIFY(s.newPage());
        s.circle({6300, 8000}, 1000);
        s.finish();
        QVERIFY(!s.isActive());
        // Finished before this call, so the line is skipped.
        s.line({0, 0}, {100, 100});  // after the end: skipped, not a crash
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdfData = file.readAll();
    QVERIFY(pdfData.startsWith("%PDF"));
    // "/Type /Page" followed by a line end is not matched by "/Type /Pages". Both line endings are
    // counted, giving one per page: two.
    QCOMPARE(pdfData.count("/Type /Page\n") + pdfData.count("/Type /Page\r"), 2);

    // Any paint device will do; one without pages refuses newPage().
    QImage sheet(300, 400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        PrinterSurface s(&sheet);
        s.setCoordinates(QRectF(0, 0, 12600, 16000));
        // On 300 by 400 pixels this covers 0 to 149 across (6300 / 12600 * 300) and 0 to 199 down
        // (8000 / 16000 * 400).
        s.filledBox({0, 0}, {6300, 8000}, black);
        QVERIFY(!s.newPage());
    }
    QCOMPARE(sheet.pixel(149, 199), qRgb(0, 0, 0));
    // (151, 201) lies just outside the filled quarter.
    QCOMPARE(sheet.pixel(151, 201), qRgb(255, 255, 255));

    // Black and white: colours print black, strokes in the back colour keep
    // making their gaps.
    sheet.fill(Qt::white);
    {
        PrinterSurface s(&sheet);
        s.setCoordinates(QRectF(0, 0, 300, 400));
        s.setBackColour(white);
        // In monochrome, colours print black, while strokes in the back colour still print in it.
        s.setMonochrome(true);
        s.line({0, 10}, {299, 10}, paletteColour(12));
        // Overdraws pixels 100 to 200 of the black line in white, leaving a gap tested at (150,
        // 10).
        s.line({100, 10}, {200, 10}, white);
        s.setForeColour(paletteColour(4));
        s.setFont(QFont(QStringLiteral("Arial"), 20));
        s.setCurrentPosition({20, 100});
        s.print(QStringLiteral("Titre"));
    }
    QCOMPARE(sheet.pixel(50, 10), qRgb(0, 0, 0));
    QCOMPARE(sheet.pixel(150, 10), qRgb(255, 255, 255));
    bool colouredInk = false;
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb p = sheet.pixel(x, y);
            // A grey pixel has equal red, green and blue, so any difference means colour reached
            // the sheet.
            colouredInk |= qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    QVERIFY(!colouredInk);
}

void TestSurfaces::badInputIsHarmless()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ImageSurface s(QSize(100, 100));
    s.setCoordinates(QRectF(0, 0, 1000, 1000));
    // A zero-width window and a NaN window are both rejected, and the earlier coordinates stay, as
    // the comparison below checks.
    s.setCoordinates(QRectF(0, 0, 0, 1000));
    s.setCoordinates(QRectF(0, 0, nan, 1000));
    QCOMPARE(s.coordinates(), QRectF(0, 0, 1000, 1000));
    s.setBackColour(white);
    s.clear();
    // Only the state checks below are asserted; the drawing calls between here and there must
    // simply return.
    s.line({nan, 0}, {500, 500});
    s.line({-1e300, 500}, {1e300, 500}, black);  // still crosses the image
    s.circle({500, 500}, inf);
    s.circle({500, 500}, 1e12);
    s.circle({500, 500}, 100, -1, nan, 1);
    s.circle({500, 500}, 100, -1, 100, -200);  // angles beyond a turn wrap
    s.filledBox({-1e300, -1e300}, {1e300, 10}, black);
    const QPointF odd[] = {{nan, nan}, {inf, 0}, {1e300, -1e300}};
    s.markers(MarkerShape::Cross, odd, 3, 20);
    // Negative counts of points are passed to markers and polyline.
    s.markers(MarkerShape::Square, odd, -5, 20);
    s.markers(MarkerShape::Block, odd, 3, 1e300);
    s.polyline(odd, 3);
    s.polyline(odd, -5);
    s.setDrawWidth(-3);
    // A negative width is read back as 1.
    QCOMPARE(s.drawWidth(), 1);
    s.resize(QSize(0, -4));
    // Sizes below one pixel are raised to a 1 by 1 image.
    QCOMPARE(s.image().size(), QSize(1, 1));
    s.resize(QSize(100, 100));
    QCOMPARE(pixelAt(s, {50, 50}), qRgb(255, 255, 255));  // grown area in the back colour
}

// Creates main to run every slot. The .moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
