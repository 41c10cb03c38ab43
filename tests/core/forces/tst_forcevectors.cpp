/*
 * Tests the geometry of dragged and typed force vectors and the switching between gravity,
 * electric and magnetic fields. The drag helpers turn two canvas points and a newtons-per-unit
 * scale into physical components. The rescaling helpers choose a scale that draws the dominant
 * component between 390 and 1950 canvas units, that is 1 to 5 cm. The field tests build a
 * ForceModel, a FieldDrawing and a RunState, apply one command, then check the law, the friction
 * kind and the stored field quantities. The magnetic tests call the button functions in sequence
 * on one model and drawing, so each step depends on the state left by the previous one.
 */
#include "forces/FieldTransitions.h"
#include "forces/VectorGeometry.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace vortilo;

class TestForceVectors : public QObject {
    Q_OBJECT

private slots:
    void dragGivesPhysicalComponents();
    void shortVectorsAreNotKept_data();
    void shortVectorsAreNotKept();
    void typedAngles_data();
    void typedAngles();
    void rescaling_data();
    void rescaling();
    void tailKeepsItsCanvasPoint();
    void fieldCommands_data();
    void fieldCommands();
    void magneticButtons();
    void removingKeepsTheMagneticValue();
};

void TestForceVectors::dragGivesPhysicalComponents()
{
    // y grows downwards on the canvas and upwards in physics.
    const VectorComponents v = componentsFromDrag({1000, 4000}, {1390, 3220}, 5.0 / 390);
    QCOMPARE(v.x, 5.0);
    QCOMPARE(v.y, 10.0);
}

void TestForceVectors::shortVectorsAreNotKept_data()
{
    QTest::addColumn<double>("dx");  // canvas units
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("tooShort");
    QTest::newRow("nothing") << 0.0 << 0.0 << true;
    // 39 units along both axes is still too short although its length is about 55 units, while 40
    // along one axis is kept, so the threshold applies to each component rather than to the
    // length.
    QTest::newRow("39 on both axes") << 39.0 << -39.0 << true;
    QTest::newRow("40 along x") << 40.0 << 0.0 << false;
    QTest::newRow("40 along y") << 0.0 << -40.0 << false;
}

void TestForceVectors::shortVectorsAreNotKept()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, tooShort);
    // The same scale goes to the drag conversion and to tooShortToKeep, so the 40-unit threshold
    // is in canvas units whatever the scale.
    const double s = 5.0 / 390;
    QCOMPARE(tooShortToKeep(componentsFromDrag({2000, 2000}, {2000 + dx, 2000 + dy}, s), s),
             tooShort);
}

void TestForceVectors::typedAngles_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The expected values for 45.5° go through kAnglePi, as componentsFromPolar does.
    const double c = 2 * std::cos(45.5 * kAnglePi / 180), s = 2 * std::sin(45.5 * kAnglePi / 180);
    QTest::newRow("0") << 0.0 << 2.0 << 0.0;
    QTest::newRow("90") << 90.0 << 0.0 << 2.0;
    QTest::newRow("180") << 180.0 << -2.0 << 0.0;
    // The -180 and 270 rows must land on the same axes as 180 and -90, so angles outside 0..180
    // are covered.
    QTest::newRow("-180") << -180.0 << -2.0 << 0.0;
    QTest::newRow("-90") << -90.0 << 0.0 << -2.0;
    QTest::newRow("270") << 270.0 << 0.0 << -2.0;
    QTest::newRow("45.5") << 45.5 << c << s;
}

void TestForceVectors::typedAngles()
{
    QFETCH(double, angle);
    QFETCH(double, x);
    QFETCH(double, y);
    const VectorComponents v = componentsFromPolar(2, angle);
    // Axis angles give exact zeros, not 1e-6 leftovers of the rounded pi;
    // the other component keeps the rounded pi.
    for (auto [got, want] : {std::pair{v.x, x}, std::pair{v.y, y}}) {
        // Exact equality is required only where the expected component is zero; the other
        // component gets a 1e-9 margin.
        if (want == 0)
            QCOMPARE(got, 0.0);
        else
            VERIFY_NEAR(got, want, 1e-9);
    }
}

