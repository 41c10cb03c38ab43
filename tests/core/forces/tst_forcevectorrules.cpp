/*
 * Checks the pure rules applied when a force vector is entered. These cover when a force named as
 * the weight draws a magnitude or direction warning, which motion law survives adding a force, and
 * which typed components are accepted in world and turned axes. They also cover how turned
 * components convert back and how the drawing scale changes after a modification. Every check
 * calls free functions with plain numbers, so no model or window state is shared between slots.
 * Each data-driven slot reads the columns of its _data table by name.
 */
#include "forces/ForceListEditing.h"
#include "forces/ForceVectorRules.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;

class TestForceVectorRules : public QObject {
    Q_OBJECT

private slots:
    void weightQuestions_data();
    void weightQuestions();
    void weightQuestionTexts();
    void lawAfterAdding_data();
    void lawAfterAdding();
    void typedComponents_data();
    void typedComponents();
    void turnedComponentsRoundTrip();
    void scaleAfterModification();
};

void TestForceVectorRules::weightQuestions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<bool>("asksMagnitude");
    QTest::addColumn<bool>("asksDirection");

    // Ten degrees in radians through kAnglePi, so the tilted row uses the same angle conversion as
    // the program.
    const double tilt = 10 * kAnglePi / 180;
    // m = 1 kg, g = 9.81 N/kg throughout.
    QTest::newRow("p of 5 N down") << "p" << 0.0 << -5.0 << true << false;
    QTest::newRow("P of m g down") << "P" << 0.0 << -9.81 << false << false;
    // 9.95 is about 1.4 % above 9.81 and 10.02 in the next row about 2.1 % above, so the pair
    // brackets the tolerance on P against m g.
    QTest::newRow("within 2 %") << "P" << 0.0 << -9.95 << false << false;
    QTest::newRow("just beyond 2 %") << "P" << 0.0 << -10.02 << true << false;
    QTest::newRow("m g tilted 10 degrees")
        << "P" << 9.81 * std::sin(tilt) << -9.81 * std::cos(tilt) << false << true;
    // A 0.2 N horizontal component beside 9.81 N draws no question, while the tilted row has Px =
    // 9.81 sin 10° ≈ 1.70 N and does.
    QTest::newRow("Px of 0.2 N is vertical enough") << "P" << 0.2 << -9.81 << false << false;
    QTest::newRow("not the weight") << "F" << 3.0 << 0.0 << false << false;
    // Only names accepted by isWeightName reach the questions, so for "F" and "PP" both expected
    // answers are false whatever the components.
    QTest::newRow("PP is not the weight") << "PP" << 0.0 << -5.0 << false << false;
}

void TestForceVectorRules::weightQuestions()
{
    QFETCH(QString, name);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(bool, asksMagnitude);
    QFETCH(bool, asksDirection);
    const bool weight = isWeightName(name);
    // The && short-circuits, so neither question function is called for a name that is not the
    // weight.
    QCOMPARE(weight && weightMagnitudeQuestion({fx, fy}, 1, 9.81, true).has_value(), asksMagnitude);
    QCOMPARE(weight && weightDirectionQuestion({fx, fy}, true).has_value(), asksDirection);
}

void TestForceVectorRules::weightQuestionTexts()
{
    // With the last argument true the numbers in the text are written with a decimal comma and two
    // decimals.
    QCOMPARE(*weightMagnitudeQuestion({0, -5}, 1, 9.81, true),
             QStringLiteral("Attention ! Si P représente le poids de l'objet, il doit être tel "
                            "que P = mg. \n"
                            "Or, P = 5,00 N et le produit mg vaut 9,81 N.\n"
                            "Pour redéfinir P, cliquer sur Annuler.\n"
                            "Pour conserver tout de même la valeur de P, clicker sur OK"));
    // With false the text uses a decimal point, and -1.7034 is rounded to -1.70.
    QCOMPARE(*weightDirectionQuestion({-1.7034, -9.66}, false),
             QStringLiteral("Attention ! Si P représente le poids de l'objet, il doit être "
                            "vertical. \n"
                            "Or, Px = -1.70 N.\n"
                            "Pour redéfinir P, cliquer sur Annuler.\n"
                            "Pour conserver tout de même la valeur de P, clicker sur OK"));
    // A zero force is dropped before any question: no division by zero.
    QVERIFY(!weightMagnitudeQuestion({0, 0}, 1, 9.81, true));
}

