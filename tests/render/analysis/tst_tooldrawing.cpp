/*
 * Checks the analysis tool drawings on a RecordingSurface: the angle arc, dotted segments, energy
 * bars and the tool results drawn from a session. Each test draws with fixed inputs and reads back
 * the recorded primitives, picking them out by kind with ofKind and checking colours, points and
 * arc angles. threePoints builds a small trajectory whose velocities and accelerations
 * drawToolResults turns into vectors, and the test expects them in the order the tool lists hold
 * them, followed by the distance mark.
 */
#include "render/RecordingSurface.h"
#include "render/analysis/EnergyBars.h"
#include "render/analysis/ToolDrawing.h"
#include "render/scene/VectorDrawing.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QtTest>

using namespace vortilo;
using Kind = RecordingSurface::Kind;

namespace {

constexpr ColourNumber kInk = 255;

QList<RecordingSurface::Primitive> ofKind(const RecordingSurface& r, Kind kind)
{
    QList<RecordingSurface::Primitive> found;
    for (const auto& p : r.primitives())
        if (p.kind == kind) found.push_back(p);
    return found;
}

// Three points of a throw under g, 1 m per 390 units, origin at (2000, 6000).
Session threePoints()
{
    Session s;
    // The origin is stored in metres so that, at 390 units per metre, it lands at (2000, 6000)
    // units.
    s.frame.originX = 2000 / 390.0;
    s.frame.originY = 6000 / 390.0;
    s.forces.gravityY = -9.81;
    TrajectoryStore& t = s.trajectory;
    t.resize(3);
    t.pointCount = 3;
    // Only indices 1 to 3 are filled: point i lies i metres from the origin in x and -i in y, with
    // vy of 1, 0 and -1 m/s.
    for (int i = 1; i <= 3; ++i) {
        t.x[i] = s.frame.originX + i;
        t.y[i] = s.frame.originY - i;
        t.vx[i] = 5;
        t.vy[i] = 2 - i;
        t.ay[i] = -9.81;
    }
    return s;
}

}  // namespace

class TestToolDrawing : public QObject {
    Q_OBJECT

private slots:
    void angleArc_data();
    void angleArc();
    void dottedSegmentHasTwentyOneDots();
    void energyBarsStackOrStandBeside_data();
    void energyBarsStackOrStandBeside();
    void toolResultsInTheirListsOrder();
};

void TestToolDrawing::angleArc_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");

    const double d = kDrawingPi / 180;
    QTest::newRow("up") << 90.0 << 0.0 << 90 * d;
    QTest::newRow("left") << 180.0 << 0.0 << 180 * d;
    QTest::newRow("down: 270 round to 0") << -90.0 << 270 * d << 0.0;
}

void TestToolDrawing::angleArc()
{
    QFETCH(double, degrees);
    QFETCH(double, start);
    QFETCH(double, end);
    RecordingSurface r;
    // The arc is recorded as a circle of radius 500 around the vertex, limited to startAngle and
    // endAngle in radians.
    drawAngleArc(r, QPointF(5000, 4000), degrees, kInk);
    const auto* arc = r.last(Kind::Circle);
    QVERIFY(arc);
    QCOMPARE(arc->radius, 500.0);
    VERIFY_NEAR(arc->startAngle, start, 1e-12);
    VERIFY_NEAR(arc->endAngle, end, 1e-12);
    // A flat angle would be a full circle: nothing is drawn.
    r.reset();
    drawAngleArc(r, QPointF(5000, 4000), 0, kInk);
    QCOMPARE(r.primitives().size(), 0);
}

void TestToolDrawing::dottedSegmentHasTwentyOneDots()
{
    RecordingSurface r;
    // A 2000-unit segment cut into 20 steps gives dots 100 apart, both ends included.
    drawDottedSegment(r, QPointF(1000, 1000), QPointF(1000, 3000), kInk);
    const auto dots = ofKind(r, Kind::Point);
    QCOMPARE(dots.size(), 21);
    QCOMPARE(dots.front().points.front(), QPointF(1000, 1000));
    QCOMPARE(dots[1].points.front(), QPointF(1000, 1100));
    QCOMPARE(dots.back().points.front(), QPointF(1000, 3000));
    r.reset();
    drawDottedSegment(r, QPointF(1000, 1000), QPointF(1000, 1000), kInk);
    QCOMPARE(r.primitives().size(), 0);
}

