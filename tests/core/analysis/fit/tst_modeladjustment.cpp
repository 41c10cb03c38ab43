/*
 * Checks adjustModel, which fits chosen scene parameters of a Session to a measurement. Each test
 * builds a scene with gravityScene, gives it a measured throw through compareWithMeasurement, then
 * asks for a list of SceneParameter values. The Adjustment it returns carries the fitted
 * parameters, an error text, the deviation before and after, and the number of compared points.
 * adjustModel must leave the session untouched, and applyAdjustment is what writes the results
 * back. Refusals must leave the parameters empty and explain why.
 */
#include "analysis/ModelComparison.h"
#include "analysis/fit/MeasurementSetup.h"
#include "analysis/fit/ModelAdjustment.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QTest>
#include <cmath>
#include <memory>
#include <random>

using namespace vortilo;

namespace {

// A throw under g: picture metres from the first point, y down.
std::vector<RelativePosition> thrown(double g, double vx0, double vy0, int n, double dt,
                                     double scatter = 0)
{
    // A fixed seed gives the same scatter on every run. std::normal_distribution requires a
    // positive deviation, so 1 stands in when no scatter is wanted, and no noise is then drawn.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, scatter > 0 ? scatter : 1);
    std::vector<RelativePosition> p;
    for (int k = 0; k < n; ++k) {
        const double t = k * dt;
        const double ex = scatter > 0 ? noise(random) : 0, ey = scatter > 0 ? noise(random) : 0;
        // The picture's y points down, so the upward height is negated. For example, g = 9.6, vy0
        // = 2, t = 0.04 gives 0.07232 m up, stored as -0.07232.
        p.push_back({vx0 * t + ex, -(vy0 * t - g * t * t / 2) + ey});
    }
    return p;
}

// A scene under the field g, run with 1000 points at most.
std::unique_ptr<Session> gravityScene()
{
    // The field is set both in params.gravity and in forces.gravityY; applyAdjustment is checked
    // to update both.
    auto s = std::make_unique<Session>();
    s->params.gravity = 9.81;
    s->forces.law = ForceLaw::UniformGravity;
    s->forces.gravityY = -9.81;
    s->params.maxPoints = 1000;
    return s;
}

// The measured points a run of the scene leaves in its store, from its start.
std::vector<RelativePosition> runPositions(Session& s)
{
    // Runs the compared model, then lists its points 1 to pointCount relative to the compared
    // start, after an initial (0, 0).
    runComparedModel(s);
    std::vector<RelativePosition> p{{0, 0}};
    const ModelStart start = comparedModelStart(s.comparison);
    for (int i = 1; i <= s.trajectory.pointCount; ++i)
        p.push_back(
            {s.trajectory.x[std::size_t(i)] - start.x, s.trajectory.y[std::size_t(i)] - start.y});
    return p;
}

}  // namespace

class TestModelAdjustment : public QObject {
    Q_OBJECT

private slots:
    void findsGravityOfAThrow_data();
    void findsGravityOfAThrow();
    void findsFrictionFromARunOfTheEngine();
    void leavesTheSessionAsItWas();
    void refusals_data();
    void refusals();
};

void TestModelAdjustment::findsGravityOfAThrow_data()
{
    QTest::addColumn<bool>("withStart");
    QTest::addColumn<double>("scatter");
    QTest::newRow("g seul, exact") << false << 0.0;
    QTest::newRow("g et v0, exact") << true << 0.0;
    QTest::newRow("g et v0, pointage à 2 mm") << true << 0.002;
}

void TestModelAdjustment::findsGravityOfAThrow()
{
    QFETCH(bool, withStart);
    QFETCH(double, scatter);
    auto s = gravityScene();
    // The measurement uses g = 9.60 while the scene starts from 9.81, with 20 points every 0.04 s.
    compareWithMeasurement(*s, thrown(9.60, 1.2, 2.0, 20, 0.04, scatter), 0.04);
    std::vector<SceneParameter> chosen{SceneParameter::Gravity};
    if (withStart) chosen = {SceneParameter::Gravity, SceneParameter::Vx0, SceneParameter::Vy0};
    const Adjustment a = adjustModel(*s, chosen);
    QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
    QCOMPARE(a.parameters.size(), chosen.size());
    QCOMPARE(a.parameters[0].name, QStringLiteral("g"));
    if (scatter == 0) {
        VERIFY_NEAR(a.parameters[0].value, 9.60, 1e-6);
        QVERIFY(a.deviation < 1e-7);
    } else {
        // Near the truth; the uncertainty is that of g alone, the start's
        // place held on the first (pointed) point, so the bound is looser.
        const FitParameter& g = a.parameters[0];
        QVERIFY2(std::abs(g.value - 9.60) < 0.1 && g.uncertainty > 0.01 && g.uncertainty < 0.2,
                 qPrintable(QStringLiteral("g = %1 ± %2").arg(g.value).arg(g.uncertainty)));
        // With independent noise on x and y, a point's distance error is about scatter·√2, that is
        // 2.8 mm for 2 mm.
        VERIFY_NEAR(a.deviation, scatter * std::sqrt(2.0), scatter);
    }
    // Adjusting must lower the deviation.
    QVERIFY(a.before > a.deviation);
    QCOMPARE(a.compared, 20);
    if (withStart) VERIFY_NEAR(a.parameters[1].value, 1.2, 5 * a.parameters[1].uncertainty + 1e-6);
}

