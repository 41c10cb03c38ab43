/*
 * Tests how graph axes get their scale and which values are plotted. timeAxis takes a point count
 * and a time step, valueAxis takes the largest magnitude to show, and each returns an empty
 * optional when there is no positive finite extent. An axis has a valuePerUnit, its reciprocal
 * unitsPerValue, and, for values, a step. largestMagnitude and graphValue read a Session's
 * trajectory relative to its frame origin, with y counted upward, and their results feed
 * valueAxis.
 */
#include "analysis/GraphAxes.h"
#include "shell/DisplayFormats.h"
#include "shell/NumberFormat.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace vortilo;

namespace {
// These values are inputs that must give no axis at all.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}  // namespace

class TestGraphAxes : public QObject {
    Q_OBJECT

private slots:
    void timeAxis_data();
    void timeAxis();
    void valueAxis_data();
    void valueAxis();
    void noAxisWithoutAPositiveFiniteValue_data();
    void noAxisWithoutAPositiveFiniteValue();
    void largestMagnitudeOfEachQuantity();
    void notFiniteValueMakesMagnitudeInfinite();
};

void TestGraphAxes::timeAxis_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("secondsPerUnit");
    QTest::addColumn<QString>("label");  // Etiquette1, shortFormat, point locale
    // Each row's duration is points times dt, and the expected unit keeps the curve within 11
    // units; for example 1000 × 0.01 s is 10 s, which at 1 s a unit ends at 10.
    QTest::newRow("1000 x 0.01 s: 1 s a unit") << 1000 << 0.01 << 1.0 << "1.0E0";
    QTest::newRow("300 x 0.01 s: 0.5 s a unit") << 300 << 0.01 << 0.5 << "5.0E-1";
    QTest::newRow("150 x 0.01 s: 0.2 s a unit") << 150 << 0.01 << 0.2 << "2.0E-1";
    QTest::newRow("8 x 0.01 s: 0.01 s a unit") << 8 << 0.01 << 0.01 << "1.0E-2";
    QTest::newRow("5000 x 0.01 s: 5 s a unit") << 5000 << 0.01 << 5.0 << "5.0E0";
    QTest::newRow("1e6 x 0.001 s: 100 s a unit") << 1000000 << 0.001 << 100.0 << "1.0E2";
    // 10.9 s keeps 10 as its integer part: the axis covers 10 s, the end
    // of the curve lands before the window's edge at 12.
    QTest::newRow("1090 x 0.01 s") << 1090 << 0.01 << 1.0 << "1.0E0";
    // 2.5 s is tested by value, not by its integer part 2: the axis covers
    // 5 s, so the whole curve is on it.
    QTest::newRow("250 x 0.01 s") << 250 << 0.01 << 0.5 << "5.0E-1";
}

void TestGraphAxes::timeAxis()
{
    QFETCH(int, points);
    QFETCH(double, dt);
    QFETCH(double, secondsPerUnit);
    QFETCH(QString, label);
    const auto axis = vortilo::timeAxis(points, dt);
    QVERIFY(axis);
    // Both directions of the scale are checked, so valuePerUnit and unitsPerValue must stay exact
    // reciprocals.
    VERIFY_NEAR_RELATIVE(axis->valuePerUnit(), secondsPerUnit, 1e-12);
    VERIFY_NEAR_RELATIVE(axis->unitsPerValue() * secondsPerUnit, 1.0, 1e-12);
    // The label is the axis unit in the default short format with a decimal point, because the
    // last argument is false.
    QCOMPARE(formatNumber(axis->valuePerUnit(), DisplayFormats{}.shortFormat, false), label);
    // The last point is on the axis, inside the window (x up to 12).
    const double end = points * dt * axis->unitsPerValue();
    // For example, 1090 × 0.01 s is 10.9 s, which at 1 s a unit ends at 10.9, still inside the
    // 11-unit limit.
    QVERIFY2(end <= 11.0, qPrintable(QString::number(end)));
}

void TestGraphAxes::valueAxis_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("valuePerUnit");
    QTest::addColumn<int>("step");
    // The expected valuePerUnit is 2, 5 or 10 times a power of ten, and step is that leading
    // factor; for example 3.7 at 0.5 a unit tops out at 7.4.
    QTest::newRow("x up to 3.7 m: 0.5 m a unit") << 3.7 << 0.5 << 5;
    QTest::newRow("1: 0.2 a unit") << 1.0 << 0.2 << 2;
    QTest::newRow("2: 0.2 a unit") << 2.0 << 0.2 << 2;
    QTest::newRow("5: 0.5 a unit") << 5.0 << 0.5 << 5;
    QTest::newRow("10: 1 a unit") << 10.0 << 1.0 << 10;
    QTest::newRow("0.037: 0.005 a unit") << 0.037 << 0.005 << 5;
    QTest::newRow("370: 50 a unit") << 370.0 << 50.0 << 5;
    QTest::newRow("8.2e-7: 1e-7 a unit") << 8.2e-7 << 1e-7 << 10;
    QTest::newRow("3e-300: 5e-301 a unit") << 3e-300 << 5e-301 << 5;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 2e307 << 2;
}

