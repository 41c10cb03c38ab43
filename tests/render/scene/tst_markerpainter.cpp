/*
 * Checks MarkerPainter::plot and drawOriginBlock, either by recording their primitives or by
 * rendering into ImageSurface images. Sessions come from lineOfPoints, and the tests that record
 * primitives read a point's index back from its x coordinate. plot is called over index ranges, as
 * the ticks of a run would call it. s.run.newSegment is the state shared with the caller: plot
 * returns true when a continuous line has begun a segment, and the test then clears the flag. The
 * pixel tests compare the batch path with plotting one point per call and with drawStrokeByStroke,
 * so any change in stroke order shows up as a different image.
 */
#include "render/ImageSurface.h"
#include "render/RecordingSurface.h"
#include "render/scene/MarkerPainter.h"
#include "shell/Session.h"
#include "support/PointLine.h"

#include <QtTest>
#include <limits>
#include <vector>

using namespace vortilo;
using vortilo::testing::lineOfPoints;

namespace {

using Kind = RecordingSurface::Kind;

// A run of 120 points that creeps a fifth of a pixel at a time, stays put,
// leaves the canvas, goes very far, loses a coordinate, then takes long steps.
Session awkwardRun(int style)
{
    Session s = lineOfPoints(120, style);
    const double u = s.frame.metresPerUnit;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<QPointF> at(121);
    for (int i = 1; i <= 120; ++i) {
        // Point 5 sits at (1020, 4010) and point 6 at (1024, 4012). On a 12000-unit canvas over
        // 600 pixels, a 4-unit step is a fifth of a pixel. The rules below apply in order and a
        // later one overrides an earlier one: point 35 is a multiple of 7 but still ends off the
        // canvas.
        QPointF p(1000 + 4.0 * i, 4000 + 2.0 * i);
        // Every seventh point repeats the previous one, so plot sees a zero-length step; point 7
        // takes point 6's place.
        if (i % 7 == 0) p = at[std::size_t(i - 1)];
        // Points 10 and 20 are both tenth points, so the block styles draw two blocks on one spot.
        if (i == 20) p = at[10];  // two blocks in a row on the same place
        // Points 30 to 36 lie left of and below the canvas, from (-600, 8400) to (-660, 8460).
        if (i >= 30 && i <= 36) p = QPointF(-300.0 - 10 * i, 8100 + 10 * i);
        // Point 50 is five million units out, far beyond the 12000-unit canvas.
        if (i == 50) p = QPointF(5e6, 4000);
        // Point 70 has no x; the test only demands that the batch drawing and the stroke-by-stroke
        // drawing treat it alike.
        if (i == 70) p = QPointF(nan, 4000);
        // From point 90 on, each step is 150 by 40 units, several pixels long: point 90 is at
        // (1500, 3000) and point 120 at (6000, 4200).
        if (i >= 90) p = QPointF(1500 + 150.0 * (i - 90), 3000 + 40.0 * (i - 90));
        at[std::size_t(i)] = p;
        // Points are stored in metres, as the session keeps them; drawStrokeByStroke divides by
        // metresPerUnit to get canvas units back.
        s.trajectory.x[std::size_t(i)] = p.x() * u;
        s.trajectory.y[std::size_t(i)] = p.y() * u;
    }
    return s;
}

// The markers of points first..last drawn stroke by stroke, the way the
// continuous line and the blocks have always been drawn.
void drawStrokeByStroke(const Session& s, Surface& surface, int first, int last, bool newSegment)
{
    const double u = s.frame.metresPerUnit;
    const ColourNumber colour = s.colours.trajectory;
    const auto at = [&](int i) {
        return QPointF(s.trajectory.x[std::size_t(i)], s.trajectory.y[std::size_t(i)]) / u;
    };
    for (int i = first; i <= last; ++i) {
        if (s.runOptions.markerStyle == 2) {
            // Style 2 is the continuous line. A segment starts with a point, at point 1 or at the
            // first point of a tick flagged as a new segment; every other point gets a line from
            // the previous one, so ticks join up unless the flag is set.
            if (i == 1 || (i == first && newSegment))
                surface.point(at(i), colour);
            else
                surface.line(at(i - 1), at(i), colour);
        } else if (i % 10 == 0) {
            // Every other style is drawn as blocks on each tenth point; the callers here pass only
            // style 7. A half size of 120 gives a 240-unit square, as originBlock expects.
            const QPointF half(120, 120);
            surface.filledBox(at(i) - half, at(i) + half, colour);
            // The outline in colour 0 goes on after the fill so it stays visible at the block's
            // edge; the reverse order would change the pixels.
            surface.box(at(i) - half, at(i) + half, 0);
        }
    }
}

}  // namespace

class TestMarkerPainter : public QObject {
    Q_OBJECT

private slots:
    void styleDrawsItsMarkers_data();
    void styleDrawsItsMarkers();
    void continuousLineStartsAgainAfterPause();
    void originBlock();
    void batchMatchesPointByPoint();
    void lineAndBlocksKeepTheirPixels_data();
    void lineAndBlocksKeepTheirPixels();
    void badStyleOrIndexDrawsNothing();
};