void TestForceVectors::rescaling_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    const double s = 5.0 / 390;
    // At 5/390, a value of 100 would span 7800 units, 20 cm; the expected 25/390 draws it 100 ×
    // 390 / 25 = 1560 units, 4 cm.
    QTest::newRow("100 m/s: 1 cm for 25 m/s") << 100.0 << 0.0 << s << 25.0 / 390;
    QTest::newRow("inside 1..5 cm: unchanged") << 3.0 << 20.0 << s << s;
    // The larger absolute component, 200, sets the scale: at 125/390 it spans 200 × 390 / 125 =
    // 624 units, 1.6 cm.
    QTest::newRow("dominant y decides") << 1.0 << -200.0 << s << 125.0 / 390;
    // At 5/390, 0.5 spans only 39 units. One division by 5 gives 1/390 and still only 195 units. A
    // second gives 0.2/390, and 0.5 then spans 975 units, 2.5 cm.
    QTest::newRow("small: scale divided twice") << 0.5 << 0.0 << s << 0.2 / 390;
    QTest::newRow("zero: unchanged") << 0.0 << 0.0 << s << s;
    QTest::newRow("infinite: unchanged") << inf << 0.0 << s << s;
    QTest::newRow("zero scale: unchanged") << 5.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative scale: unchanged") << 5.0 << 0.0 << -s << -s;
    // An expected value of 0 marks this row for the range check alone: the slot then only verifies
    // that the dominant component lands between 390 and 1950 units.
    QTest::newRow("huge component") << 1e40 << 0.0 << s << 0.0;  // checked by range below
}

void TestForceVectors::rescaling()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, scale);
    QFETCH(double, expected);
    const double result = rescaledVectorScale({x, y}, scale);
    // The absolute value of whichever component has the larger magnitude; y is taken on a tie.
    const double dominant = std::abs(std::abs(x) > std::abs(y) ? x : y);
    // Only the huge-component row reaches this branch, since the zero-scale row also expects 0 but
    // fails scale > 0.
    if (expected == 0 && scale > 0) {
        // Drawn between 1 and 5 cm whatever the magnitude.
        QVERIFY(dominant / result >= 390 && dominant / result <= 5 * 390);
        return;
    }
    VERIFY_NEAR_RELATIVE(result, expected, 1e-12);
    // Zero, infinite and NaN components and non-positive results skip the range checks; the 1e-9
    // slack absorbs rounding at exactly 1 or 5 cm.
    if (result > 0 && dominant > 0 && std::isfinite(dominant)) {
        QVERIFY(dominant / result >= 390 - 1e-9);
        QVERIFY(dominant / result <= 5 * 390 + 1e-9);
        QVERIFY(!longerThanTenCentimetres({x, y}, result));
    }
}

void TestForceVectors::tailKeepsItsCanvasPoint()
{
    // The new scale is five times the old one, and the stored point is a canvas point multiplied
    // by the old scale.
    const double oldScale = 10000.0 / 390, newScale = 50000.0 / 390;
    const QPointF stored(3000 * oldScale, 2000 * oldScale);
    // Dividing the moved point by the new scale must give back canvas 3000, 2000, so the tail
    // stays where it was drawn.
    const QPointF moved = rescaledPoint(stored, oldScale, newScale);
    VERIFY_NEAR_RELATIVE(moved.x() / newScale, 3000.0, 1e-12);
    VERIFY_NEAR_RELATIVE(moved.y() / newScale, 2000.0, 1e-12);
}

