/*
 * Checks the force laws that turn a Session into a mobile's acceleration. prepareBaseAcceleration
 * must run first: it stores in s.run the part that does not depend on the mobile's current
 * position or velocity. That part includes the listed forces for some laws, gravity, and a
 * magnetic term from the initial velocity. accelerationX and accelerationY then add the term of
 * the chosen law. Rows build scenes through SceneSetup functions; other tests cover
 * insideCentralBody, the default body radius and DivisionByZero.
 */
#include "RunFixtures.h"
#include "shell/AppError.h"
#include "simulation/ForceLaws.h"
#include "support/Near.h"

#include <QtTest>
#include <functional>

using namespace vortilo;
using namespace vortilo::testing;

using SceneSetup = std::function<void(Session&)>;
// Registers SceneSetup with Qt's metatype system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(SceneSetup)

class ForceLawsTest : public QObject {
    Q_OBJECT

private slots:
    void acceleration_data();
    void acceleration();
    void forceListCountsOnlyForSomeLaws_data();
    void forceListCountsOnlyForSomeLaws();
    void magneticTermUsesInitialVelocity();
    void bodyRadiusDefault();
    void centralBody_data();
    void centralBody();
    void divisionByZero_data();
    void divisionByZero();
};

// Each row: a scene, the mobile at (X, Y) relative to O (Y up) with the
// velocity (vx, vy), and the expected acceleration.
void ForceLawsTest::acceleration_data()
{
    QTest::addColumn<SceneSetup>("setup");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");

    // law joins a ForceLaw and extra setup into one SceneSetup, setting the law first. Where a row
    // leaves the mass unset, the expected values assume 1, as the spring row shows: 20 × 0.1 / 1 =
    // 2.
    auto law = [](ForceLaw l, auto more) {
        return SceneSetup([l, more](Session& s) {
            s.forces.law = l;
            more(s);
        });
    };
    // 19.62 on 2 kg gives −9.81 on y at any position and velocity.
    auto constantForce = law(ForceLaw::ConstantForces, [](Session& s) {
        s.params.mass = 2;
        addForce(s, 0, -19.62, QStringLiteral("P"));
    });
    QTest::newRow("0: F/m at O") << constantForce << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -9.81;
    QTest::newRow("0: F/m elsewhere, moving")
        << constantForce << 3.0 << -7.0 << 5.0 << 5.0 << 0.0 << -9.81;

    // Worked: with force 3 on x, k = 0.5 and v = (2, −4), ax = 3 − 0.5 × 2 = 2 and ay = 0 + 0.5 ×
    // 4 = 2.
    auto fluid = law(ForceLaw::FluidFriction, [](Session& s) {
        s.forces.frictionCoefficient = 0.5;
        addForce(s, 3, 0);
    });
    QTest::newRow("1: -k.v/m") << fluid << 0.0 << 0.0 << 2.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("1: both components") << fluid << 1.0 << 1.0 << 2.0 << -4.0 << 2.0 << 2.0;

    // Solid friction adds k along −v/|v|. For v = (3, 4), |v| = 5, giving −2 × (0.6, 0.8) = (−1.2,
    // −1.6) on top of the force (1, 2). At rest only the force remains.
    auto solid = law(ForceLaw::SolidFriction, [](Session& s) {
        s.forces.frictionCoefficient = 2;
        addForce(s, 1, 2);
    });
    QTest::newRow("2: at rest, base only") << solid << 0.0 << 0.0 << 0.0 << 0.0 << 1.0 << 2.0;
    QTest::newRow("2: k against v") << solid << 0.0 << 0.0 << 3.0 << 4.0 << 1.0 - 1.2 << 2.0 - 1.6;

    auto spring = law(ForceLaw::Spring, [](Session& s) { s.forces.lawConstant = 20; });
    QTest::newRow("3: -K.X/m") << spring << 0.1 << 0.0 << 0.0 << 0.0 << -2.0 << 0.0;
    // The centre (1, 1) is in displayed coordinates. At (2, 0) with v = (1, 0): ax = (−20 × 1 −
    // 0.4 × 1)/2 = −10.2 and ay = −20 × (0 − 1)/2 = 10.
    auto springFluid = law(ForceLaw::Spring, [](Session& s) {
        s.params.mass = 2;
        s.forces.lawConstant = 20;
        s.forces.centreX = 1;
        s.forces.centreY = 1;
        s.forces.frictionKind = FrictionKind::Fluid;
        s.forces.frictionCoefficient = 0.4;
    });
    QTest::newRow("3: off-centre, fluid term")
        << springFluid << 2.0 << 0.0 << 1.0 << 0.0 << -10.2 << 10.0;
    // K is left unset, and the rows expect −10 at Y = 0.5, which is K = 20 with mass 1. Moving
    // with vy = −2 adds the solid term +3 on y.
    auto springSolid = law(ForceLaw::Spring, [](Session& s) {
        s.forces.frictionKind = FrictionKind::Solid;
        s.forces.frictionCoefficient = 3;
    });
    QTest::newRow("3: solid term, at rest")
        << springSolid << 0.0 << 0.5 << 0.0 << 0.0 << 0.0 << -10.0;
    QTest::newRow("3: solid term, moving")
        << springSolid << 0.0 << 0.0 << 0.0 << -2.0 << 0.0 << 3.0;

    // A pull of K/m towards a point given in canvas metres (y down).
    auto law4 = law(ForceLaw::Law4, [](Session& s) {
        s.params.mass = 2;
        s.forces.lawConstant = 10;
        s.forces.centreX = s.frame.originX + 3;
        s.forces.centreY = s.frame.originY + 4;
        addForce(s, 1, 0);
    });
    // Worked: the point is displayed at (3, −4), so from O the unit vector is (0.6, −0.8) and K/m
    // = 5 gives (3, −4). The force adds 1/2 = 0.5 on x; on the point itself only that base
    // remains.
    QTest::newRow("4: constant pull to a canvas point")
        << law4 << 0.0 << 0.0 << 0.0 << 0.0 << 0.5 + 3.0 << -4.0;
    QTest::newRow("4: on the point, base only") << law4 << 3.0 << -4.0 << 0.0 << 0.0 << 0.5 << 0.0;

    const double gm = 6.67e-11 * 5.98e24;
    auto earth = [&](double mass) {
        return law(ForceLaw::Newton, [gm, mass](Session& s) {
            s.params.mass = mass;
            s.forces.lawConstant = gm;
            addForce(s, 1000, 0, QStringLiteral("Fg"));  // shown only
        });
    };
    // Expected a = −gm/r² with r = 7e6 and r² = 49e12, independent of mass, so 1 kg and 1000 kg
    // agree. Fg is listed but not added under law 5.
    QTest::newRow("5: GM/r^2, 1 kg") << earth(1) << 7e6 << 0.0 << 0.0 << 0.0 << -gm / 49e12 << 0.0;
    QTest::newRow("5: same for 1000 kg")
        << earth(1000) << 0.0 << -7e6 << 0.0 << 0.0 << 0.0 << gm / 49e12;

    // Worked: a = lawConstant·q/(m·r²) = 9e3 × 1e-6 / (1e-3 × 0.01) = 900. It points away from the
    // centre at O for like signs and towards it for opposite signs.
    auto coulomb = [&](double q) {
        return law(ForceLaw::Coulomb, [q](Session& s) {
            s.params.mass = 1e-3;
            s.params.charge = q;
            s.forces.lawConstant = 9e9 * 1e-6;
        });
    };
    QTest::newRow("6: same signs repel")
        << coulomb(1e-6) << 0.1 << 0.0 << 0.0 << 0.0 << 900.0 << 0.0;
    QTest::newRow("6: opposite signs attract")
        << coulomb(-1e-6) << 0.0 << 0.1 << 0.0 << 0.0 << 0.0 << -900.0;

    // Law 7 gives zero here whatever the forces, position or velocity.
    auto pendulum = law(ForceLaw::Pendulum, [](Session& s) { addForce(s, 5, 5); });
    QTest::newRow("7: nothing") << pendulum << 1.0 << 1.0 << 1.0 << 1.0 << 0.0 << 0.0;

    auto gravity = law(ForceLaw::UniformGravity, [](Session& s) {
        s.forces.gravityY = -9.81;
        addForce(s, 0, -1);
    });
    // Gravity −9.81 plus the listed −1 on 1 kg gives −10.81.
    QTest::newRow("8: g plus forces") << gravity << 4.0 << 4.0 << 1.0 << 1.0 << 0.0 << -10.81;

    auto lorentz = law(ForceLaw::Magnetic, [](Session& s) {
        s.params.charge = 2;
        s.forces.magneticField = 0.5;
        s.forces.electricX = 1;
        s.forces.electricY = -1;
        s.forces.gravityY = -9.81;
        addForce(s, 100, 100, QStringLiteral("P"));  // plays no part
    });
    // Worked with v = (3, 4), B = 0.5 and q = 2: qE = (2, −2) and q·v×B = (2 × 4 × 0.5, −2 × 3 ×
    // 0.5) = (4, −3). That gives a = (6, −5 − 9.81).
    QTest::newRow("9: q(E + v x B)/m + g, forces ignored")
        << lorentz << 1.0 << 2.0 << 3.0 << 4.0 << 6.0 << -9.81 - 5.0;
    auto electric = law(ForceLaw::Electric, [](Session& s) {
        s.params.mass = 2;
        s.params.charge = 1;
        s.forces.electricX = 10;
        s.forces.frictionKind = FrictionKind::Fluid;
        s.forces.frictionCoefficient = 1;
        addForce(s, 0, 50);
    });
    // Worked: (qE − k·vx)/m = (10 − 2)/2 = 4. The listed 50 on y is ignored under law 10.
    QTest::newRow("10: qE/m with a fluid term")
        << electric << 0.0 << 0.0 << 2.0 << 0.0 << 4.0 << 0.0;

    auto unknown = SceneSetup([](Session& s) {
        s.forces.law = static_cast<ForceLaw>(42);
        addForce(s, 1, 0);
    });
    // A value outside the enum behaves as law 0: the force (1, 0) alone, with no velocity term.
    QTest::newRow("damaged law value: taken as 0")
        << unknown << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 0.0;
}