void TestModelAdjustment::findsFrictionFromARunOfTheEngine()
{
    // The measurement is a run with k = 0.05 N.s/m on 0.1 kg; the model
    // starts from k = 0.02.
    auto s = gravityScene();
    s->forces.law = ForceLaw::FluidFriction;
    s->forces.frictionCoefficient = 0.05;
    s->params.mass = 0.1;
    s->params.dt = 0.01;
    s->frame.metresPerUnit = 0.001;
    compareWithMeasurement(*s, thrown(9.81, 1.0, 3.0, 2, 0.01), 0.01);
    s->initialVelocity.vx = 1.0;
    s->initialVelocity.vy = 3.0;
    // The measured run is limited to 60 points, then the limit is restored before the comparison.
    s->params.maxPoints = 60;
    const auto measured = runPositions(*s);
    s->params.maxPoints = 1000;
    // The engine's own run becomes the measurement, so the truth is k = 0.05, vx0 = 1, vy0 = 3.
    compareWithMeasurement(*s, measured, 0.01);
    // Moves the friction away from the truth so the adjustment has to recover it.
    s->forces.frictionCoefficient = 0.02;
    const Adjustment a =
        adjustModel(*s, {SceneParameter::Friction, SceneParameter::Vx0, SceneParameter::Vy0});
    QVERIFY2(a.error.isEmpty(), qPrintable(a.error));
    VERIFY_NEAR(a.parameters[0].value, 0.05, 1e-5);
    VERIFY_NEAR(a.parameters[1].value, 1.0, 1e-5);
    VERIFY_NEAR(a.parameters[2].value, 3.0, 1e-5);
}

void TestModelAdjustment::leavesTheSessionAsItWas()
{
    auto s = gravityScene();
    compareWithMeasurement(*s, thrown(9.60, 1.2, 2.0, 20, 0.04), 0.04);
    // A copy kept to show that adjustModel does not alter the reference points.
    const auto reference = s->comparison.reference;
    const double g = s->params.gravity;
    const Adjustment a = adjustModel(*s, {SceneParameter::Gravity});
    QVERIFY(a.error.isEmpty());
    QCOMPARE(s->params.gravity, g);
    QCOMPARE(s->comparison.reference.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        QCOMPARE(s->comparison.reference[i].x, reference[i].x);
        QCOMPARE(s->comparison.reference[i].y, reference[i].y);
    }
    // Writes the fitted g into params.gravity and, negated, into forces.gravityY.
    applyAdjustment(*s, {SceneParameter::Gravity}, a);
    VERIFY_NEAR(s->params.gravity, 9.60, 1e-6);
    VERIFY_NEAR(s->forces.gravityY, -9.60, 1e-6);
}

void TestModelAdjustment::refusals_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ressort absent") << "K" << true << "pas de ressort";
    QTest::newRow("frottement absent") << "k" << true << "pas de frottement";
    QTest::newRow("charge sans champ") << "q" << true << "pas de champ";
    QTest::newRow("masse sous la seule pesanteur") << "m" << true << "masse";
    // The same parameter chosen twice.
    QTest::newRow("deux fois") << "g,g" << true << "deux fois";
    // Four parameters, one more than allowed.
    QTest::newRow("quatre") << "g,vx0,vy0,m" << true << "Trois paramètres au plus";
    QTest::newRow("sans comparaison") << "g" << false << "Comparer à la mesure";
}

void TestModelAdjustment::refusals()
{
    QFETCH(QString, names);
    QFETCH(bool, compare);
    QFETCH(QString, reason);
    auto s = gravityScene();
    if (compare) compareWithMeasurement(*s, thrown(9.60, 1.2, 2.0, 20, 0.04), 0.04);
    std::vector<SceneParameter> chosen;
    // Each name in the rows must be one sceneParameterFromName recognises, since its result is
    // dereferenced.
    for (const QString& n : names.split(QLatin1Char(',')))
        chosen.push_back(*sceneParameterFromName(n));
    const Adjustment a = adjustModel(*s, chosen);
    QVERIFY(a.parameters.empty());
    QVERIFY2(a.error.contains(reason), qPrintable(a.error));
}

QTEST_GUILESS_MAIN(TestModelAdjustment)
#include "tst_modeladjustment.moc"