void TestForceVectors::fieldCommands_data()
{
    QTest::addColumn<int>("lawBefore");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("lawAfter");
    QTest::addColumn<double>("gravityY");
    QTest::addColumn<double>("inclined");
    QTest::addColumn<int>("kindBefore");  // friction term
    QTest::addColumn<int>("kindAfter");

    // On a 30° incline, g' = 9.81 sin 30° ≈ 4.905; the rows expect it as a negative gravityY and
    // as a positive inclinedGravity.
    const double gp = 9.81 * std::sin(30 * kAnglePi / 180);
    QTest::newRow("g from constant forces") << 0 << "g" << 8 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("g keeps the pendulum") << 7 << "g" << 7 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("g after E") << 10 << "g" << 8 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("g' replaces the pendulum") << 7 << "g'" << 8 << -gp << gp << 0 << 0;
    // A law whose force stays drawn and listed keeps acting under g and g'.
    QTest::newRow("g keeps a spring") << 3 << "g" << 3 << -9.81 << 0.0 << 1 << 1;
    QTest::newRow("g' keeps a spring") << 3 << "g'" << 3 << -gp << gp << 0 << 0;
    QTest::newRow("g keeps Newton") << 5 << "g" << 5 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("g' keeps Coulomb") << 6 << "g'" << 6 << -gp << gp << 0 << 0;
    QTest::newRow("E") << 8 << "E" << 10 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("B") << 0 << "B" << 9 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("Supprimer") << 9 << "Supprimer" << 0 << 0.0 << 0.0 << 0 << 0;
    // A friction keeps braking whatever field comes after it.
    QTest::newRow("B after fluid friction") << 1 << "B" << 9 << -9.81 << 0.0 << 0 << 1;
    QTest::newRow("E after solid friction") << 2 << "E" << 10 << -9.81 << 0.0 << 0 << 2;
    QTest::newRow("g keeps fluid friction") << 1 << "g" << 1 << -9.81 << 0.0 << 0 << 0;
    QTest::newRow("g' keeps solid friction") << 2 << "g'" << 2 << -gp << gp << 0 << 0;
    QTest::newRow("Supprimer keeps a friction law")
        << 1 << "Supprimer" << 1 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("Supprimer after E with friction")
        << 10 << "Supprimer" << 1 << 0.0 << 0.0 << 1 << 0;
    QTest::newRow("Supprimer after g with friction")
        << 8 << "Supprimer" << 2 << 0.0 << 0.0 << 2 << 0;
    QTest::newRow("Supprimer keeps a spring and its friction")
        << 3 << "Supprimer" << 3 << 0.0 << 0.0 << 1 << 1;
    QTest::newRow("Supprimer keeps Newton") << 5 << "Supprimer" << 5 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("Supprimer keeps Coulomb") << 6 << "Supprimer" << 6 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("Supprimer keeps the pendulum") << 7 << "Supprimer" << 7 << 0.0 << 0.0 << 0 << 0;
}

void TestForceVectors::fieldCommands()
{
    QFETCH(int, lawBefore);
    QFETCH(QString, command);
    QFETCH(int, lawAfter);
    QFETCH(double, gravityY);
    QFETCH(double, inclined);
    QFETCH(int, kindBefore);
    QFETCH(int, kindAfter);

    ForceModel model;
    FieldDrawing fields;
    RunState run;
    // Non-zero base accelerations let the Supprimer rows show that removeFields resets them to 0.
    run.baseAccelX = run.baseAccelY = 3;
    model.law = ForceLaw(lawBefore);
    model.frictionKind = FrictionKind(kindBefore);
    model.gravityY = -9.81;
    // A non-zero electric value shows which commands clear it: only Supprimer resets it to 0.
    model.electricX = 500;
    if (command == "g") selectUniformGravity(model, fields, 9.81);
    if (command == "g'") selectInclinedGravity(model, fields, 9.81, 30);
    if (command == "E") selectElectricField(model);
    if (command == "B") selectMagneticField(model, fields);
    if (command == "Supprimer") removeFields(model, fields, run);

    QCOMPARE(int(model.law), lawAfter);
    QCOMPARE(int(model.frictionKind), kindAfter);
    QCOMPARE(model.gravityX, 0.0);
    // Adding 1 to both sides lets the rows that expect 0 pass a relative comparison.
    VERIFY_NEAR_RELATIVE(1 + model.gravityY, 1 + gravityY, 1e-12);
    VERIFY_NEAR_RELATIVE(1 + fields.inclinedGravity, 1 + inclined, 1e-12);
    if (command == "Supprimer") {
        QCOMPARE(model.electricX, 0.0);
        QCOMPARE(run.baseAccelX, 0.0);
        QCOMPARE(run.baseAccelY, 0.0);
    } else {
        QCOMPARE(model.electricX, 500.0);  // g and E coexist in the stored quantities
    }
}

