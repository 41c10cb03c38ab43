/*
 * Tests the frame helpers that relate the work area to the canvas. They clamp points inside the
 * area, build a zoom box from a mouse press and release, apply and undo a zoom, place the origin,
 * shift a stored trajectory and filter keys typed for the scale. WorldFrame carries the area and
 * canvas limits, the zoom flag and factor, the metres per unit and the origin. zoomBox yields
 * corners that applyZoom copies into the frame, and applyNormalSize puts the default limits back.
 */
#include "frame/FrameMath.h"
#include "simulation/TrajectoryStore.h"

#include <QtTest>
#include <limits>

using namespace vortilo;

class TestFrameMath : public QObject {
    Q_OBJECT

private slots:
    void clampToArea_data();
    void clampToArea();
    void zoomBox_data();
    void zoomBox();
    void zoomAndNormalSize();
    void originPlacedOnce();
    void shiftStaysInsideTheArrays();
    void scaleKeys();
};

void TestFrameMath::clampToArea_data()
{
    QTest::addColumn<QPointF>("in");
    QTest::addColumn<QPointF>("out");
    // The number of coordinates that clampToArea changed, from 0 to 2.
    QTest::addColumn<int>("moved");

    // Default area 1000..11700 x 900..7200, so points are kept in
    // 1050..11650 x 950..7150.
    QTest::newRow("inside") << QPointF(3000, 4000) << QPointF(3000, 4000) << 0;
    QTest::newRow("on the inner limits") << QPointF(1050, 7150) << QPointF(1050, 7150) << 0;
    // Each point closer than 50 units to a border is pushed onto the inner limit on that axis
    // only, so the count is 1.
    QTest::newRow("near left border") << QPointF(1020, 4000) << QPointF(1050, 4000) << 1;
    QTest::newRow("near right border") << QPointF(11690, 4000) << QPointF(11650, 4000) << 1;
    QTest::newRow("near top border") << QPointF(3000, 920) << QPointF(3000, 950) << 1;
    QTest::newRow("near bottom border") << QPointF(3000, 7199) << QPointF(3000, 7150) << 1;
    QTest::newRow("top-left corner") << QPointF(1000, 900) << QPointF(1050, 950) << 2;
    QTest::newRow("outside bottom-right") << QPointF(11990, 8000) << QPointF(11650, 7150) << 2;
    QTest::newRow("canvas corner") << QPointF(0, 0) << QPointF(1050, 950) << 2;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number") << QPointF(nan, 4000) << QPointF(1050, 4000) << 0;
}

void TestFrameMath::clampToArea()
{
    QFETCH(QPointF, in);
    QFETCH(QPointF, out);
    QFETCH(int, moved);
    WorldFrame frame;
    QPointF p = in;
    QCOMPARE(vortilo::clampToArea(frame, p), moved);
    QCOMPARE(p, out);
}

void TestFrameMath::zoomBox_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("canvas");

    const QRectF area(QPointF(2000, 1500), QPointF(6000, 4000));
    const QRectF canvas(QPointF(800, 300), QPointF(6800, 5200));
    QTest::newRow("documented example")
        << QPointF(2000, 1500) << QPointF(6000, 4000) << true << area << canvas;
    // Dragged towards the top-left, or along the other diagonal: same box.
    QTest::newRow("towards top-left")
        << QPointF(6000, 4000) << QPointF(2000, 1500) << true << area << canvas;
    QTest::newRow("other diagonal")
        << QPointF(6000, 1500) << QPointF(2000, 4000) << true << area << canvas;
    // A press on the area's inner top, y 950, gives a canvas top of 0 while the other canvas
    // limits match the first row.
    QTest::newRow("canvas top kept at 0") << QPointF(2000, 950) << QPointF(6000, 4000) << true
                                          << QRectF(QPointF(2000, 950), QPointF(6000, 4000))
                                          << QRectF(QPointF(800, 0), QPointF(6800, 5200));
    // A click without a drag, or a box only 50 units high, is invalid; the slot then returns
    // before fetching the rectangles.
    QTest::newRow("click without drag")
        << QPointF(3000, 3000) << QPointF(3000, 3000) << false << QRectF() << QRectF();
    QTest::newRow("flat box") << QPointF(3000, 3000) << QPointF(8000, 3050) << false << QRectF()
                              << QRectF();
}

