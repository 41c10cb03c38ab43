/*
 * Tests the pure helpers behind the drawing tools and the values table. nearestTrajectoryPoint
 * maps canvas coordinates to a point index through a metres-per-unit scale. fittedToolScale
 * doubles or halves a vector scale to fit the largest value, and largestComponent finds that
 * value. The capacity-bound lists throw AppError on the entry after they are full.
 * valuesTableRowCount and valuesTableGeometry size the table from the row count and the window.
 */
#include "analysis/ToolResults.h"
#include "analysis/ValuesTableLayout.h"
#include "shell/AppError.h"
#include "simulation/TrajectoryStore.h"

#include <QtTest>

using namespace vortilo;

namespace {

// Points 1..n on a horizontal line, one canvas unit apart at 1/390 m per unit.
TrajectoryStore line(int n)
{
    // At a scale of 1/390 m per unit, point i sits at canvas x = 1000 + i and y = 2000, so canvas
    // coordinates map straight to indices.
    TrajectoryStore t;
    t.resize(n);
    t.pointCount = n;
    for (int i = 1; i <= n; ++i) {
        t.x[std::size_t(i)] = (1000 + i) / 390.0;
        t.y[std::size_t(i)] = 2000 / 390.0;
    }
    return t;
}

}  // namespace

class TestToolResults : public QObject {
    Q_OBJECT

private slots:
    void nearestPoint_data();
    void nearestPoint();
    void nearestPointLaterWinsATie();
    void fittedScale_data();
    void fittedScale();
    void largestComponentStartsFromPointZero();
    void fullListsRefuseTheNextEntry();
    void valuesTableRows_data();
    void valuesTableRows();
    void valuesTableGeometry();
};

void TestToolResults::nearestPoint_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("nearest");

    // The point (1070, 1500) shares its x with point 70, so point 70 is nearest; an x past the
    // last point gives 100; no points or a zero scale give 0.
    QTest::newRow("on a point") << 100 << 1 / 390.0 << QPointF(1040, 2000) << 40;
    QTest::newRow("above a point") << 100 << 1 / 390.0 << QPointF(1070, 1500) << 70;
    QTest::newRow("past the end") << 100 << 1 / 390.0 << QPointF(9000, 2000) << 100;
    QTest::newRow("no point") << 0 << 1 / 390.0 << QPointF(1040, 2000) << 0;
    QTest::newRow("no scale") << 100 << 0.0 << QPointF(1040, 2000) << 0;
}

void TestToolResults::nearestPoint()
{
    QFETCH(int, points);
    QFETCH(double, scale);
    QFETCH(QPointF, at);
    QFETCH(int, nearest);
    const TrajectoryStore t = line(points);
    QCOMPARE(nearestTrajectoryPoint(t, scale, at.x(), at.y()), nearest);
}

void TestToolResults::nearestPointLaterWinsATie()
{
    TrajectoryStore t = line(10);
    // Points 3 and 8 at the same place: the later one is chosen.
    t.x[8] = t.x[3];
    QCOMPARE(nearestTrajectoryPoint(t, 1 / 390.0, 1003, 2000), 8);
    // A count beyond the arrays (a damaged file) reads only what is stored.
    t.pointCount = 50;
    QCOMPARE(nearestTrajectoryPoint(t, 1 / 390.0, 1200, 2000), 10);
}

void TestToolResults::fittedScale_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("fitted");

    // The rows keep the vector between 1 and 5 cm: 30 m/s at 5 m/s a cm is 6 cm, and one doubling
    // brings it to 3 cm; 2 m/s is 0.4 cm, and two halvings bring it to 1.6 cm.
    const double cm5 = 5 / 390.0;  // 1 cm for 5 m/s
    QTest::newRow("inside 1..5 cm") << 20.0 << cm5 << cm5;
    QTest::newRow("doubled once") << 30.0 << cm5 << 2 * cm5;
    QTest::newRow("doubled twice") << 60.0 << cm5 << 4 * cm5;
    QTest::newRow("halved") << 2.0 << cm5 << cm5 / 4;
    // A run at rest or without acceleration keeps its scale.
    QTest::newRow("zero") << 0.0 << cm5 << cm5;
    // A zero scale stays zero whatever the largest value is.
    QTest::newRow("no scale") << 20.0 << 0.0 << 0.0;
}

