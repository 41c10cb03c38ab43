/*
 * Checks the rules behind setting up a force law: how choosing a friction replaces or joins the
 * current law, which frictions each law offers, the forces at the start point, parsing of friction
 * entries, slider positions, limits on scales and on drawing the spring tension, and the one-time
 * use of a pending colour. Laws and friction kinds are compared as plain ints cast to ForceLaw and
 * FrictionKind. Expected values are worked by hand from each row's inputs, so the data rows
 * document the formulas.
 */
#include "forces/ForceLawSetup.h"
#include "forces/ForceListEditing.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;

Q_DECLARE_METATYPE(FrictionEntry)

namespace {

// Scales below are multiples of these; for example, 0.2 / 390 is 1 cm for 0.2 N.
constexpr double kDefaultForceScale = 1.0 / 390;     // 1 cm for 1 N
constexpr double kDefaultMetresPerUnit = 1.0 / 390;  // 1 cm for 1 m

}  // namespace

class TestForceLawSetup : public QObject {
    Q_OBJECT

private slots:
    void lawTransitions_data();
    void lawTransitions();
    void frictionOfferedUnlessCentralOrB();
    void startForces_data();
    void startForces();
    void centralForcesAtTheOriginAreNotNaN();
    void frictionEntries_data();
    void frictionEntries();
    void sliderPositions();
    void scaleTests_data();
    void scaleTests();
    void centralForceScale_data();
    void centralForceScale();
    void changingTheScaleKeepsCanvasPoints();
    void springTensionDrawable_data();
    void springTensionDrawable();
    void pendingColourIsTakenOnce();
};

void TestForceLawSetup::lawTransitions_data()
{
    QTest::addColumn<bool>("fluid");
    QTest::addColumn<int>("lawBefore");
    QTest::addColumn<int>("kindBefore");
    QTest::addColumn<int>("lawAfter");
    QTest::addColumn<int>("kindAfter");
    // Fluid.
    QTest::newRow("fluid alone") << true << 0 << 2 << 1 << 0;
    QTest::newRow("fluid replaces solid") << true << 2 << 0 << 1 << 0;
    QTest::newRow("fluid after spring") << true << 3 << 0 << 3 << 1;
    QTest::newRow("fluid with g") << true << 8 << 0 << 1 << 1;
    QTest::newRow("fluid with E") << true << 10 << 0 << 10 << 1;
    QTest::newRow("fluid with pendulum") << true << 7 << 0 << 7 << 1;
    // Solid.
    QTest::newRow("solid alone") << false << 0 << 1 << 2 << 0;
    QTest::newRow("solid replaces fluid") << false << 1 << 0 << 2 << 0;
    QTest::newRow("solid after spring") << false << 3 << 1 << 3 << 2;
    QTest::newRow("solid with g") << false << 8 << 0 << 2 << 2;
}

void TestForceLawSetup::lawTransitions()
{
    QFETCH(bool, fluid);
    QFETCH(int, lawBefore);
    QFETCH(int, kindBefore);
    ForceModel m;
    m.law = ForceLaw(lawBefore);
    m.frictionKind = FrictionKind(kindBefore);
    if (fluid)
        selectFluidFriction(m);
    else
        selectSolidFriction(m);
    QTEST(int(m.law), "lawAfter");
    QTEST(int(m.frictionKind), "kindAfter");
}

void TestForceLawSetup::frictionOfferedUnlessCentralOrB()
{
    for (int law = 0; law <= 10; ++law) {
        ForceModel m;
        m.law = ForceLaw(law);
        // Fluid friction is withheld only for laws 5, 6 and 9; solid friction is also withheld for
        // law 7, the pendulum of the transition rows.
        QCOMPARE(fluidFrictionAvailable(m), law != 5 && law != 6 && law != 9);
        QCOMPARE(solidFrictionAvailable(m), law != 5 && law != 6 && law != 9 && law != 7);
    }
}

void TestForceLawSetup::startForces_data()
{
    QTest::addColumn<VectorComponents>("force");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<double>("expectedY");

    // Fluid friction is -k V: 0.5 times (2, 0), reversed, gives (-1, 0).
    QTest::newRow("fluid k=0.5 V0=(2,0)") << fluidFrictionAtStart(0.5, {2, 0}) << -1.0 << 0.0;
    // Solid friction is k times the unit velocity, reversed: (3, 4) / 5 times 0.3 is (0.18, 0.24).
    // At rest the force is zero, not NaN.
    QTest::newRow("solid k=0.3 V0=(3,4)") << solidFrictionAtStart(0.3, {3, 4}) << -0.18 << -0.24;
    QTest::newRow("solid at rest") << solidFrictionAtStart(0.3, {0, 0}) << 0.0 << 0.0;

    ForceModel spring;
    spring.lawConstant = 20;
    spring.centreX = 0.1;
    // The tension is K times the centre's offset: 20 x 0.1 = 2 N along x, towards the centre.
    QTest::newRow("spring K=20 O=(0.1,0)") << springTensionAtStart(spring) << 2.0 << 0.0;

    ForceModel earth;
    earth.lawConstant = 5.98e24 * kGravitationalConstant;
    earth.centreY = -3e7;
    QTest::newRow("Fg of the defaults, m=1")
        << newtonForceAtStart(earth, 1) << 0.0 << -3.98866e14 / 9e14;
    QTest::newRow("Fg is proportional to m")
        << newtonForceAtStart(earth, 2) << 0.0 << -2 * 3.98866e14 / 9e14;

    ForceModel charge;
    charge.lawConstant = 1.6e-19 * kCoulombConstant;
    charge.centreY = 0.01;
    // k q q' / r^2 with the centre 0.01 m away, so r^2 = 1e-4.
    const double fe = 1.6e-19 * 9e9 * 1.6e-19 / 1e-4;
    // The centre is above the start point, so like charges push towards -y and unlike charges pull
    // towards +y.
    QTest::newRow("Fe same signs, away from O")
        << coulombForceAtStart(charge, 1.6e-19) << 0.0 << -fe;
    QTest::newRow("Fe opposite signs, towards O")
        << coulombForceAtStart(charge, -1.6e-19) << 0.0 << fe;
}

