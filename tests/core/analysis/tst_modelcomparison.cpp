#include "analysis/ModelComparison.h"
#include "export/ComparisonExport.h"
#include "scene/SceneFile.h"
#include "shell/Session.h"
#include "simulation/RunEngine.h"
#include "support/Near.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace vortilo;

namespace {

// A motion under a uniform acceleration, canvas metres (y down), from
// (x0, y0) with (vx0, vy0) and (ax, ay), y components up.
struct Uniform {
    double x0, y0, vx0, vy0, ax, ay;
    double x(double t) const { return x0 + vx0 * t + ax * t * t / 2; }
    double y(double t) const { return y0 - (vy0 * t + ay * t * t / 2); }
    double vx(double t) const { return vx0 + ax * t; }
    double vy(double t) const { return vy0 + ay * t; }
};

std::vector<ReferencePoint> sampled(const Uniform& m, int count, double dt)
{
    std::vector<ReferencePoint> r;
    for (int k = 0; k < count; ++k) {
        const double t = k * dt;
        r.push_back({t, m.x(t), m.y(t), m.vx(t), m.vy(t), m.ax, m.ay});
    }
    return r;
}

// Points 1..n of a store at i*dt, the start (time 0) left out as a run leaves it.
TrajectoryStore modelStore(const Uniform& m, int n, double dt)
{
    TrajectoryStore t;
    t.resize(n);
    for (int i = 1; i <= n; ++i) {
        const auto k = std::size_t(i);
        const double time = i * dt;
        t.x[k] = m.x(time);
        t.y[k] = m.y(time);
        t.vx[k] = m.vx(time);
        t.vy[k] = m.vy(time);
    }
    t.pointCount = n;
    return t;
}

ModelStart startOf(const Uniform& m) { return {m.x0, m.y0, m.vx0, m.vy0}; }

// A session whose store holds a measured throw of 12 points, 0.04 s apart,
// placed on the canvas at the origin (5, 10) m, inside the drawing area.
Session measuredSession()
{
    Session s;
    s.params.dt = 0.04;
    s.frame.originX = 5;
    s.frame.originY = 10;
    const Uniform throwUp{5, 10, 1.5, 3, 0, -9.81};
    const auto points = sampled(throwUp, 12, 0.04);
    s.trajectory.resize(12);
    for (int i = 1; i <= 12; ++i) {
        s.trajectory.x[std::size_t(i)] = points[std::size_t(i - 1)].x;
        s.trajectory.y[std::size_t(i)] = points[std::size_t(i - 1)].y;
    }
    s.trajectory.pointCount = 12;
    s.trajectory.measured = true;
    return s;
}

}  // namespace

class TestModelComparison : public QObject {
    Q_OBJECT

private slots:
    void startVelocity_data();
    void startVelocity();
    void interpolationIsExactForUniformAcceleration();
    void deviationCoversOnlyWhatTheModelReaches();
    void comparisonFollowsTheSession();
    void sceneFileIsUnchanged();
};

void TestModelComparison::startVelocity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    // A throw with vx0 = 1.5, vy0 = 3 under g: three points and more give the
    // start velocity itself; two points the mean over the first interval
    // (late by g*dt/2); one point none.
    QTest::newRow("many points") << 10 << 1.5 << 3.0;
    QTest::newRow("three points") << 3 << 1.5 << 3.0;
    QTest::newRow("two points") << 2 << 1.5 << 3.0 - 9.81 * 0.04 / 2;
    QTest::newRow("one point") << 1 << 0.0 << 0.0;
}

void TestModelComparison::startVelocity()
{
    QFETCH(int, count);
    QFETCH(double, vx);
    QFETCH(double, vy);
    const Uniform m{2, 6, 1.5, 3, 0, -9.81};
    const ModelStart start = modelStartFrom(sampled(m, count, 0.04));
    VERIFY_NEAR(start.x, 2, 1e-12);
    VERIFY_NEAR(start.y, 6, 1e-12);
    VERIFY_NEAR(start.vx, vx, 1e-9);
    VERIFY_NEAR(start.vy, vy, 1e-9);
    QCOMPARE(modelStartFrom({}).vx, 0.0);
}

void TestModelComparison::interpolationIsExactForUniformAcceleration()
{
    const Uniform m{1, 5, 2, 4, 0.5, -9.81};
    const double dt = 0.03;
    const TrajectoryStore store = modelStore(m, 20, dt);
    // Between points, across the start (index 0 is the start state) and on
    // the last point.
    for (double t : {0.0, 0.01, 0.03, 0.047, 0.2999, 0.6}) {
        const auto at = modelPositionAt(store, dt, startOf(m), t);
        QVERIFY2(at, qPrintable(QString::number(t)));
        VERIFY_NEAR2(at->x, m.x(t), 1e-12, QString::number(t));
        VERIFY_NEAR2(at->y, m.y(t), 1e-12, QString::number(t));
    }
    QVERIFY(!modelPositionAt(store, dt, startOf(m), 0.61));
    QVERIFY(!modelPositionAt(store, dt, startOf(m), -0.01));
    QVERIFY(!modelPositionAt(store, 0, startOf(m), 0.1));
    // A model that stored nothing is only its start.
    const TrajectoryStore empty = modelStore(m, 0, dt);
    QVERIFY(modelPositionAt(empty, dt, startOf(m), 0));
    QVERIFY(!modelPositionAt(empty, dt, startOf(m), 0.01));
}