void TestToolResults::fittedScale()
{
    QFETCH(double, largest);
    QFETCH(double, scale);
    QFETCH(double, fitted);
    QCOMPARE(fittedToolScale(largest, scale), fitted);
}

void TestToolResults::largestComponentStartsFromPointZero()
{
    TrajectoryStore t = line(3);
    // largestComponent takes the largest absolute value of either component, so vy = -12 gives 12.
    // Setting vx[0] later shows that index 0 is read too.
    t.vy[2] = -12;
    t.ax[3] = 4;
    QCOMPARE(largestComponent(t, ToolQuantity::Velocity), 12.0);
    QCOMPARE(largestComponent(t, ToolQuantity::Acceleration), 4.0);
    t.vx[0] = 30;
    QCOMPARE(largestComponent(t, ToolQuantity::Velocity), 30.0);
}

void TestToolResults::fullListsRefuseTheNextEntry()
{
    ToolLists lists;
    // This records exactly kPointCapacity entries. The refused 99 is not stored, so the list keeps
    // its 51 entries and ends with 50.
    for (int i = 0; i < ToolLists::kPointCapacity; ++i) recordToolPoint(lists.velocityPoints, i);
    QVERIFY_THROWS_EXCEPTION(AppError, recordToolPoint(lists.velocityPoints, 99));
    QCOMPARE(int(lists.velocityPoints.size()), 51);
    QCOMPARE(lists.velocityPoints.back(), 50);
    try {
        // The loop asks for one mark more than kMarkCapacity, and only that last mark may throw
        // IndexOutOfRange.
        for (int i = 0; i <= ToolLists::kMarkCapacity; ++i)
            recordDistanceMark(lists.distanceMarks, {float(i), 1});
        QFAIL("a twelfth mark was kept");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::IndexOutOfRange);
    }
    QCOMPARE(int(lists.distanceMarks.size()), 11);
    clearToolLists(lists);
    QVERIFY(lists.velocityPoints.empty() && lists.distanceMarks.empty());
}

void TestToolResults::valuesTableRows_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("rows");

    // Even zero points give one row. With style 0 every point gets a row, so 1000 points give 1001
    // rows, and the other styles give fewer rows.
    QTest::newRow("none") << 0 << 0 << 1;
    QTest::newRow("every point") << 1000 << 0 << 1001;
    QTest::newRow("style 4") << 1000 << 4 << 101;
    QTest::newRow("style 5, not a multiple") << 1009 << 5 << 101;
    QTest::newRow("style 7, fewer than ten") << 9 << 7 << 1;
    QTest::newRow("style 6") << 15 << 6 << 16;
}

void TestToolResults::valuesTableRows()
{
    QFETCH(int, points);
    QFETCH(int, style);
    QFETCH(int, rows);
    QCOMPARE(valuesTableRowCount(points, style), rows);
}

void TestToolResults::valuesTableGeometry()
{
    // Few rows in a window of the reference height: no scroll bar at all.
    ValuesTableGeometry g = vortilo::valuesTableGeometry(5, 12000, 8700, true);
    QCOMPARE(g.width, 5160 * 7 / 5.0);
    QCOMPARE(g.height, 2850.0);
    QVERIFY(!g.verticalBar && !g.horizontalBar);
    QCOMPARE(g.visibleRows, 5);
    // 1001 rows: the vertical bar, 11 rows in view, room for the bar.
    g = vortilo::valuesTableGeometry(1001, 12000, 8700, false);
    QVERIFY(g.verticalBar);
    QCOMPARE(g.visibleRows, 11);
    QCOMPARE(g.width, 5160 * 7 / 5.0 * 41 / 40);
    // A smaller window, first display: a horizontal bar and a taller table.
    g = vortilo::valuesTableGeometry(1001, 12000, 4350, true);
    QVERIFY(g.horizontalBar);
    QCOMPARE(g.height, 1425.0 * (1 + 1.0 / 11));
    // A large window narrows the table.
    g = vortilo::valuesTableGeometry(5, 16000, 12000, false);
    QCOMPARE(g.width, 5160 * 7 / 5.0 * 5.5 / 7);
}

QTEST_GUILESS_MAIN(TestToolResults)
#include "tst_toolresults.moc"
