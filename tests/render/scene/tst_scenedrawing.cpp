/*
 * Checks drawScene against the primitives recorded by RecordingSurface. It checks the order of the
 * drawing steps, found by searching for texts one after another, along with the ends of the axes
 * and of the force shaft. It also checks how many stored points are replayed. The number of
 * markers follows pointCount, the array capacity and params.maxPoints; replayedPointCount must
 * give the same number, and drawing must leave the store unchanged.
 */
#include "render/RecordingSurface.h"
#include "render/scene/SceneDrawing.h"
#include "shell/Session.h"

#include <QtTest>

using namespace vortilo;
using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

namespace {

// Origin at canvas (3000, 5000) with its axes, one force of 1 N to the right
// from (4000, 3000), V0 and `points` stored points 10 units apart.
Session smallScene(int points)
{
    Session s;
    const double u = s.frame.metresPerUnit;
    s.frame.originX = 3000 * u;
    s.frame.originY = 5000 * u;
    s.frame.axesDrawn = true;
    s.colours.axes = rgbColour(128, 0, 0);
    s.forceList.count = 1;
    s.forceList.at(1).name = QStringLiteral("F1");
    s.forceList.at(1).fx = 1;
    // The force's point is stored multiplied by scales.force and is read back as canvas point
    // (4000, 3000).
    s.forceList.at(1).pointX = 4000 * s.scales.force;
    s.forceList.at(1).pointY = 3000 * s.scales.force;
    s.forceList.at(1).colour = static_cast<float>(rgbColour(1, 2, 3));
    s.initialVelocity.vx = 2;
    s.initialVelocity.vy = 1;
    s.trajectory.resize(points);
    for (int i = 1; i <= points; ++i) {
        // Point i sits 10 units right of the origin, so three points give markers at x = 3010,
        // 3020 and 3030.
        s.trajectory.x[std::size_t(i)] = s.frame.originX + 10 * i * u;
        s.trajectory.y[std::size_t(i)] = s.frame.originY;
    }
    s.trajectory.pointCount = points;
    return s;
}

qsizetype findText(const RecordingSurface& s, const QString& text, qsizetype from)
{
    const auto& p = s.primitives();
    // Returns the index of the first matching text at or after from, or -1 if there is none;
    // passing the last index found makes successive searches check the order.
    for (qsizetype i = from; i < p.size(); ++i)
        if (p[i].kind == Kind::Text && p[i].text == text) return i;
    return -1;
}

QList<Primitive> linesIn(const RecordingSurface& s, ColourNumber colour)
{
    QList<Primitive> out;
    for (const Primitive& p : s.primitives())
        if (p.kind == Kind::Line && p.colour == colour) out.append(p);
    return out;
}

}  // namespace

class TestSceneDrawing : public QObject {
    Q_OBJECT

private slots:
    void smallSceneInRedrawOrder();
    void storedPointsAllowed_data();
    void storedPointsAllowed();
};

void TestSceneDrawing::smallSceneInRedrawOrder()
{
    const Session s = smallScene(3);
    RecordingSurface rec;
    drawScene(s, rec);

    // Origin cross, axes, force, the points, V0, then the origin marker.
    qsizetype at = 0;
    // Each search starts at the last hit, so the texts must come in this order; the y label is
    // drawn with a leading space.
    for (const QString t : {"0", "x", " y", "F1"}) {
        at = findText(rec, t, at);
        QVERIFY2(at >= 0, qPrintable(t));
    }
    const auto& p = rec.primitives();
    QList<QPointF> markers;
    for (qsizetype i = at; i < p.size(); ++i)
        if (p[i].kind == Kind::Marker) {
            QCOMPARE(p[i].colour, s.colours.trajectory);
            markers << p[i].points.first();
            // at moves to the last marker, so V0 must be drawn after all the points.
            at = i;
        }
    QCOMPARE(markers, (QList<QPointF>{{3010, 5000}, {3020, 5000}, {3030, 5000}}));
    at = findText(rec, QStringLiteral("V0"), at);
    QVERIFY(at > 0);
    // A second "0" after V0 shows that the origin marker is drawn last.
    QVERIFY(findText(rec, QStringLiteral("0"), at) > at);
    QCOMPARE(rec.count(Kind::Box), 0);  // the area's frame belongs to the shell's steps

    // The axes from O to the right and top borders of the area, thin heads.
    const QList<Primitive> axes = linesIn(rec, rgbColour(128, 0, 0));
    // Two shafts plus two heads of two lines each.
    QCOMPARE(axes.size(), 2 + 4);
    QCOMPARE(axes[0].points, (QList<QPointF>{{3000, 5000}, {11700, 5000}}));
    // The x axis stops at the area's right border, 11700, and the y axis at its top border, 900.
    QCOMPARE(axes[1].points, (QList<QPointF>{{3000, 5000}, {3000, 900}}));
    // The force's shaft: 1 N at 390 units per newton, then its head.
    const QList<Primitive> force = linesIn(rec, rgbColour(1, 2, 3));
    QCOMPARE(force.size(), 3);
    // 1 N at 390 units per newton puts the shaft's end at 4000 + 390.
    QCOMPARE(force[0].points, (QList<QPointF>{{4000, 3000}, {4390, 3000}}));
}

void TestSceneDrawing::storedPointsAllowed_data()
{
    QTest::addColumn<int>("stored");  // pointCount
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("maxPoints");
    QTest::addColumn<int>("markers");
    QTest::addColumn<bool>("velocity");  // the steps after the points run
    QTest::newRow("all") << 3 << 3 << 8000.0 << 3 << true;
    QTest::newRow("cut to maxPoints") << 3 << 3 << 2.0 << 2 << true;
    // A pointCount of 9 over arrays of 3 draws only the 3 stored points.
    QTest::newRow("count beyond the arrays") << 9 << 3 << 8000.0 << 3 << true;
    QTest::newRow("none stored") << 0 << 3 << 8000.0 << 0 << true;
    // A maxPoints of 0 draws no points and also skips V0 and the steps after it.
    QTest::newRow("none allowed") << 3 << 3 << 0.0 << 0 << false;
}

void TestSceneDrawing::storedPointsAllowed()
{
    QFETCH(int, stored);
    QFETCH(int, capacity);
    QFETCH(double, maxPoints);
    QFETCH(int, markers);
    QFETCH(bool, velocity);
    Session s = smallScene(capacity);
    s.trajectory.pointCount = stored;
    s.params.maxPoints = maxPoints;
    RecordingSurface rec;
    drawScene(s, rec);
    QCOMPARE(int(rec.count(Kind::Marker)), markers);
    QCOMPARE(findText(rec, QStringLiteral("V0"), 0) >= 0, velocity);
    QCOMPARE(replayedPointCount(s), markers);
    QCOMPARE(s.trajectory.pointCount, stored);  // drawing leaves the store alone
}

QTEST_MAIN(TestSceneDrawing)
#include "tst_scenedrawing.moc"
