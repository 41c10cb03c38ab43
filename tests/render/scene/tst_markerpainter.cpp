#include "render/ImageSurface.h"
#include "render/RecordingSurface.h"
#include "render/scene/MarkerPainter.h"
#include "shell/Session.h"
#include "support/PointLine.h"

#include <QtTest>

using namespace vortilo;
using vortilo::testing::lineOfPoints;

namespace {

using Kind = RecordingSurface::Kind;

}  // namespace

class TestMarkerPainter : public QObject {
    Q_OBJECT

private slots:
    void styleDrawsItsMarkers_data();
    void styleDrawsItsMarkers();
    void continuousLineStartsAgainAfterPause();
    void originBlock();
    void batchMatchesPointByPoint();
    void badStyleOrIndexDrawsNothing();
};

void TestMarkerPainter::styleDrawsItsMarkers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("kind");   // RecordingSurface::Kind of each marker
    QTest::addColumn<int>("shape");  // MarkerShape, for Kind::Marker
    QTest::addColumn<double>("halfSize");
    QTest::addColumn<QList<int>>("points");  // indexes drawn, of a run of 35 points

    QList<int> every;
    for (int i = 1; i <= 35; ++i) every << i;
    const QList<int> tenth{10, 20, 30};
    const int marker = int(Kind::Marker);
    QTest::newRow("0 croix rapprochées") << 0 << marker << int(MarkerShape::Cross) << 20.0 << every;
    QTest::newRow("1 points rapprochés") << 1 << marker << int(MarkerShape::Dot) << 0.0 << every;
    QTest::newRow("3 carrés rapprochés")
        << 3 << marker << int(MarkerShape::Square) << 20.0 << every;
    QTest::newRow("4 croix espacées") << 4 << marker << int(MarkerShape::Cross) << 30.0 << tenth;
    QTest::newRow("5 carrés espacés") << 5 << marker << int(MarkerShape::Square) << 60.0 << tenth;
    QTest::newRow("6 grandes croix") << 6 << marker << int(MarkerShape::Cross) << 100.0 << every;
    QTest::newRow("7 pavés espacés") << 7 << int(Kind::FilledBox) << 0 << 120.0 << tenth;
}

void TestMarkerPainter::styleDrawsItsMarkers()
{
    QFETCH(int, style);
    QFETCH(int, kind);
    QFETCH(int, shape);
    QFETCH(double, halfSize);
    QFETCH(QList<int>, points);

    Session s = lineOfPoints(35, style);
    RecordingSurface surface;
    // In two batches, as two ticks of a run would draw them.
    MarkerPainter painter;
    painter.plot(s, surface, 1, 17);
    painter.plot(s, surface, 18, 35);

    QList<int> drawn;
    for (const auto& p : surface.primitives()) {
        if (int(p.kind) != kind) continue;
        QCOMPARE(p.colour, s.colours.trajectory);
        if (p.kind == Kind::Marker) {
            QCOMPARE(int(p.shape), shape);
            QCOMPARE(p.radius, halfSize);
            const QPointF c = p.points.first();
            drawn << int(std::lround((c.x() - 1000) / 10));
            QCOMPARE(c.y(), 4000.0);
        } else {
            const QRectF r = QRectF(p.points[0], p.points[1]).normalized();
            QCOMPARE(r.width(), 2 * halfSize);
            drawn << int(std::lround((r.center().x() - 1000) / 10));
        }
    }
    QCOMPARE(drawn, points);
    if (style == 7) {
        // Each block has a black outline of the same size.
        QCOMPARE(surface.count(Kind::Box), qsizetype(points.size()));
        QCOMPARE(surface.last(Kind::Box)->colour, ColourNumber(0));
    } else {
        QCOMPARE(surface.count(Kind::Line) + surface.count(Kind::Box) +
                     surface.count(Kind::FilledBox),
                 0);
    }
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
    painter.plot(s, surface, 5, 5);
    s.run.newSegment = true;  // Stopper, then Relancer
    painter.plot(s, surface, 6, 8);

    QList<QString> seen;
    for (const auto& p : surface.primitives()) {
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
    QVERIFY(!painter.plot(s, surface, 1, 8));
}

void TestMarkerPainter::originBlock()
{
    Session s = lineOfPoints(10, 7);
    s.colours.trajectory = 255;
    RecordingSurface surface;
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
            a.trajectory.y[std::size_t(i)] += (i % 7) * 30 * a.frame.metresPerUnit;
            b.trajectory.y[std::size_t(i)] = a.trajectory.y[std::size_t(i)];
        }
        a.run.newSegment = b.run.newSegment = true;
        ImageSurface batch(QSize(600, 400)), single(QSize(600, 400));
        for (ImageSurface* s : {&batch, &single}) s->setCoordinates(QRectF(0, 0, 12000, 8010));
        MarkerPainter painter;
        painter.plot(a, batch, 1, 60);
        for (int i = 1; i <= 60; ++i)
            if (painter.plot(b, single, i, i)) b.run.newSegment = false;
        QVERIFY2(batch.image() == single.image(),
                 qPrintable(QStringLiteral("style %1").arg(style)));
    }
}

void TestMarkerPainter::badStyleOrIndexDrawsNothing()
{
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
