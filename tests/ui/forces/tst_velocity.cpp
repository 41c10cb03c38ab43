/*
 * Tests the initial-velocity commands of the forces window. The velocity can be defined by a drag
 * on the canvas, which only works once an origin is placed. It can also be edited in the modify
 * frame through a value and an angle, or through typed components, using keyboard navigation and
 * cancel. With turned axes, extra strip slots show the components along the turned axes. Each test
 * builds a ForcesFixture, places the origin, triggers a menu id, then checks the session's initial
 * velocity and scale, the strip captions and values, the scale box, the status prompt and pixels
 * in the velocity colour.
 */
#include "ForcesFixture.h"

#include "forces/ForceListEditing.h"
#include "shell/NumberFormat.h"
#include "support/Near.h"
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

namespace {

const QPointF kOrigin(3000, 5000);

// Strip values are compared as text in this pattern, so any rounding difference shows up as a
// mismatch.
QString valueText(double v) { return formatNumber(v, QStringLiteral("0.00E-0"), true); }

}  // namespace

class TestVelocity : public QObject {
    Q_OBJECT

private slots:
    void defineWaitsForTheOrigin();
    void drawnVelocity_data();
    void drawnVelocity();
    void modification_data();
    void modification();
    void modifyWithoutVelocityDoesNothing();
    void enterKeysOfTheFrame();
    void turnedAxes_data();
    void turnedAxes();
};

void TestVelocity::defineWaitsForTheOrigin()
{
    ForcesFixture f;
    // Without an origin, the define command changes nothing: there is no velocity mode and the
    // prompt stays the same.
    const QString idle = f.window->statusPrompt();
    f.trigger(MenuId::mnuvitdefin);
    QVERIFY(!f.canvas().modes().velocityMode);
    QCOMPARE(f.window->statusPrompt(), idle);

    f.placeOrigin(kOrigin);
    // The measuring mode is switched on so that the test can see the define command turn it off.
    f.canvas().modes().measureMode = true;  // a measuring tool left on
    f.trigger(MenuId::mnuvitdefin);
    QCOMPARE(f.window->commandCode(), 43);
    QVERIFY(f.canvas().modes().velocityMode);
    QVERIFY(!f.canvas().modes().measureMode);
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour positionner l'origine du vecteur vitesse, puis "
                            "étirer le vecteur avec la souris"));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("v(m/s)"));
    QCOMPARE(f.caption(StripSlot::Vy), QStringLiteral("vy(m/s)"));
    QVERIFY(!f.shown(StripSlot::Vx2));
    QCOMPARE(f.unit(), QStringLiteral("m/s"));
    // The scale box shows 5 m/s per cm with a decimal comma and stays editable until a velocity is
    // set.
    QCOMPARE(f.window->scaleBox()->text(), QStringLiteral("5,00E0"));
    QVERIFY(f.window->scaleBox()->isEnabled());

    // A typed velocity scale keeps the box closed.
    f.session().scales.velocityScaleSet = true;
    // Once a velocity scale has been typed, defining again leaves the box disabled.
    f.trigger(MenuId::mnuvitdefin);
    QVERIFY(!f.window->scaleBox()->isEnabled());
}

void TestVelocity::drawnVelocity_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("kept");
    // 390 canvas units are 1 cm, i.e. 5 m/s at the default scale.
    QTest::newRow("5 and 10 m/s") << kOrigin + QPointF(390, -780) << true;
    QTest::newRow("up and left") << kOrigin + QPointF(-1000, -200) << true;
    // A drag this short is discarded, leaving the velocity at zero.
    QTest::newRow("a tenth of a cm: dropped") << kOrigin + QPointF(30, -30) << false;
    // The release falls beyond the area, so the expected tip is clamped to areaRight - 50.
    QTest::newRow("outside the area: clamped") << QPointF(12500, 5000) << true;
}