void TestForceVectorRules::lawAfterAdding_data()
{
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("after");
    // The laws in the first list keep their value; each law in the second comes back as 0, the
    // constant-forces law named in the row title.
    for (int law : {0, 1, 2, 3, 4, 8}) QTest::addRow("law %d kept", law) << law << law;
    for (int law : {5, 6, 7, 9, 10}) QTest::addRow("law %d to constant forces", law) << law << 0;
}

void TestForceVectorRules::lawAfterAdding()
{
    QFETCH(int, law);
    QFETCH(int, after);
    // The int is converted to ForceLaw and back, so the comparison is on the enumerator's numeric
    // value.
    QCOMPARE(int(lawAfterAddingForce(ForceLaw(law))), after);
}

void TestForceVectorRules::typedComponents_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("world");
    QTest::addColumn<bool>("turned");

    QTest::newRow("ordinary") << 3.0 << -4.0 << true << true;
    QTest::newRow("one zero") << 0.0 << 2.0 << true << true;
    // The world check rejects components that are both zero or negligible, or that hold a huge or
    // NaN value; the turned check also rejects a tiny component beside a 2 N one.
    QTest::newRow("both zero") << 0.0 << 0.0 << false << false;
    QTest::newRow("tiny and zero") << 1e-41 << 0.0 << false << false;
    QTest::newRow("tiny beside a force") << 1e-41 << 2.0 << true << false;
    QTest::newRow("huge") << 2e40 << 1.0 << false << false;
    QTest::newRow("not a number") << std::nan("") << 1.0 << false << false;
}

void TestForceVectorRules::typedComponents()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, world);
    QFETCH(bool, turned);
    QCOMPARE(acceptableWorldComponents({x, y}), world);
    QCOMPARE(acceptableTurnedComponents({x, y}), turned);
}

void TestForceVectorRules::turnedComponentsRoundTrip()
{
    // Degrees go through 3.14159 as everywhere in the program: an angle past
    // 180 degrees comes back a few millionths of a newton off.
    const VectorComponents world{3, -4};
    // Each angle goes to turned axes and back, and the 1e-4 tolerance covers the error from the
    // rounded pi noted above.
    for (double theta : {30.0, -45.0, 120.0}) {
        const VectorComponents back = fromTurnedComponents(rotatedComponents(world, theta), theta);
        VERIFY_NEAR2(back.x, world.x, 1e-4, qPrintable(QString::number(theta)));
        VERIFY_NEAR2(back.y, world.y, 1e-4, qPrintable(QString::number(theta)));
    }
    // Axes turned by 30 degrees: F'x along x' is a force at 30 degrees.
    const VectorComponents along = fromTurnedComponents({2, 0}, 30);
    // QCOMPARE on doubles is a fuzzy comparison, and the expected values use the same kAnglePi as
    // the code under test.
    QCOMPARE(along.x, 2 * std::cos(30 * kAnglePi / 180));
    QCOMPARE(along.y, 2 * std::sin(30 * kAnglePi / 180));
}

void TestForceVectorRules::scaleAfterModification()
{
    // At 1/390 N per canvas unit, 1 N spans 390 units, which is the centimetre here.
    const double scale = 1.0 / 390;  // 1 cm for 1 N
    // 20 N alone: 1 cm for 5 N, so it is drawn 4 cm long.
    QCOMPARE(forceScaleAfterModification({0, 20}, scale, true), 5 * scale);
    QCOMPARE(forceScaleAfterModification({0, 20}, scale, false), scale);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, and the .moc include supplies the
// meta-object code for the class declared in this file.
QTEST_GUILESS_MAIN(TestForceVectorRules)
#include "tst_forcevectorrules.moc"