void TestFrameMath::zoomBox()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(bool, valid);
    const ZoomBox box = vortilo::zoomBox(press, release);
    QCOMPARE(box.valid, valid);
    if (!valid) return;
    QFETCH(QRectF, area);
    QFETCH(QRectF, canvas);
    QCOMPARE(box.corners.area, area);
    QCOMPARE(box.corners.canvas, canvas);
}

void TestFrameMath::zoomAndNormalSize()
{
    WorldFrame f;
    // The corners come from the same box as the documented example, so the frame takes exactly
    // that area and canvas.
    applyZoom(f, vortilo::zoomBox(QPointF(2000, 1500), QPointF(6000, 4000)).corners);
    QCOMPARE(f.areaLeft, 2000.0);
    QCOMPARE(f.areaTop, 1500.0);
    QCOMPARE(f.areaRight, 6000.0);
    QCOMPARE(f.areaBottom, 4000.0);
    QCOMPARE(f.canvasLeft, 800.0);
    QCOMPARE(f.canvasTop, 300.0);
    QCOMPARE(f.canvasRight, 6800.0);
    QCOMPARE(f.canvasBottom, 5200.0);
    QVERIFY(f.zoomed);

    // The factor is set by hand so the test can show applyNormalSize resets it to 1.
    f.zoomFactor = 8;
    applyNormalSize(f);
    // Normal size restores the canvas 0..12000 by 0..8010 and the default area given for the clamp
    // table.
    QCOMPARE(QRectF(QPointF(f.canvasLeft, f.canvasTop), QPointF(f.canvasRight, f.canvasBottom)),
             QRectF(0, 0, 12000, 8010));
    QCOMPARE(QRectF(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom)),
             QRectF(QPointF(1000, 900), QPointF(11700, 7200)));
    QCOMPARE(f.zoomFactor, 1.0);
    QVERIFY(!f.zoomed);
}

void TestFrameMath::originPlacedOnce()
{
    WorldFrame f;
    // At 2/390 metres per unit, 3900 units are 20 m and 1950 units are 10 m.
    f.metresPerUnit = 2.0 / 390;
    QVERIFY(placeOrigin(f, QPointF(3900, 1950)));
    QCOMPARE(f.originX, 20.0);
    QCOMPARE(f.originY, 10.0);
    // Once an origin is placed, another call returns false and leaves it as it is.
    QVERIFY(!placeOrigin(f, QPointF(5000, 5000)));
    QCOMPARE(f.originX, 20.0);

    // An origin with one coordinate at 0 (from an old scene file) is not one.
    f.originY = 0;
    // At 2/390 metres per unit, 390 units give an origin coordinate of 2 m.
    QVERIFY(placeOrigin(f, QPointF(390, 390)));
    QCOMPARE(f.originY, 2.0);
}

void TestFrameMath::shiftStaysInsideTheArrays()
{
    TrajectoryStore t;
    t.resize(3);
    t.x = {0, 1, 2, 3};
    t.y = {0, -1, -2, -3};
    t.pointCount = 50;  // damaged count: more than the arrays hold
    // Index 0 is left as it is and indices 1 to 3 shift by +10 in x and +20 in y. The loop stops
    // at the end of the arrays despite a count of 50.
    shiftTrajectory(t, 10, 20);
    QCOMPARE(t.x, (std::vector<double>{0, 11, 12, 13}));
    QCOMPARE(t.y, (std::vector<double>{0, 19, 18, 17}));
}

void TestFrameMath::scaleKeys()
{
    // Digits, both signs, comma, point, both exponent letters and the caret are accepted, as are
    // the characters with codes 13 and 173.
    for (QChar c : QStringLiteral("0123456789+-,.Ee^"))
        QVERIFY2(isScaleKey(c), qPrintable(QString(c)));
    QVERIFY(isScaleKey(QChar(13)));
    QVERIFY(isScaleKey(QChar(173)));
    // Space, slash, letters other than E and e, and the asterisk are refused.
    for (QChar c : QStringLiteral(" /aZx*")) QVERIFY2(!isScaleKey(c), qPrintable(QString(c)));
    QVERIFY(!isScaleKey(QChar(8)));  // Backspace puts the stored value back
}

// Runs the slots without a GUI application, and the .moc include supplies the meta-object code for
// this file's class.
QTEST_GUILESS_MAIN(TestFrameMath)
#include "tst_framemath.moc"