void TestVelocity::drawnVelocity()
{
    QFETCH(QPointF, to);
    QFETCH(bool, kept);
    ForcesFixture f;
    Session& s = f.session();
    f.placeOrigin(kOrigin);
    f.trigger(MenuId::mnuvitdefin);
    // The press may be anywhere: the vector starts at the origin.
    f.drag(kOrigin + QPointF(200, 200), to);

    QVERIFY(!f.canvas().modes().velocityMode);
    QVERIFY(!f.window->scaleBox()->isEnabled());
    QCOMPARE(s.initialVelocity.startX, s.frame.originX);
    QCOMPARE(s.initialVelocity.startY, s.frame.originY);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());

    const double scale = 5.0 / 390;
    // The point the canvas actually received is used, then clamped the same way as in the 12500
    // row.
    QPointF tip = f.received(to);
    tip.setX(std::min(tip.x(), s.frame.areaRight - 50));
    const double vx = scale * (tip.x() - kOrigin.x());
    // Canvas y grows downward, so the vertical component is origin minus tip; 780 units up gives
    // 5/390*780 = 10.
    const double vy = scale * (kOrigin.y() - tip.y());
    const QPointF middle = (kOrigin + tip) / 2;
    // A discarded drag leaves both components at exactly 0, and nothing more is checked.
    if (!kept) {
        QCOMPARE(s.initialVelocity.vx, 0.0);
        QCOMPARE(s.initialVelocity.vy, 0.0);
        return;
    }
    VERIFY_NEAR(s.initialVelocity.vx, vx, 1e-9);
    VERIFY_NEAR(s.initialVelocity.vy, vy, 1e-9);
    QCOMPARE(f.value(StripSlot::Vx), valueText(vx));
    QCOMPARE(f.value(StripSlot::Vy), valueText(vy));
    QCOMPARE(f.value(StripSlot::V), valueText(std::hypot(vx, vy)));
    VERIFY_NEAR(s.initialVelocity.speed, std::hypot(vx, vy), 1e-9);
    QVERIFY(f.window->action(MenuId::mnuaxes).isEnabled());
    // The shaft runs from the origin to the release point, in the velocity colour.
    QVERIFY(f.pixelsNear((kOrigin + middle) / 2, s.colours.velocity) > 0);
    QVERIFY(f.pixelsNear((middle + tip) / 2, s.colours.velocity) > 0);
}

void TestVelocity::modification_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("components");  // typed with the coordinates box ticked
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    QTest::addColumn<double>("scaleFor1cm");

    // Expected components at 45.5° use 3.14159 for pi, giving about 3.505 and 3.566.
    const double c = 5 * std::cos(45.5 * 3.14159 / 180), s = 5 * std::sin(45.5 * 3.14159 / 180);
    const QStringList none;
    // Both a hair under 5 m/s: drawn between 1 and 5 cm at 1 cm for 1 m/s.
    QTest::newRow("90 degrees: vx exactly 0")
        << "5"
        << "90" << none << "" << false << 0.0 << 5 * std::sin(90 * 3.14159 / 180) << 1.0;
    QTest::newRow("45,5 degrees") << "5"
                                  << "45,5" << none << "" << false << c << s << 1.0;
    // Refused rows keep the starting (3, 4), the scale of 5 m/s per cm and a visible frame.
    QTest::newRow("361 refused") << "5"
                                 << "361" << none << "Réessayer" << true << 3.0 << 4.0 << 5.0;
    QTest::newRow("-400 refused") << "5"
                                  << "-400" << none << "Réessayer" << true << 3.0 << 4.0 << 5.0;
    QTest::newRow("0 refused") << "0"
                               << "10" << none << "Réessayer" << true << 3.0 << 4.0 << 5.0;
    QTest::newRow("point with the comma setting")
        << "2.5"
        << "10" << none << "Utiliser la virgule au lieu du point" << true << 3.0 << 4.0 << 5.0;
    QTest::newRow("not a number: nothing changes")
        << "abc"
        << "10" << none << "" << true << 3.0 << 4.0 << 5.0;
    // 100 m/s sets the scale to 25 m/s per cm.
    QTest::newRow("100 m/s: 1 cm for 25 m/s") << "100"
                                              << "0" << none << "" << false << 100.0 << 0.0 << 25.0;
    QTest::newRow("components 0 and 0")
        << "5"
        << "0" << QStringList{"0", "0"} << "" << false << 0.0 << 0.0 << 5.0;
    QTest::newRow("components") << "5"
                                << "0" << QStringList{"-2,5", "12"} << "" << false << -2.5 << 12.0
                                << 5.0;
    // An oversized component gets its own message and leaves the frame open.
    QTest::newRow("component too large: frame again")
        << "5"
        << "0" << QStringList{"1E41"} << "Réessayer : saisie incorrecte." << true << 3.0 << 4.0
        << 5.0;
}