void TestGraphAxes::valueAxis()
{
    QFETCH(double, largest);
    QFETCH(double, valuePerUnit);
    QFETCH(int, step);
    const auto axis = vortilo::valueAxis(largest);
    QVERIFY(axis);
    QCOMPARE(axis->step, step);
    VERIFY_NEAR_RELATIVE(axis->valuePerUnit(), valuePerUnit, 1e-9);
    // The largest value lands between 2 and 10 units: inside the axis.
    const double top = largest * axis->unitsPerValue();
    // The lower bound is 1.99 rather than 2 to allow for rounding; for example 2.0 at 0.2 a unit
    // gives exactly 10, the upper edge.
    QVERIFY2(top > 1.99 && top <= 10.0 + 1e-9, qPrintable(QString::number(top)));
}

void TestGraphAxes::noAxisWithoutAPositiveFiniteValue_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("largest");
    // Every row must fail both axes: the time axis through points × dt and the value axis through
    // largest. The last two rows put the duration outside the range of a float.
    QTest::newRow("no point, zero quantity") << 0 << 0.01 << 0.0;
    QTest::newRow("dt 0, negative") << 100 << 0.0 << -1.0;
    QTest::newRow("negative dt, NaN") << 100 << -0.01 << notANumber;
    QTest::newRow("dt NaN, infinite") << 100 << notANumber << inf;
    QTest::newRow("T beyond single precision") << 100 << 1e40 << -inf;
    QTest::newRow("T below single precision") << 1 << 1e-50 << 0.0;
}

void TestGraphAxes::noAxisWithoutAPositiveFiniteValue()
{
    QFETCH(int, points);
    QFETCH(double, dt);
    QFETCH(double, largest);
    QVERIFY(!vortilo::timeAxis(points, dt));
    QVERIFY(!vortilo::valueAxis(largest));
}

void TestGraphAxes::largestMagnitudeOfEachQuantity()
{
    // Points are stored in canvas metres, and the quantities are measured from the origin (2, 3)
    // with y pointing up.
    Session s;
    s.frame.originX = 2;
    s.frame.originY = 3;
    s.trajectory.resize(3);
    s.trajectory.pointCount = 3;
    // x from the origin: 0.5, -3.7, 1; y up: 1, 0.2, -0.4.
    const double xs[] = {2.5, -1.7, 3}, ys[] = {2, 2.8, 3.4};
    const double vxs[] = {1, 2, -0.5}, vys[] = {-6, 0, 0.1};
    for (int i = 1; i <= 3; ++i) {
        s.trajectory.x[i] = xs[i - 1];
        s.trajectory.y[i] = ys[i - 1];
        s.trajectory.vx[i] = vxs[i - 1];
        s.trajectory.vy[i] = vys[i - 1];
    }
    // The magnitude is the largest absolute value over points 1 to count: the x offsets 0.5, -3.7
    // and 1 give 3.7.
    VERIFY_NEAR(largestMagnitude(s, GraphQuantity::X, 3), 3.7, 1e-12);
    VERIFY_NEAR(largestMagnitude(s, GraphQuantity::Y, 3), 1.0, 1e-12);
    QCOMPARE(largestMagnitude(s, GraphQuantity::Vx, 3), 2.0);
    QCOMPARE(largestMagnitude(s, GraphQuantity::Vy, 3), 6.0);
    // Only the points asked for, never beyond the store.
    QCOMPARE(largestMagnitude(s, GraphQuantity::Vy, 0), 0.0);
    QCOMPARE(largestMagnitude(s, GraphQuantity::Vx, 1000), 2.0);
    // The y value of point 3 is the origin 3 minus the stored 3.4, so it is -0.4.
    VERIFY_NEAR(graphValue(s, GraphQuantity::Y, 3), -0.4, 1e-12);
}

void TestGraphAxes::notFiniteValueMakesMagnitudeInfinite()
{
    Session s;
    s.trajectory.resize(3);
    s.trajectory.pointCount = 3;
    // A NaN at point 2 makes the magnitude infinite even though a finite 5 follows, and valueAxis
    // then refuses to build an axis.
    s.trajectory.vx[2] = notANumber;
    s.trajectory.vx[3] = 5;
    QCOMPARE(largestMagnitude(s, GraphQuantity::Vx, 3), inf);
    QVERIFY(!vortilo::valueAxis(largestMagnitude(s, GraphQuantity::Vx, 3)));
}

QTEST_APPLESS_MAIN(TestGraphAxes)
#include "tst_graphaxes.moc"