void ForceLawsTest::acceleration()
{
    QFETCH(SceneSetup, setup);
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, ax);
    QFETCH(double, ay);

    // The origin sits at canvas point (5000, 3000) at 0.01 m per unit, i.e. (50, 30) m. setup runs
    // before prepareBaseAcceleration so that the base reflects the row's scene.
    Session s = sceneAt(0.01, 5000, 3000);
    setup(s);
    prepareBaseAcceleration(s);
    // Converts the row's coordinates to canvas metres; Y is subtracted because canvas y grows
    // downward.
    const double x = s.frame.originX + X, y = s.frame.originY - Y;
    // The tolerance grows with the expected magnitude, so rows near 1 and near 900 are held to the
    // same relative precision.
    const double tolerance = 1e-12 * (1 + std::abs(ax) + std::abs(ay));
    VERIFY_NEAR(accelerationX(s, x, y, vx, vy), ax, tolerance);
    VERIFY_NEAR(accelerationY(s, x, y, vx, vy), ay, tolerance);
}

void ForceLawsTest::forceListCountsOnlyForSomeLaws_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("counts");
    // Laws 0 to 4 and law 8 add the listed forces to the base; the others do not.
    for (int law = 0; law <= 10; ++law)
        QTest::addRow("law %d", law) << law << (law < 5 || law == 8);
}