void TestVelocity::modification()
{
    QFETCH(QString, value);
    QFETCH(QString, angle);
    QFETCH(QStringList, components);
    QFETCH(QString, message);
    QFETCH(bool, frameShown);
    QFETCH(double, vx);
    QFETCH(double, vy);
    QFETCH(double, scaleFor1cm);

    ForcesFixture f;
    Session& s = f.session();
    f.placeOrigin(kOrigin);
    // (3, 4) gives a speed of 5 and an angle of atan(4/3), about 53.1°.
    s.initialVelocity.vx = 3;
    s.initialVelocity.vy = 4;
    f.trigger(MenuId::mnuvitmodif);
    ModifyFrame& frame = f.modifyFrame();
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.title(), QStringLiteral("Modification de la vitesse"));
    QCOMPARE(frame.valueBox()->text(), QStringLiteral("5,00E0"));
    QCOMPARE(frame.angleBox()->text(),
             formatNumber(std::atan(4.0 / 3) * 180 / 3.14159, QStringLiteral("#0.0"), true));
    const QString storedAngle = frame.angleBox()->text();

    frame.valueBox()->setText(value);
    frame.angleBox()->setText(angle);
    // The coordinates box is ticked only when components are given; each one is queued as a dialog
    // answer, in order.
    frame.coordinatesBox()->setChecked(!components.isEmpty());
    for (const QString& c : components) f.dialogs->queueInput(c);
    frame.okButton()->click();

    QCOMPARE(f.lastMessage(), message);
    QCOMPARE(frame.isVisible(), frameShown);
    VERIFY_NEAR(s.initialVelocity.vx, vx, 1e-9);
    VERIFY_NEAR(s.initialVelocity.vy, vy, 1e-9);
    // At 90° the stored vx must be exactly 0, not merely within 1e-9.
    if (vx == 0) QCOMPARE(s.initialVelocity.vx, 0.0);
    // Scale times 390 gives m/s per cm of drawing.
    VERIFY_NEAR_RELATIVE(s.scales.velocity * 390, scaleFor1cm, 1e-12);
    // After a refusal at least one box must show the stored value again; for the comma message
    // both must.
    if (message == "Réessayer" || message.startsWith("Utiliser")) {
        // The refused box gets the stored value back.
        QVERIFY(frame.valueBox()->text() == QStringLiteral("5,00E0") ||
                frame.angleBox()->text() == storedAngle);
        if (message.startsWith("Utiliser")) {
            QCOMPARE(frame.valueBox()->text(), QStringLiteral("5,00E0"));
            QCOMPARE(frame.angleBox()->text(), storedAngle);
        }
    }
    if (scaleFor1cm == 25) {
        // 100 m/s at 1 cm for 25 m/s: 4 cm from the origin.
        QVERIFY(f.pixelsNear(kOrigin + QPointF(4 * 390 - 100, 0), s.colours.velocity) > 0);
        QCOMPARE(f.pixelsNear(kOrigin + QPointF(4 * 390 + 150, 0), s.colours.velocity), 0);
        QCOMPARE(f.window->scaleBox()->text(), QStringLiteral("2,50E1"));
    }
    // When the velocity ends at zero, no vector is drawn near the origin.
    if (!frameShown && vx == 0 && vy == 0) {
        // Nothing drawn for a zero velocity.
        QCOMPARE(f.pixelsNear(kOrigin + QPointF(200, -200), s.colours.velocity), 0);
    }
}

void TestVelocity::modifyWithoutVelocityDoesNothing()
{
    ForcesFixture f;
    f.placeOrigin(kOrigin);
    f.trigger(MenuId::mnuvitmodif);
    // With no velocity set, the modify frame does not open.
    QVERIFY(!f.modifyFrame().isVisible());
}