void TestModelComparison::deviationCoversOnlyWhatTheModelReaches()
{
    // The measurement is the model moved 3 cm right and 4 cm down, and lasts
    // longer: 15 points 0.04 s apart against a model of 0.4 s.
    const Uniform model{1, 5, 2, 4, 0, -9.81};
    Uniform measured = model;
    measured.x0 += 0.03;
    measured.y0 += 0.04;
    const auto reference = sampled(measured, 15, 0.04);
    const TrajectoryStore store = modelStore(model, 40, 0.01);
    const Deviation d = rmsDeviation(reference, store, 0.01, startOf(model));
    QCOMPARE(d.compared, 11);  // t = 0 .. 0.40
    VERIFY_NEAR(d.rms, 0.05, 1e-12);
    const auto one = deviationAt(reference[3], store, 0.01, startOf(model));
    QVERIFY(one);
    VERIFY_NEAR(*one, 0.05, 1e-12);
    QVERIFY(!deviationAt(reference[14], store, 0.01, startOf(model)));
    QCOMPARE(rmsDeviation({}, store, 0.01, startOf(model)).compared, 0);
}

void TestModelComparison::comparisonFollowsTheSession()
{
    Session s = measuredSession();
    QVERIFY(canCompare(s));
    beginComparison(s);
    const ComparisonState& c = s.comparison;
    QVERIFY(c.active);
    QCOMPARE(int(c.reference.size()), 12);
    VERIFY_NEAR(c.reference[2].t, 0.08, 1e-12);
    VERIFY_NEAR(s.initialVelocity.vx, 1.5, 1e-9);
    VERIFY_NEAR(s.initialVelocity.vy, 3, 1e-9);
    VERIFY_NEAR(s.initialVelocity.baseX, 5 / s.frame.metresPerUnit, 1e-9);
    QVERIFY(!comparisonShowsModel(s));  // the store still holds the measurement

    // The model: the right law from the measured start, run by the engine.
    s.forces.gravityY = -9.81;
    s.params.maxPoints = 8;
    RunEngine engine(s);
    engine.start();
    startModelRun(s, engine.isPendulum());
    engine.runToEnd();
    QCOMPARE(s.trajectory.pointCount, 8);
    QVERIFY(!canCompare(s));  // a model is no measurement
    QVERIFY(comparisonShowsModel(s));
    const auto d = sessionDeviation(s);
    QVERIFY(d);
    QCOMPARE(d->compared, 9);  // t = 0 .. 0.32
    QVERIFY(d->rms < 1e-9);

    // The table's and the clipboard's rows: measured values, then the model
    // at the same time, empty past its end.
    const auto rows = comparisonRows(s);
    QCOMPARE(int(rows.size()), 12);
    VERIFY_NEAR(rows[4].x, 1.5 * 0.16, 1e-9);
    VERIFY_NEAR(rows[4].modelY, rows[4].y, 1e-9);
    QVERIFY(std::isnan(rows[11].modelX) && std::isnan(rows[11].deviation));
    s.decimalComma = false;
    const QStringList lines = comparisonClipboardText(s, false).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], QStringLiteral("t(s)\tx(m)\ty(m)\tvx(m/s)\tvy(m/s)\tax(m/s2)\tay(m/s2)"
                                      "\txmod(m)\tymod(m)\técart(m)"));
    QCOMPARE(lines[1].split(QLatin1Char('\t')).size(), 10);
    QVERIFY(lines[1].startsWith(QStringLiteral("0.00E0\t0.0E0\t0.0E0\t")));
    QVERIFY(lines[12].endsWith(QStringLiteral("\t\t\t")));

    // The pendulum keeps its own start and is no model of the measurement.
    startModelRun(s, true);
    QVERIFY(!comparisonShowsModel(s));
}

void TestModelComparison::sceneFileIsUnchanged()
{
    // The comparison is not saved: a scene saved during one is the file any
    // reader already reads, byte for byte.
    Session s = measuredSession();
    s.trajectory.measured = false;
    const QByteArray plain = sceneFileBytes(s, true);
    s.trajectory.measured = true;
    beginComparison(s);
    s.trajectory.measured = false;
    s.initialVelocity = Session().initialVelocity;
    QVERIFY(s.comparison.active);
    QCOMPARE(sceneFileBytes(s, true), plain);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chute.tra"));
    writeScene(s, path, true);
    Session read;
    readScene(read, path);
    QCOMPARE(read.trajectory.pointCount, 12);
    VERIFY_NEAR(read.trajectory.y[5], s.trajectory.y[5], 1e-9);
    QVERIFY(!read.comparison.active);
}

QTEST_GUILESS_MAIN(TestModelComparison)
#include "tst_modelcomparison.moc"