void ForceLawsTest::forceListCountsOnlyForSomeLaws()
{
    QFETCH(int, law);
    QFETCH(bool, counts);
    Session s = wideScene();
    s.forces.law = static_cast<ForceLaw>(law);
    s.params.mass = 2;
    s.forces.gravityY = -9.81;
    addForce(s, 2, 4, QStringLiteral("P"));
    addForce(s, -6, 0);
    prepareBaseAcceleration(s);
    // Worked: (2, 4) + (−6, 0) = (−4, 4), which over 2 kg is (−2, 2). Gravity −9.81 is added on y
    // for every law, whether it counts the forces or not.
    QCOMPARE(s.run.baseAccelX, counts ? -2.0 : 0.0);
    QCOMPARE(s.run.baseAccelY, counts ? -9.81 + 2.0 : -9.81);
}

void ForceLawsTest::magneticTermUsesInitialVelocity()
{
    Session s = wideScene();
    s.params.charge = 1;
    s.params.mass = 2;
    s.forces.magneticField = 2;
    s.forces.electricY = 1;
    s.initialVelocity = {3, 5, 0, 0};
    // The velocity used here is initialVelocity, with vx0 = 3 and vy0 = 5. With q = 1, B = 2 and m
    // = 2, the magnetic terms are 5 on x and −3 on y.
    prepareBaseAcceleration(s);
    QCOMPARE(s.run.baseAccelX, 5.0);        // q.B.vy0/m
    QCOMPARE(s.run.baseAccelY, 0.5 - 3.0);  // q.E/m - q.B.vx0/m
}