void TestForceVectors::magneticButtons()
{
    ForceModel model;
    FieldDrawing fields;
    // A fresh "B": 1 mT into the plane.
    selectMagneticField(model, fields);
    QCOMPARE(model.magneticField, -0.001);
    QVERIFY(fields.magneticInward);
    QCOMPARE(int(model.law), 9);

    // Three decreases bring the shown value to exactly 0. Two step divisions leave a step of 1e-5,
    // and one increase shows that step. The reverse then stores +1e-5 and marks the field outward.
    for (int i = 0; i < 3; ++i) decreaseMagnetic(fields);
    QCOMPARE(fields.shownFieldValue, 0.0);
    divideMagneticStep(fields);
    divideMagneticStep(fields);
    VERIFY_NEAR_RELATIVE(fields.magneticStep, 1e-5, 1e-12);
    increaseMagnetic(fields);
    reverseMagnetic(model, fields);
    VERIFY_NEAR_RELATIVE(model.magneticField, 1e-5, 1e-12);
    QVERIFY(!fields.magneticInward);

    // The step never reaches 0 or infinity, so the buttons keep working.
    for (int i = 0; i < 100; ++i) divideMagneticStep(fields);
    QVERIFY(fields.magneticStep >= 1e-40);
    for (int i = 0; i < 200; ++i) multiplyMagneticStep(fields);
    QVERIFY(fields.magneticStep <= 1e40);
    for (int i = 0; i < 5; ++i) increaseMagnetic(fields);
    // Five increases at the largest step must still confirm to a finite field. It is positive
    // because the earlier reverse left the field outward.
    confirmMagnetic(model, fields);
    QVERIFY(std::isfinite(model.magneticField));
    QVERIFY(model.magneticField > 0);

    // Choosing B again while it is on keeps its direction.
    setMagneticField(model, fields, -0.02);
    selectMagneticField(model, fields);
    QCOMPARE(model.magneticField, -0.02);
    QVERIFY(fields.magneticInward);
}

void TestForceVectors::removingKeepsTheMagneticValue()
{
    ForceModel model;
    FieldDrawing fields;
    RunState run;
    // removeFields zeroes the field and returns the law to 0, yet the next selectMagneticField
    // brings back 0.05 outward, so the last value outlives the removal.
    setMagneticField(model, fields, 0.05);
    removeFields(model, fields, run);
    QCOMPARE(model.magneticField, 0.0);
    QCOMPARE(int(model.law), 0);

    selectMagneticField(model, fields);
    QCOMPARE(model.magneticField, 0.05);
    QCOMPARE(fields.shownFieldValue, 0.05);
    QVERIFY(!fields.magneticInward);

    // The same holds for an inward value: -0.3 comes back with magneticInward set.
    setMagneticField(model, fields, -0.3);
    removeFields(model, fields, run);
    selectMagneticField(model, fields);
    QCOMPARE(model.magneticField, -0.3);
    QVERIFY(fields.magneticInward);
}

// Runs the slots without a GUI application, and the .moc include supplies the meta-object code for
// this file's class.
QTEST_GUILESS_MAIN(TestForceVectors)
#include "tst_forcevectors.moc"