void TestForceLawSetup::startForces()
{
    QFETCH(VectorComponents, force);
    QFETCH(double, expectedX);
    QFETCH(double, expectedY);
    // Tolerances scale with the expected size; the 1e-300 floor keeps them positive when the
    // expected force is zero.
    const double size = std::max(std::hypot(expectedX, expectedY), 1e-300);
    VERIFY_NEAR(force.x, expectedX, 1e-9 * size);
    VERIFY_NEAR(force.y, expectedY, 1e-4 * size);
}

void TestForceLawSetup::centralForcesAtTheOriginAreNotNaN()
{
    ForceModel m;
    m.lawConstant = 4e14;
    // Here the start point lies on the centre, so both central forces must come out as (0, 0)
    // rather than NaN.
    QCOMPARE(newtonForceAtStart(m, 1), (VectorComponents{0, 0}));
    QCOMPARE(coulombForceAtStart(m, 1), (VectorComponents{0, 0}));
}

void TestForceLawSetup::frictionEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<FrictionEntry>("result");
    QTest::newRow("0,5") << "0,5" << true << FrictionEntry::Accepted;
    // The upper bound 2 is accepted, while 2,5 and 1E3 exceed it. The comma flag sets the decimal
    // separator, so with false "2.5" is read with a point.
    QTest::newRow("2 is the end") << "2" << true << FrictionEntry::Accepted;
    QTest::newRow("2,5 too large") << "2,5" << true << FrictionEntry::TooLarge;
    QTest::newRow("2.5 point setting") << "2.5" << false << FrictionEntry::TooLarge;
    QTest::newRow("1E3 too large") << "1E3" << true << FrictionEntry::TooLarge;
    QTest::newRow("negative") << "-0,1" << true << FrictionEntry::Negative;
    // Blank text counts as empty, not as not-a-number.
    QTest::newRow("empty") << "  " << true << FrictionEntry::Empty;
    QTest::newRow("letters") << "abc" << true << FrictionEntry::NotANumber;
}

void TestForceLawSetup::frictionEntries()
{
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QTEST(classifyFrictionEntry(text, comma), "result");
}

void TestForceLawSetup::sliderPositions()
{
    // The value times 100 is cut down, not rounded (0.555 gives 55). Results are clamped to
    // 0..200, and NaN gives 0.
    QCOMPARE(frictionSliderPosition(0.29), 29);  // not 28 from 28.999999999999996
    QCOMPARE(frictionSliderPosition(0.1), 10);
    QCOMPARE(frictionSliderPosition(0.555), 55);
    QCOMPARE(frictionSliderPosition(2), 200);
    QCOMPARE(frictionSliderPosition(7.5), 200);  // a scene file may hold more
    QCOMPARE(frictionSliderPosition(-1), 0);
    QCOMPARE(frictionSliderPosition(std::nan("")), 0);
}

void TestForceLawSetup::scaleTests_data()
{
    QTest::addColumn<bool>("newton");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("metresPerUnit");
    QTest::addColumn<bool>("refused");
    // A Newton centre far to the side or above is refused; the defaults and (4.9, 4.9) pass.
    QTest::newRow("Newton O=(100,0)") << true << 100.0 << 0.0 << kDefaultMetresPerUnit << true;
    QTest::newRow("Newton O above") << true << 0.0 << 5.1 << kDefaultMetresPerUnit << true;
    QTest::newRow("Newton defaults") << true << 0.0 << -3e7 << kDefaultMetresPerUnit << false;
    QTest::newRow("Newton within 5 cm") << true << 4.9 << 4.9 << kDefaultMetresPerUnit << false;
    QTest::newRow("Coulomb at O") << false << 0.0 << 0.0 << kDefaultMetresPerUnit << true;
    QTest::newRow("Coulomb far left and below")
        << false << -1000.0 << -1000.0 << kDefaultMetresPerUnit << true;
    // At 1 cm for 1 m, a Coulomb centre 1 cm away is refused; at a scale 1000 times finer, the
    // same centre passes.
    QTest::newRow("Coulomb 1 cm above at 1 cm for 1 m")
        << false << 0.0 << 0.01 << kDefaultMetresPerUnit << true;
    QTest::newRow("Coulomb 1 cm above at 1 cm for 1 mm")
        << false << 0.0 << 0.01 << 0.001 / 390 << false;
}