void TestVelocity::enterKeysOfTheFrame()
{
    ForcesFixture f;
    Session& s = f.session();
    f.placeOrigin(kOrigin);
    s.initialVelocity.vx = 3;
    s.initialVelocity.vy = 4;
    f.trigger(MenuId::mnuvitmodif);
    ModifyFrame& frame = f.modifyFrame();
    frame.activateWindow();
    frame.valueBox()->setFocus();
    frame.valueBox()->setText(QStringLiteral("10"));
    // Return in the value box only moves focus to the angle box; Return there applies the change
    // and closes the frame.
    QTest::keyClick(frame.valueBox(), Qt::Key_Return);
    QVERIFY(frame.angleBox()->hasFocus());
    QCOMPARE(s.initialVelocity.vx, 3.0);  // not applied yet
    frame.angleBox()->setText(QStringLiteral("180"));
    QTest::keyClick(frame.angleBox(), Qt::Key_Return);
    QVERIFY(!frame.isVisible());
    // 10 m/s at 180° gives (-10, 0), and vy must be exactly 0.
    VERIFY_NEAR(s.initialVelocity.vx, -10, 1e-9);
    QCOMPARE(s.initialVelocity.vy, 0.0);

    // Annuler changes nothing.
    f.trigger(MenuId::mnuvitmodif);
    frame.valueBox()->setText(QStringLiteral("99"));
    // Cancelling closes the frame without applying the typed 99.
    frame.cancelButton()->click();
    QVERIFY(!frame.isVisible());
    VERIFY_NEAR(s.initialVelocity.vx, -10, 1e-9);
}

void TestVelocity::turnedAxes_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("axisAngle");
    // One row per step with axes at 30°, plus a drawn row with unturned axes.
    for (const char* step : {"Définir", "drawn", "Modifier", "OK"})
        QTest::newRow(qPrintable(QStringLiteral("%1, axes at 30°").arg(QString::fromUtf8(step))))
            << QString::fromUtf8(step) << 30.0;
    QTest::newRow("drawn, axes not turned") << "drawn" << 0.0;
}

// With turned axes the velocity shows its components along x' and y' too.
void TestVelocity::turnedAxes()
{
    QFETCH(QString, step);
    QFETCH(double, axisAngle);
    ForcesFixture f;
    Session& s = f.session();
    f.placeOrigin(kOrigin);
    s.frame.axisAngle = axisAngle;
    // After Définir alone no velocity exists, so the expected components stay zero.
    VectorComponents v{0, 0};
    if (step == "Définir" || step == "drawn") {
        f.trigger(MenuId::mnuvitdefin);
        if (step == "drawn") {
            f.drag(kOrigin, kOrigin + QPointF(390, -780));
            v = {s.initialVelocity.vx, s.initialVelocity.vy};
        }
    } else {
        s.initialVelocity.vx = 3;
        s.initialVelocity.vy = 4;
        f.trigger(MenuId::mnuvitmodif);
        v = {3, 4};
        if (step == "OK") {
            f.modifyFrame().valueBox()->setText(QStringLiteral("10"));
            f.modifyFrame().angleBox()->setText(QStringLiteral("90"));
            f.modifyFrame().okButton()->click();
            // 10 m/s at 90° gives (0, 10).
            v = {0, 10};
        }
    }

    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("v(m/s)"));
    // The primed rows show only when the axes are turned.
    QCOMPARE(f.shown(StripSlot::Vx2), axisAngle != 0);
    QCOMPARE(f.shown(StripSlot::Vy2), axisAngle != 0);
    if (axisAngle == 0) return;
    QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("v'x(m/s)"));
    QCOMPARE(f.caption(StripSlot::Vy2), QStringLiteral("v'y(m/s)"));
    // The expected primed values come from the same rotatedComponents helper applied to the
    // velocity set in that step.
    const VectorComponents turned = rotatedComponents(v, axisAngle);
    QCOMPARE(f.value(StripSlot::Vx2), valueText(turned.x));
    QCOMPARE(f.value(StripSlot::Vy2), valueText(turned.y));
}

QTEST_MAIN(TestVelocity)
#include "tst_velocity.moc"