void ForceLawsTest::bodyRadiusDefault()
{
    Session s = wideScene();
    // A session that starts without a radius set gets 6380000, while a radius set by hand, here
    // 1737000, is left as it is.
    prepareBaseAcceleration(s);
    QCOMPARE(s.forces.bodyRadius, 6380000.0);
    s.forces.bodyRadius = 1737000;
    prepareBaseAcceleration(s);
    QCOMPARE(s.forces.bodyRadius, 1737000.0);
}

void ForceLawsTest::centralBody_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside") << 5 << 6e6 << true;
    QTest::newRow("on the surface") << 5 << 6380000.0 << true;
    QTest::newRow("outside") << 5 << 6.4e6 << false;
    QTest::newRow("not law 5") << 6 << 1.0 << false;
}

void ForceLawsTest::centralBody()
{
    QFETCH(int, law);
    QFETCH(double, distance);
    QFETCH(bool, inside);
    // The point sits at the given distance from the centre (1e6, 2e6), offset by d on each axis,
    // with y subtracted from originY for the canvas. A distance equal to the radius counts as
    // inside, and only law 5 reports a central body.
    Session s = sceneAt(25641.02564102564, 6000, 4000);
    s.forces.law = static_cast<ForceLaw>(law);
    s.forces.centreX = 1e6;
    s.forces.centreY = 2e6;
    // Along a diagonal, so that both coordinates take part.
    const double d = distance / std::sqrt(2.0);
    QCOMPARE(insideCentralBody(s, s.frame.originX + 1e6 + d, s.frame.originY - 2e6 - d), inside);
}

void ForceLawsTest::divisionByZero_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<double>("mass");
    QTest::newRow("Newton at the centre") << 5 << 1.0;
    QTest::newRow("Coulomb at the centre") << 6 << 1.0;
    QTest::newRow("zero mass") << 0 << 0.0;
}

void ForceLawsTest::divisionByZero()
{
    QFETCH(int, law);
    QFETCH(double, mass);
    Session s = wideScene();
    s.forces.law = static_cast<ForceLaw>(law);
    s.params.mass = mass;
    // The try covers both calls, so the test passes whichever of them raises DivisionByZero. That
    // can be a zero mass, or the mobile at O lying on the centre with r = 0.
    try {
        prepareBaseAcceleration(s);
        accelerationX(s, s.frame.originX, s.frame.originY, 1, 1);
        QFAIL("no error");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::DivisionByZero);
    }
}

QTEST_GUILESS_MAIN(ForceLawsTest)
#include "tst_forcelaws.moc"