void TestForceLawSetup::scaleTests()
{
    QFETCH(bool, newton);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, metresPerUnit);
    const bool refused = newton ? newtonScaleTooSmall(x, y, metresPerUnit)
                                : coulombScaleTooLarge(x, y, metresPerUnit);
    QTEST(refused, "refused");
}

void TestForceLawSetup::centralForceScale_data()
{
    QTest::addColumn<double>("component");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("expected");
    // The scale moves by factors of 5. At 1 cm for 0.2 N, 0.443 N is drawn 2.2 cm. At 625 = 5^4
    // times the default, 1000 N is drawn 1.6 cm. 3 N keeps 1 cm per N.
    QTest::newRow("0.443 N drawn 2.2 cm") << -0.443 << kDefaultForceScale << 0.2 / 390;
    QTest::newRow("3 N kept") << 3.0 << kDefaultForceScale << kDefaultForceScale;
    QTest::newRow("1000 N") << 1000.0 << kDefaultForceScale << 625.0 / 390;
    QTest::newRow("zero kept") << 0.0 << kDefaultForceScale << kDefaultForceScale;
    // Zero and NaN forces leave the scale as given.
    QTest::newRow("NaN kept") << std::nan("") << kDefaultForceScale << kDefaultForceScale;
}

void TestForceLawSetup::centralForceScale()
{
    QFETCH(double, component);
    QFETCH(double, scale);
    QFETCH(double, expected);
    // The x component is a tenth of y, so y sets the size.
    const double s = vortilo::centralForceScale({0.1 * component, component}, scale);
    VERIFY_NEAR_RELATIVE(s, expected, 1e-12);
}

void TestForceLawSetup::changingTheScaleKeepsCanvasPoints()
{
    // The division stops once below 1e-40, however tiny the force.
    const double tiny = vortilo::centralForceScale({0, 1e-60}, kDefaultForceScale);
    // The test accepts any result between 1e-41 / 5 and 1e-40.
    QVERIFY(tiny < 1e-40 && tiny > 1e-41 / 5);

    ForceList list;
    int pending = -1;
    ColourNumber colour = 0;
    for (int i = 0; i < 2; ++i) {
        const int k = appendForce(list, QStringLiteral("F"), pending, colour);
        // The points sit at 3000 and 6000 scale units across and 2000 up, so dividing by the scale
        // gives those numbers back.
        list.at(k).pointX = 3000 * kDefaultForceScale * (i + 1);
        list.at(k).pointY = 2000 * kDefaultForceScale;
    }
    double scale = kDefaultForceScale;
    // Every force's point is rescaled by the same factor as the scale, so point / scale stays
    // fixed.
    changeForceScale(list, scale, 5 * kDefaultForceScale);
    QCOMPARE(scale, 5 * kDefaultForceScale);
    QCOMPARE(list.at(1).pointX / scale, 3000.0);
    QCOMPARE(list.at(2).pointX / scale, 6000.0);
    QCOMPARE(list.at(2).pointY / scale, 2000.0);
    changeForceScale(list, scale, 0);  // refused: the points stay
    QCOMPARE(list.at(2).pointX / scale, 6000.0);
}

void TestForceLawSetup::springTensionDrawable_data()
{
    QTest::addColumn<double>("tx");
    QTest::addColumn<double>("ty");
    QTest::addColumn<bool>("undrawable");
    // At 1 cm for 1 N, 0.09 N is under a tenth of a centimetre on both axes and is not drawn. 11 N
    // is over 10 cm: it is drawn when the other component is small, but not when both are that
    // large.
    QTest::newRow("2 N") << 2.0 << 0.0 << false;
    QTest::newRow("zero") << 0.0 << 0.0 << true;
    QTest::newRow("both under a tenth of cm") << 0.09 << -0.09 << true;
    QTest::newRow("one over 10 cm") << 11.0 << 0.0 << false;
    QTest::newRow("both over 10 cm") << 11.0 << -11.0 << true;
}

void TestForceLawSetup::springTensionDrawable()
{
    QFETCH(double, tx);
    QFETCH(double, ty);
    QTEST(springTensionUndrawable({tx, ty}, kDefaultForceScale), "undrawable");
}

void TestForceLawSetup::pendingColourIsTakenOnce()
{
    ForceList list;
    list.nextColour = 255;
    int pending = 65280;
    ColourNumber forceColour = 255;
    // The pending colour is used once. It becomes the force colour and pending drops to -1; the
    // next call falls back to list.nextColour.
    QCOMPARE(takeNewForceColour(list, pending, forceColour), 65280);
    QCOMPARE(forceColour, 65280);
    QCOMPARE(pending, -1);
    QCOMPARE(takeNewForceColour(list, pending, forceColour), 255);
}

QTEST_GUILESS_MAIN(TestForceLawSetup)
#include "tst_forcelawsetup.moc"