// Style 2 has no row because it draws points and lines, not markers. halfSize is the recorded
// radius, which is 0 for dots.
void TestMarkerPainter::styleDrawsItsMarkers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("shape");  // MarkerShape
    QTest::addColumn<double>("halfSize");
    QTest::addColumn<QList<int>>("points");  // indexes drawn, of a run of 35 points

    QList<int> every;
    for (int i = 1; i <= 35; ++i) every << i;
    // The spaced styles mark only tenth points, so a run of 35 gives points 10, 20 and 30.
    const QList<int> tenth{10, 20, 30};
    QTest::newRow("0 croix rapprochées") << 0 << int(MarkerShape::Cross) << 20.0 << every;
    QTest::newRow("1 points rapprochés") << 1 << int(MarkerShape::Dot) << 0.0 << every;
    QTest::newRow("3 carrés rapprochés") << 3 << int(MarkerShape::Square) << 20.0 << every;
    QTest::newRow("4 croix espacées") << 4 << int(MarkerShape::Cross) << 30.0 << tenth;
    QTest::newRow("5 carrés espacés") << 5 << int(MarkerShape::Square) << 60.0 << tenth;
    QTest::newRow("6 grandes croix") << 6 << int(MarkerShape::Cross) << 100.0 << every;
    QTest::newRow("7 pavés espacés") << 7 << int(MarkerShape::Block) << 120.0 << tenth;
}

void TestMarkerPainter::styleDrawsItsMarkers()
{
    QFETCH(int, style);
    QFETCH(int, shape);
    QFETCH(double, halfSize);
    QFETCH(QList<int>, points);

    Session s = lineOfPoints(35, style);
    RecordingSurface surface;
    // In two batches, as two ticks of a run would draw them.
    MarkerPainter painter;
    // The split at 17 checks that tenth points are chosen by index, not by position in the batch:
    // the second call covers 20 and 30.
    painter.plot(s, surface, 1, 17);
    painter.plot(s, surface, 18, 35);

    QList<int> drawn;
    for (const auto& p : surface.primitives()) {
        if (p.kind != Kind::Marker) continue;
        QCOMPARE(p.colour, s.colours.trajectory);
        QCOMPARE(int(p.shape), shape);
        QCOMPARE(p.radius, halfSize);
        const QPointF c = p.points.first();
        // A point from lineOfPoints is read back as index (x - 1000) / 10, so x = 1200 gives point
        // 20; every point lies on y = 4000.
        drawn << int(std::lround((c.x() - 1000) / 10));
        QCOMPARE(c.y(), 4000.0);
    }
    QCOMPARE(drawn, points);
    // Square and block markers are recorded as Marker primitives with their shape, not as Box
    // primitives.
    QCOMPARE(surface.count(Kind::Line) + surface.count(Kind::Box) + surface.count(Kind::FilledBox),
             0);
}

void TestMarkerPainter::continuousLineStartsAgainAfterPause()
{
    Session s = lineOfPoints(8, 2);
    s.run.newSegment = true;  // a run starts with it set
    RecordingSurface surface;
    MarkerPainter painter;
    // The painter says the segment has begun; the run clears the flag.
    QVERIFY(painter.plot(s, surface, 1, 4));
    s.run.newSegment = false;
    // With the flag clear, point 5 joins point 4 by a line.
    painter.plot(s, surface, 5, 5);
    s.run.newSegment = true;  // Stopper, then Relancer
    // With the flag set again, the next tick begins with a dot at point 6 instead of a line from
    // point 5.
    painter.plot(s, surface, 6, 8);

    QList<QString> seen;
    for (const auto& p : surface.primitives()) {
        // A dot may be recorded either as a Point or as a Dot marker, and both count.
        if (p.kind == Kind::Point || (p.kind == Kind::Marker && p.shape == MarkerShape::Dot))
            seen << QStringLiteral("dot %1").arg(std::lround((p.points[0].x() - 1000) / 10));
        else if (p.kind == Kind::Line)
            seen << QStringLiteral("line %1-%2")
                        .arg(std::lround((p.points[0].x() - 1000) / 10))
                        .arg(std::lround((p.points[1].x() - 1000) / 10));
    }
    // Dot at 1, lines 1-2 .. 4-5; dot at 6 (not joined to 5), lines 6-7, 7-8.
    QCOMPARE(seen, (QList<QString>{"dot 1", "line 1-2", "line 2-3", "line 3-4", "line 4-5", "dot 6",
                                   "line 6-7", "line 7-8"}));
    // Only a continuous line begins a segment.
    s.runOptions.markerStyle = 0;
    // Style 0 draws crosses, so plot reports no segment even though the flag is still set.
    QVERIFY(!painter.plot(s, surface, 1, 8));
}

