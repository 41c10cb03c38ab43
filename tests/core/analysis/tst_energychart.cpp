#include "analysis/EnergyChart.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace vortilo;

namespace {

struct Point {
    double height;  // m above the origin
    double speed;   // m/s, along x
};

// A mass of 1 kg in a field of 10 N/kg: Ep = 10·height, Ec = speed²/2.
Session fallScene(const std::vector<Point>& points)
{
    Session s;
    s.params.mass = 1;
    s.forces.gravityY = -10;
    s.frame.originX = 1;
    s.frame.originY = 5;
    s.trajectory.resize(int(points.size()));
    s.trajectory.pointCount = int(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        s.trajectory.x[i + 1] = 1;
        s.trajectory.y[i + 1] = 5 - points[i].height;
        s.trajectory.vx[i + 1] = points[i].speed;
    }
    return s;
}

}  // namespace

class TestEnergyChart : public QObject {
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void positiveEnergiesKeepTheZeroLineAtTheBottom();
    void mostlyNegativeEnergiesRaiseTheZeroLine();
    void offsetIsAddedEvenAtRest();
    void pointPositions();
};

void TestEnergyChart::step_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("step");
    QTest::newRow("N = 100") << 100 << 5;
    QTest::newRow("N = 400") << 400 << 20;
    QTest::newRow("N = 300 (15 stays)") << 300 << 15;
    QTest::newRow("N = 20") << 20 << 1;
    QTest::newRow("N = 19") << 19 << 1;
    QTest::newRow("N = 59") << 59 << 2;
    QTest::newRow("N = 60") << 60 << 5;
    QTest::newRow("N = 120") << 120 << 10;
    QTest::newRow("N = 299") << 299 << 10;
    QTest::newRow("N = 320") << 320 << 20;
    QTest::newRow("N = 1000000") << 1000000 << 20;
}

void TestEnergyChart::step()
{
    QFETCH(int, points);
    QFETCH(int, step);
    QCOMPARE(energyStep(points), step);
}

void TestEnergyChart::positiveEnergiesKeepTheZeroLineAtTheBottom()
{
    // A free fall from 1 m: Em stays 10 J.
    const Session s = fallScene({{1, 0}, {0.5, std::sqrt(10.0)}, {0, std::sqrt(20.0)}});
    const EnergyChartScale scale = energyChartScale(s);
    VERIFY_NEAR(scale.kineticMax, 10, 1e-9);
    VERIFY_NEAR(scale.potentialExtreme, 10, 1e-9);
    VERIFY_NEAR(scale.energyMax, 10, 1e-9);
    QCOMPARE(scale.zero, 0.0);
    QCOMPARE(scale.step, 1);
    VERIFY_NEAR(scale.last.kinetic, 10, 1e-9);
    VERIFY_NEAR(scale.last.mechanical, 10, 1e-9);
    // Every Em bar reaches the top of the chart.
    for (int i = 1; i <= 3; ++i)
        VERIFY_NEAR(energyHeight(scale, energiesAt(s, i, 0, OffsetRule::Always).mechanical), 10,
                    1e-9);
}

void TestEnergyChart::mostlyNegativeEnergiesRaiseTheZeroLine()
{
    // Ec 2 and 0 J, Ep -20 and -10 J: |Em| at most 18 J, below |Epx|.
    const Session s = fallScene({{-2, 2}, {-1, 0}});
    const EnergyChartScale scale = energyChartScale(s);
    VERIFY_NEAR(scale.kineticMax, 2, 1e-9);
    VERIFY_NEAR(scale.potentialExtreme, -20, 1e-9);
    VERIFY_NEAR(scale.energyMax, 20, 1e-9);
    VERIFY_NEAR(scale.zero, 200, 1e-9);
    // The zero line at the top (10), the lowest Em (-18 J) near the bottom.
    VERIFY_NEAR(energyHeight(scale, 0), 10, 1e-9);
    VERIFY_NEAR(energyHeight(scale, -18), 1, 1e-9);
}

void TestEnergyChart::offsetIsAddedEvenAtRest()
{
    // A spring at rest on its centre: Ep is the offset, which the canvas
    // commands leave out there.
    Session s;
    s.forces.law = ForceLaw::Spring;
    s.forces.lawConstant = 20;
    s.frame.originX = s.frame.originY = 1;
    s.trajectory.resize(1);
    s.trajectory.pointCount = 1;
    s.trajectory.x[1] = s.trajectory.y[1] = 1;
    s.measure.epOffset = 4;
    const EnergyChartScale scale = energyChartScale(s);
    QCOMPARE(scale.potentialExtreme, 4.0);
    QCOMPARE(scale.energyMax, 4.0);
    QCOMPARE(energiesAt(s, 1, 4, OffsetRule::WhenNotAtRest).potential, 0.0);
}

void TestEnergyChart::pointPositions()
{
    QCOMPARE(energyChartX(1, 11), 0.0);
    QCOMPARE(energyChartX(6, 11), 5.0);
    QCOMPARE(energyChartX(11, 11), 10.0);
    // A single point stands at 0 rather than at 0/0.
    QCOMPARE(energyChartX(1, 1), 0.0);
}

QTEST_APPLESS_MAIN(TestEnergyChart)
#include "tst_energychart.moc"