void TestToolDrawing::energyBarsStackOrStandBeside_data()
{
    QTest::addColumn<double>("ep");
    QTest::addColumn<QPointF>("corner1");
    QTest::addColumn<QPointF>("corner2");

    // u = 100 units per joule, Ec = 2 J, base (1000, 5000).
    QTest::newRow("Ep > 0 stacked") << 3.0 << QPointF(990, 4790) << QPointF(1010, 4490);
    // A negative Ep stands beside at x 1020 to 1040, reaching 150 units (1.5 J) down from the Ec
    // top at 4790; zero Ep gives a flat box at that level.
    QTest::newRow("Ep < 0 beside") << -1.5 << QPointF(1020, 4940) << QPointF(1040, 4790);
    QTest::newRow("Ep = 0 beside, flat") << 0.0 << QPointF(1020, 4790) << QPointF(1040, 4790);
}

void TestToolDrawing::energyBarsStackOrStandBeside()
{
    QFETCH(double, ep);
    QFETCH(QPointF, corner1);
    QFETCH(QPointF, corner2);
    RecordingSurface r;
    PointEnergies e;
    e.kinetic = 2;
    e.potential = ep;
    // Only two filled boxes come out, so the third colour, 33, is never used for a box here.
    drawEnergyBars(r, QPointF(1000, 5000), e, 100, {11, 22, 33});
    const auto boxes = ofKind(r, Kind::FilledBox);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].colour, 11);
    // The Ec bar is 20 wide around the base x, begins 10 above the base and rises 200 units for 2
    // J.
    QCOMPARE(boxes[0].points, (QList<QPointF>{QPointF(990, 4990), QPointF(1010, 4790)}));
    QCOMPARE(boxes[1].colour, 22);
    QCOMPARE(boxes[1].points, (QList<QPointF>{corner1, corner2}));
}

void TestToolDrawing::toolResultsInTheirListsOrder()
{
    Session s = threePoints();
    s.measure.tools.velocityPoints = {2, 7};  // 7: from a longer trajectory
    s.measure.tools.accelerationPoints = {3};
    s.measure.tools.distanceMarks = {{3000, 2000}};
    RecordingSurface r(QSize(1200, 801));
    // Ten world units per pixel in both directions.
    r.setCoordinates(QRectF(0, 0, 12000, 8010));
    drawToolResults(s, r);

    const auto lines = ofKind(r, Kind::Line);
    // Velocity of point 2 first: from the point, tip at v / scale.
    const QPointF p2((s.frame.originX + 2) * 390, (s.frame.originY - 2) * 390);
    QCOMPARE(lines.front().colour, s.colours.velocity);
    VERIFY_NEAR(lines.front().points[0], p2, 1e-6);
    VERIFY_NEAR(lines.front().points[1], p2 + QPointF(5, 0) / s.scales.velocity, 1e-6);
    // Then the acceleration of point 3, straight down, in the field colour.
    const auto down = std::find_if(lines.begin(), lines.end(),
                                   [&](const auto& l) { return l.colour == s.colours.field; });
    QVERIFY(down != lines.end());
    VERIFY_NEAR(down->points[1].x(), down->points[0].x(), 1e-6);
    // A positive y difference counts as downward here, since y grows from the top of this window
    // to its bottom.
    VERIFY_NEAR(down->points[1].y() - down->points[0].y(), 9.81 / s.scales.gravity, 1e-6);
    // Last, the mark: two strokes of half-size 150 in the tool colour.
    QCOMPARE(lines.back().colour, s.colours.tool);
    QCOMPARE(lines.back().points, (QList<QPointF>{QPointF(3000, 1850), QPointF(3000, 2150)}));
    // Point 7 is not there any more: one shaft and its two head strokes per vector.
    QCOMPARE(int(lines.size()), 3 + 3 + 2);
}

QTEST_MAIN(TestToolDrawing)
#include "tst_tooldrawing.moc"