void TestMarkerPainter::originBlock()
{
    Session s = lineOfPoints(10, 7);
    s.colours.trajectory = 255;
    RecordingSurface surface;
    // The block is centred on point 1, (1000, 4000), with half size 120; it is filled in the
    // trajectory colour 255 and outlined in colour 0.
    drawOriginBlock(s, surface);
    const auto* block = surface.last(Kind::FilledBox);
    QVERIFY(block);
    QCOMPARE(QRectF(block->points[0], block->points[1]).normalized(),
             QRectF(QPointF(1000 - 120, 4000 - 120), QPointF(1000 + 120, 4000 + 120)));
    QCOMPARE(block->colour, ColourNumber(255));
    QCOMPARE(surface.last(Kind::Box)->colour, ColourNumber(0));
}

void TestMarkerPainter::batchMatchesPointByPoint()
{
    // The batch path writes into the image memory; the picture must be the
    // one that point-by-point plotting gives, for every style.
    for (int style = 0; style < 8; ++style) {
        Session a = lineOfPoints(60, style);
        Session b = lineOfPoints(60, style);
        for (int i = 1; i <= 60; ++i) {
            // Raising point i by (i % 7) × 30 units makes the lines slope and the markers overlap
            // in different ways; point 3, for example, rises by 90.
            a.trajectory.y[std::size_t(i)] += (i % 7) * 30 * a.frame.metresPerUnit;
            // b must hold the same shifted points, because only the drawing path differs.
            b.trajectory.y[std::size_t(i)] = a.trajectory.y[std::size_t(i)];
        }
        a.run.newSegment = b.run.newSegment = true;
        ImageSurface batch(QSize(600, 400)), single(QSize(600, 400));
        // 12000 × 8010 units over 600 × 400 pixels gives about 20 units per pixel on both axes.
        for (ImageSurface* s : {&batch, &single}) s->setCoordinates(QRectF(0, 0, 12000, 8010));
        MarkerPainter painter;
        painter.plot(a, batch, 1, 60);
        for (int i = 1; i <= 60; ++i)
            if (painter.plot(b, single, i, i)) b.run.newSegment = false;
        QVERIFY2(batch.image() == single.image(),
                 qPrintable(QStringLiteral("style %1").arg(style)));
    }
}

void TestMarkerPainter::lineAndBlocksKeepTheirPixels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRectF>("user");
    const QRectF canvas(0, 0, 12000, 8010);
    QTest::newRow("line") << 2 << 1 << canvas;
    // 700 × 467 units over 600 × 400 pixels gives about 1.17 units per pixel, so the 4-unit creep
    // of awkwardRun moves several pixels at a time.
    QTest::newRow("line, zoomed") << 2 << 1 << QRectF(900, 3900, 700, 467);
    // A 3-pixel pen widens each stroke, and the batch drawing and the stroke drawing must widen it
    // alike.
    QTest::newRow("line, wide pen") << 2 << 3 << canvas;
    QTest::newRow("blocks") << 7 << 1 << canvas;
    QTest::newRow("blocks, zoomed") << 7 << 1 << QRectF(900, 3900, 700, 467);
    QTest::newRow("blocks, wide pen") << 7 << 3 << canvas;
}

void TestMarkerPainter::lineAndBlocksKeepTheirPixels()
{
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(QRectF, user);
    Session s = awkwardRun(style);
    ImageSurface batch(QSize(600, 400)), strokes(QSize(600, 400));
    for (ImageSurface* surface : {&batch, &strokes}) {
        surface->setCoordinates(user);
        surface->setDrawWidth(width);
    }
    // Three ticks of a run; the last one after Stopper and Relancer.
    struct Tick {
        int first, last;
        bool newSegment;
    };
    MarkerPainter painter;
    // The first tick holds the off-canvas points, the second the far and NaN points, and the third
    // the long steps. The first and last ticks begin a new segment.
    for (const Tick& tick : {Tick{1, 45, true}, Tick{46, 80, false}, Tick{81, 120, true}}) {
        s.run.newSegment = tick.newSegment;
        painter.plot(s, batch, tick.first, tick.last);
        drawStrokeByStroke(s, strokes, tick.first, tick.last, tick.newSegment);
    }
    QCOMPARE(batch.image(), strokes.image());
    // The pen position after the last stroke must also match, because later drawing continues from
    // it.
    QCOMPARE(batch.currentPosition(), strokes.currentPosition());
}

void TestMarkerPainter::badStyleOrIndexDrawsNothing()
{
    // Styles outside 0 to 7 draw nothing and report no segment.
    for (int style : {-1, 8, 32767}) {
        Session s = lineOfPoints(5, style);
        RecordingSurface surface;
        MarkerPainter painter;
        QVERIFY(!painter.plot(s, surface, 3, 3));
        QCOMPARE(surface.primitives().size(), 0);
    }
    Session s = lineOfPoints(5, 0);
    RecordingSurface surface;
    MarkerPainter painter;
    // Index 0, indexes past the 5 stored points and negative indexes all draw nothing.
    painter.plot(s, surface, 0, 0);
    painter.plot(s, surface, 6, 900);
    painter.plot(s, surface, -4, -4);
    QCOMPARE(surface.primitives().size(), 0);
    // Partly outside the arrays: only the stored points.
    painter.plot(s, surface, 4, 900);
    QCOMPARE(surface.count(Kind::Marker), 2);
}

QTEST_MAIN(TestMarkerPainter)
#include "tst_markerpainter.moc"
