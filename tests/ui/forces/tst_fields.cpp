/*
 * Exercises the field commands through ForcesFixture: uniform and inclined gravity, the electric
 * field set by a drag, the magnetic field set through MagneticFrame, the shared modify frame for E
 * and B, and field removal. The fixture triggers menu entries, queues dialog answers and sends
 * mouse events. It then reads back the Session, the label strip captions and values, the scale box
 * and the pixels near given canvas points. Arrows and symbols are checked by looking for
 * field-coloured pixels at points worked out from the scale, at 390 canvas units to the
 * centimetre. Several tests also check that the label strip narrows while a frame is open and gets
 * its width back however the frame closes.
 */
#include "ForcesFixture.h"

#include "render/scene/PendulumDrawing.h"
#include "shell/NumberFormat.h"
#include "simulation/Pendulum.h"
#include "support/Near.h"
#include "ui/forces/MagneticFrame.h"
#include "ui/frame/FrameCommands.h"
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

namespace {

// Formats in the exponent form that the strip uses for E components, for comparison with f.value.
QString valueText(double v) { return formatNumber(v, QStringLiteral("0.00E-0"), true); }

// Top middle of the drawing area, where the field symbols sit.
QPointF symbolTop(const WorldFrame& f)
{
    return QPointF((f.areaLeft + f.areaRight) / 2, f.areaTop);
}

}  // namespace

class TestFields : public QObject {
    Q_OBJECT

private slots:
    void gravity();
    void gravityKeepsThePendulum();
    void inclinedGravity();
    void inclinedGravityReplacesThePendulum();
    void electricGesture();
    void typedScaleKeepsTheTail();
    void magneticFrame();
    void removeThenBRestoresB();
    void modifyElectric_data();
    void modifyElectric();
    void modifyMagnetic_data();
    void modifyMagnetic();
    void removeFields();
    void stripAndFramesComeBack();
    void stripComesBackAfterModifyB_data();
    void stripComesBackAfterModifyB();
};

void TestFields::gravity()
{
    ForcesFixture f;
    Session& s = f.session();
    s.scales.gravity = 10.0 / 390;  // doubled by the acceleration tool
    f.trigger(MenuId::mnug);
    QCOMPARE(f.window->commandCode(), 60);
    QCOMPARE(int(s.forces.law), 8);
    QCOMPARE(s.forces.gravityY, -9.81);
    // mnug sets 1 cm for 5 m/s² whatever was there before, so the scale per unit is 5/390.
    VERIFY_NEAR_RELATIVE(s.scales.gravity, 5.0 / 390, 1e-12);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("g(m/s2)"));
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("gx(m/s2)"));
    // V shows the size and Vy the signed y part, both with a decimal comma.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("9,81"));
    QCOMPARE(f.value(StripSlot::Vy), QStringLiteral("-9,81"));
    QVERIFY(!f.shown(StripSlot::Alpha));
    QVERIFY(f.shown(StripSlot::Vy));
    QCOMPARE(f.unit(), QStringLiteral("m/s2"));
    // The scale box shows the value per centimetre and is locked for gravity.
    QCOMPARE(f.window->scaleBox()->text(), QStringLiteral("5"));
    QVERIFY(!f.window->scaleBox()->isEnabled());
    QCOMPARE(f.valueRow(ValueRow::Gravity), QStringLiteral("9,81"));
    // The arrow: 9.81 m/s2 at 1 cm for 5 m/s2 is 765 canvas units long.
    const QPointF top = symbolTop(s.frame) + QPointF(0, 500);
    // The arrow starts 500 units below the top, so 400 further lies on it and 900 further is past
    // its tip.
    QVERIFY(f.pixelsNear(top + QPointF(0, 400), s.colours.field) > 0);
    QCOMPARE(f.pixelsNear(top + QPointF(0, 900), s.colours.field), 0);
}

void TestFields::gravityKeepsThePendulum()
{
    ForcesFixture f;
    f.session().forces.law = ForceLaw::Pendulum;
    f.trigger(MenuId::mnug);
    // 7 is the Pendulum law set above: g is stored but the law is kept.
    QCOMPARE(int(f.session().forces.law), 7);
    QCOMPARE(f.session().forces.gravityY, -9.81);
}

void TestFields::inclinedGravity()
{
    ForcesFixture f;
    Session& s = f.session();
    // A point is refused with the comma setting and the question comes again.
    f.dialogs->queueInput(QStringLiteral("30.0"));
    f.dialogs->queueInput(QStringLiteral("30"));
    f.trigger(MenuId::mnugsinalpha);
    QCOMPARE(f.dialogs->calls.front().text, QStringLiteral("valeur de l'angle alpha (en °)"));
    QCOMPARE(f.dialogs->calls.front().title, QStringLiteral("angle"));
    // calls.front() is the first question, whose proposed default is 30.
    QCOMPARE(f.dialogs->calls.front().defaultText, QStringLiteral("30"));
    QCOMPARE(f.messages().size(), std::size_t(1));
    QCOMPARE(f.lastMessage(), QStringLiteral("Utiliser la virgule au lieu du point"));

    // The expectation uses 3.14159 for pi; the exact comparison below needs the command to reach
    // the same double, 9.81 × sin 30° ≈ 4.905.
    const double gp = 9.81 * std::sin(30 * 3.14159 / 180);
    VERIFY_NEAR(s.forces.gravityY, -4.905, 1e-5);
    QCOMPARE(s.forces.gravityY, -gp);
    QCOMPARE(int(s.forces.law), 8);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("g'(m/s2)"));
    QCOMPARE(f.value(StripSlot::V), formatNumber(gp, QStringLiteral("#0.00"), true));
    const QPointF top = symbolTop(s.frame) + QPointF(0, 500);
    QVERIFY(f.pixelsNear(top + QPointF(0, 300), s.colours.field) > 0);
    // 4.905 m/s² at 5 m/s² per centimetre is 382 units, so 300 is on the arrow and 500 is past it.
    QCOMPARE(f.pixelsNear(top + QPointF(0, 500), s.colours.field), 0);  // 382 units long

    // Cancel changes nothing.
    f.dialogs->queueInputCancel();
    f.trigger(MenuId::mnugsinalpha);
    QCOMPARE(s.forces.gravityY, -gp);
    // The inclination typed earlier stays 30.
    QCOMPARE(s.fields.inclination, 30.0);
}

void TestFields::inclinedGravityReplacesThePendulum()
{
    ForcesFixture f;
    Session& s = f.session();
    s.frame.metresPerUnit = kPendulumMetresPerUnit;
    // O is placed at canvas (6000, 6000) in the pendulum scale.
    s.frame.originX = 6000 * s.frame.metresPerUnit;
    s.frame.originY = 6000 * s.frame.metresPerUnit;
    s.forces.law = ForceLaw::Pendulum;
    s.pendulum.wireLength = 1;
    s.pendulum.initialAngle = 0.3;
    // Draws the pendulum before the command, so its support is on the canvas and can be seen to
    // go.
    drawPendulumFigure(s, f.window->surface());
    // The support, 1 m (3900 canvas units) above O.
    const QPointF support(6000 + 200, 6000 - 3900);
    const auto supportColour = static_cast<ColourNumber>(s.forceList.nextColour);
    QVERIFY(f.pixelsNear(support, supportColour) > 0);

    f.dialogs->queueInput(QStringLiteral("30"));
    f.trigger(MenuId::mnugsinalpha);
    // The law becomes 8, the value mnug also gives, in place of the pendulum.
    QCOMPARE(int(s.forces.law), 8);
    // The pendulum no longer acts, and is no longer drawn.
    QCOMPARE(f.pixelsNear(support, supportColour), 0);
}

void TestFields::electricGesture()
{
    ForcesFixture f;
    Session& s = f.session();
    f.canvas().modes().measureMode = true;  // a tool left on must not turn E into it
    f.canvas().modes().velocityMode = true;
    f.trigger(MenuId::mnue);
    QCOMPARE(f.window->commandCode(), 62);
    // E turns field mode on and the other tools off.
    QVERIFY(f.canvas().modes().fieldMode);
    QVERIFY(!f.canvas().modes().measureMode);
    QVERIFY(!f.canvas().modes().velocityMode);
    QCOMPARE(int(s.forces.law), 10);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("E(V/m)"));
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral(" 0"));
    QCOMPARE(f.unit(), QStringLiteral("V/m"));
    QVERIFY(f.window->scaleBox()->isEnabled());

    const QPointF from(4000, 4000), to(4780, 3610);
    f.drag(from, to);
    // 1 cm for 10000 V/m, at 390 units to the centimetre.
    const double scale = 10000.0 / 390;
    // The expected components are computed from the two ends as returned by received().
    const QPointF a = f.received(from), b = f.received(to);
    VERIFY_NEAR(s.forces.electricX, scale * (b.x() - a.x()), 1e-6);
    // Canvas y grows downwards, so Ey uses a.y − b.y; with the sent points, dx 780 and dy −390
    // give Ex 20000 and Ey 10000 V/m.
    VERIFY_NEAR(s.forces.electricY, scale * (a.y() - b.y()), 1e-6);
    // The end of the drag turns field mode off and locks the scale box.
    QVERIFY(!f.canvas().modes().fieldMode);
    QVERIFY(!f.window->scaleBox()->isEnabled());
    // The tail is stored as its canvas point times the scale.
    VERIFY_NEAR(s.fields.electricBaseX, a.x() * scale, 1e-6);
    QCOMPARE(f.value(StripSlot::Vx), valueText(s.forces.electricX));
    QCOMPARE(f.value(StripSlot::Alpha),
             formatNumber(std::round(s.fields.electricAngle), QStringLiteral("#0.0"), true));
    // The points a quarter and three quarters of the way from tail to tip must both be on the
    // drawn arrow.
    QVERIFY(f.pixelsNear((3 * a + b) / 4, s.colours.field) > 0);
    QVERIFY(f.pixelsNear((a + 3 * b) / 4, s.colours.field) > 0);

    // "E" again erases the old arrow.
    f.trigger(MenuId::mnue);
    QCOMPARE(f.pixelsNear((3 * a + b) / 4, s.colours.field), 0);
}

void TestFields::typedScaleKeepsTheTail()
{
    ForcesFixture f;
    f.window->addCommands<FrameCommands>(f.pieces().canvas);
    Session& s = f.session();
    f.trigger(MenuId::mnue);
    const QPointF from(4000, 4000);
    f.drag(from, QPointF(4780, 3610));
    const QPointF tail = f.received(from);
    const double ex = s.forces.electricX, ey = s.forces.electricY;

    // "E" again opens the box: 1 cm for 20000 V/m.
    f.trigger(MenuId::mnue);
    QLineEdit* box = f.window->scaleBox();
    QVERIFY(box->isEnabled());
    box->clear();
    QTest::keyClicks(box, QStringLiteral("20000"));
    // Return applies the typed value: 20000 V/m per cm is 20000/390 per unit, and fieldScaleSet
    // records that a scale was typed.
    QTest::keyClick(box, Qt::Key_Return);
    VERIFY_NEAR_RELATIVE(s.scales.field, 20000.0 / 390, 1e-12);
    QVERIFY(s.scales.fieldScaleSet);
    // The arrow keeps its tail and its value; only its length follows the scale.
    VERIFY_NEAR(s.fields.electricBaseX / s.scales.field, tail.x(), 1e-6);
    VERIFY_NEAR(s.fields.electricBaseY / s.scales.field, tail.y(), 1e-6);
    QCOMPARE(s.forces.electricX, ex);
    QCOMPARE(s.forces.electricY, ey);
}

void TestFields::magneticFrame()
{
    ForcesFixture f;
    Session& s = f.session();
    // The frame is fetched before the command, so the same object is checked as it opens and
    // closes.
    MagneticFrame& frame = f.fields->magneticFrame();
    f.trigger(MenuId::mnub);
    QCOMPARE(f.window->commandCode(), 63);
    // B starts at −0.001 T; the strip shows its size, 1,00E-3, and the direction button shows <.
    QCOMPARE(s.forces.magneticField, -0.001);
    QCOMPARE(int(s.forces.law), 9);
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.directionButton()->text(), QStringLiteral("<"));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("B(T)"));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("1,00E-3"));
    QVERIFY(!f.shown(StripSlot::Vx));
    // The status line prompts for the +/- buttons while the frame is open.
    QVERIFY(f.window->statusPrompt().startsWith(QStringLiteral("+/- pour augmenter")));
    const QPointF centre = symbolTop(s.frame) + QPointF(0, 400);
    QVERIFY(f.pixelsNear(centre + QPointF(60, 0), s.colours.field) > 0);  // the cross

    // "-" stops at 0; "/10" twice gives a step of 1e-5.
    for (int i = 0; i < 3; ++i) frame.minusButton()->click();
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("0,00E0"));
    frame.byTenButton()->click();
    frame.byTenButton()->click();
    VERIFY_NEAR_RELATIVE(s.fields.magneticStep, 1e-5, 1e-12);
    // From 0, plus gives 1e-5, ×10 makes the step 1e-4, and plus again gives 1.1e-4.
    frame.plusButton()->click();
    frame.timesTenButton()->click();
    frame.plusButton()->click();
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("1,10E-4"));
    QCOMPARE(s.forces.magneticField, -0.001);  // not applied before OK or the direction

    // The direction button flips to > and applies at once, giving +1.1e-4 T.
    frame.directionButton()->click();
    QCOMPARE(frame.directionButton()->text(), QStringLiteral(">"));
    VERIFY_NEAR_RELATIVE(s.forces.magneticField, 1.1e-4, 1e-12);
    QCOMPARE(f.pixelsNear(centre + QPointF(60, 0), s.colours.field), 0);  // cross erased
    QVERIFY(f.pixelsNear(centre, s.colours.field) > 0);                   // the point

    // One more step of 1e-4 gives 2.1e-4, which OK applies.
    frame.plusButton()->click();
    frame.okButton()->click();
    QVERIFY(!frame.isVisible());
    VERIFY_NEAR_RELATIVE(s.forces.magneticField, 2.1e-4, 1e-12);
    // Closing the frame restores the default prompt.
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());

    // A press on the canvas closes the frame without applying it.
    f.trigger(MenuId::mnub);
    frame.plusButton()->click();
    f.mouse(QEvent::MouseButtonPress, QPointF(5000, 5000), Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, QPointF(5000, 5000), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!frame.isVisible());
    VERIFY_NEAR_RELATIVE(s.forces.magneticField, 2.1e-4, 1e-12);
}

void TestFields::removeThenBRestoresB()
{
    ForcesFixture f;
    Session& s = f.session();
    // One step from 0.001 gives 0.002, stored as negative for the < direction; mnub after removal
    // brings back both the value and the direction.
    f.trigger(MenuId::mnub);
    f.fields->magneticFrame().plusButton()->click();
    f.fields->magneticFrame().okButton()->click();
    QCOMPARE(s.forces.magneticField, -0.002);
    f.trigger(MenuId::mnuchampsuppr);
    QCOMPARE(s.forces.magneticField, 0.0);
    f.trigger(MenuId::mnub);
    QCOMPARE(s.forces.magneticField, -0.002);
    QCOMPARE(f.fields->magneticFrame().directionButton()->text(), QStringLiteral("<"));
}

// Each row sets the value and angle, or ticks coordinates and types the components, then gives the
// expected message, Ex, Ey and scale per centimetre.
void TestFields::modifyElectric_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("ex");
    QTest::addColumn<double>("ey");
    QTest::addColumn<double>("scaleFor1cm");

    const QStringList none;
    // 20000 at 90° gives Ex near 0 and Ey 20000; the scale stays 10000 V/m per cm.
    QTest::newRow("90 degrees") << "20000"
                                << "90" << none << "" << 0.0 << 20000 * std::sin(90 * 3.14159 / 180)
                                << 10000.0;
    // 1e6 at 180° gives Ex −1e6 and a new scale of 250000 V/m per cm, which makes a 4 cm arrow.
    QTest::newRow("rescaled") << "1E6"
                              << "180" << none << "" << 1e6 * std::cos(3.14159) << 0.0 << 250000.0;
    // Refused rows keep Ex at 30000 and the 10000 scale.
    QTest::newRow("0 refused") << "0"
                               << "0" << none << "Réessayer" << 30000.0 << 0.0 << 10000.0;
    QTest::newRow("400 refused") << "100"
                                 << "400" << none << "Réessayer" << 30000.0 << 0.0 << 10000.0;
    // With coordinates ticked, the two dialog answers become Ex and Ey in place of the value and
    // angle.
    QTest::newRow("components") << "1"
                                << "0" << QStringList{"0", "-15000"} << "" << 0.0 << -15000.0
                                << 10000.0;
    // Both components at zero are refused with a message of their own.
    QTest::newRow("components both zero")
        << "1"
        << "0" << QStringList{"0", "0"} << "Réessayer : saisie incorrecte." << 30000.0 << 0.0
        << 10000.0;
}

void TestFields::modifyElectric()
{
    QFETCH(QString, value);
    QFETCH(QString, angle);
    QFETCH(QStringList, components);
    QFETCH(QString, message);
    QFETCH(double, ex);
    QFETCH(double, ey);
    QFETCH(double, scaleFor1cm);

    ForcesFixture f;
    Session& s = f.session();
    // The field starts at 30000 V/m along x, its tail at canvas (3000, 4000) stored times the
    // 10000/390 scale.
    const double scale = 10000.0 / 390;
    s.forces.electricX = 30000;
    s.fields.electricBaseX = 3000 * scale;
    s.fields.electricBaseY = 4000 * scale;
    f.trigger(MenuId::mnumodifE);
    ModifyFrame& frame = f.modifyFrame();
    QCOMPARE(frame.title(), QStringLiteral("Modification du champ électrique"));
    QCOMPARE(frame.valueBox()->text(), QStringLiteral("3,00E4"));
    QCOMPARE(frame.angleBox()->text(), QStringLiteral("0,0"));

    frame.valueBox()->setText(value);
    frame.angleBox()->setText(angle);
    frame.coordinatesBox()->setChecked(!components.isEmpty());
    for (const QString& c : components) f.dialogs->queueInput(c);
    frame.okButton()->click();

    QCOMPARE(f.lastMessage(), message);
    // The tolerance is relative for large values and absolute near 0.
    VERIFY_NEAR(s.forces.electricX, ex, 1e-6 * std::max(1.0, std::abs(ex)));
    VERIFY_NEAR(s.forces.electricY, ey, 1e-6 * std::max(1.0, std::abs(ey)));
    // Multiplying by 390 turns the scale per unit back into the value per centimetre.
    VERIFY_NEAR_RELATIVE(s.scales.field * 390, scaleFor1cm, 1e-12);
    // The tail stays at its canvas point whatever the scale.
    VERIFY_NEAR_RELATIVE(s.fields.electricBaseX / s.scales.field, 3000.0, 1e-12);
    if (message.isEmpty()) {
        QVERIFY(!frame.isVisible());
        const QPointF tail(3000, 4000);
        // The tip in canvas units is the components divided by the scale, with y negated for the
        // downward axis.
        const QPointF tip = tail + QPointF(ex, -ey) / s.scales.field;
        QVERIFY(f.pixelsNear((3 * tail + tip) / 4, s.colours.field) > 0);
    } else {
        // A refused entry leaves the frame open for another try.
        QVERIFY(frame.isVisible());
    }
}

void TestFields::modifyMagnetic_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("bz");

    const QStringList none;
    // Angle 0 gives a positive B and 180 a negative one; 90 is refused.
    QTest::newRow("out of the plane") << "0,004"
                                      << "0" << none << "" << 0.004;
    QTest::newRow("into the plane") << "0,002"
                                    << "180" << none << "" << -0.002;
    QTest::newRow("90 refused") << "0,002"
                                << "90" << none << "Réessayer" << -0.003;
    // 1E41 is refused and B stays −0.003.
    QTest::newRow("1E41 refused") << "1E41"
                                  << "0" << none << "Réessayer" << -0.003;
    QTest::newRow("typed Bz") << "1"
                              << "0" << QStringList{"0,5"} << "" << 0.5;
    // A typed Bz of 0 leaves B at −0.003.
    QTest::newRow("typed 0: unchanged") << "1"
                                        << "0" << QStringList{"0"} << "" << -0.003;
}

void TestFields::modifyMagnetic()
{
    QFETCH(QString, value);
    QFETCH(QString, angle);
    QFETCH(QStringList, components);
    QFETCH(QString, message);
    QFETCH(double, bz);

    ForcesFixture f;
    Session& s = f.session();
    s.forces.magneticField = -0.003;
    f.trigger(MenuId::mnumodifB);
    ModifyFrame& frame = f.modifyFrame();
    QCOMPARE(frame.title(), QStringLiteral("Modification du champ magnétique"));
    // A negative B opens the frame with the angle 180.
    QCOMPARE(frame.angleBox()->text(), QStringLiteral("180"));
    frame.valueBox()->setText(value);
    frame.angleBox()->setText(angle);
    frame.coordinatesBox()->setChecked(!components.isEmpty());
    for (const QString& c : components) f.dialogs->queueInput(c);
    frame.okButton()->click();

    QCOMPARE(f.lastMessage(), message);
    QCOMPARE(s.forces.magneticField, bz);
    QCOMPARE(frame.isVisible(), !message.isEmpty());
    // After the 90 refusal the angle box shows 180 again.
    if (message == "Réessayer" && angle == "90")
        QCOMPARE(frame.angleBox()->text(), QStringLiteral("180"));
    const QPointF centre = symbolTop(s.frame) + QPointF(0, 400);
    // With B positive, the cross drawn for negative B must be gone.
    if (bz > 0 && message.isEmpty())
        QCOMPARE(f.pixelsNear(centre + QPointF(60, 0), s.colours.field), 0);
}

void TestFields::removeFields()
{
    ForcesFixture f;
    Session& s = f.session();
    f.trigger(MenuId::mnug);
    f.trigger(MenuId::mnue);
    f.drag(QPointF(4000, 4000), QPointF(5000, 4000));
    f.trigger(MenuId::mnub);
    f.fields->magneticFrame().okButton()->click();
    // A base acceleration set by hand, so the test can check that removal clears it too.
    s.run.baseAccelX = s.run.baseAccelY = 1;

    f.trigger(MenuId::mnuchampsuppr);
    QCOMPARE(f.window->commandCode(), 65);
    QCOMPARE(int(s.forces.law), 0);
    QCOMPARE(s.forces.gravityY, 0.0);
    QCOMPARE(s.forces.electricX, 0.0);
    QCOMPARE(s.forces.magneticField, 0.0);
    QCOMPARE(s.run.baseAccelY, 0.0);
    // Every symbol is gone from the picture.
    const QPointF top = symbolTop(s.frame);
    // The areas checked are the gravity arrow, the B cross and the middle of the E arrow dragged
    // along y = 4000.
    QCOMPARE(f.pixelsNear(top + QPointF(0, 900), s.colours.field), 0);
    QCOMPARE(f.pixelsNear(top + QPointF(60, 400), s.colours.field), 0);
    QCOMPARE(f.pixelsNear(QPointF(4500, 4000), s.colours.field), 0);

    // Modifier E and B have nothing left to modify.
    f.trigger(MenuId::mnumodifE);
    f.trigger(MenuId::mnumodifB);
    QVERIFY(!f.modifyFrame().isVisible());
}

void TestFields::stripAndFramesComeBack()
{
    ForcesFixture f;
    // The label strip gives up width while a modify or magnetic frame is open.
    QWidget* strip = f.window->labelStrip();
    const int width = strip->width();
    f.session().forces.magneticField = 0.01;

    f.trigger(MenuId::mnumodifB);
    QVERIFY(strip->width() < width);
    f.modifyFrame().cancelButton()->click();
    QCOMPARE(strip->width(), width);

    f.trigger(MenuId::mnub);
    QVERIFY(strip->width() < width);
    // resetScene closes the magnetic frame, and the strip regains its width.
    f.window->resetScene();
    QVERIFY(!f.fields->magneticFrame().isVisible());
    QCOMPARE(strip->width(), width);

    f.session().initialVelocity.vx = 2;
    f.trigger(MenuId::mnuvitmodif);
    QVERIFY(f.modifyFrame().isVisible());
    f.window->resetScene();
    QVERIFY(!f.modifyFrame().isVisible());
}

void TestFields::stripComesBackAfterModifyB_data()
{
    QTest::addColumn<QStringList>("bz");  // typed with the coordinates ticked; "<cancel>"
    QTest::addColumn<QString>("taken");   // the frame opened for another vector instead
    QTest::newRow("Bz left empty") << QStringList{""} << "";
    QTest::newRow("Bz cancelled") << QStringList{"<cancel>"} << "";
    QTest::newRow("Bz of 0") << QStringList{"0"} << "";
    QTest::newRow("Bz typed") << QStringList{"0,5"} << "";
    // These rows open E or the velocity in the shared modify frame while it still holds B.
    QTest::newRow("frame taken by E") << QStringList{} << "mnumodifE";
    QTest::newRow("frame taken by the velocity") << QStringList{} << "mnuvitmodif";
}

void TestFields::stripComesBackAfterModifyB()
{
    QFETCH(QStringList, bz);
    QFETCH(QString, taken);
    ForcesFixture f;
    Session& s = f.session();
    QWidget* strip = f.window->labelStrip();
    const int width = strip->width();
    // B, E and the velocity are all set, so each has something to open in the modify frame.
    s.forces.magneticField = -0.003;
    s.forces.electricX = 30000;
    s.initialVelocity.vx = 2;

    f.trigger(MenuId::mnumodifB);
    QVERIFY(strip->width() < width);
    ModifyFrame& frame = f.modifyFrame();
    if (taken.isEmpty()) {
        frame.valueBox()->setText(QStringLiteral("1"));
        frame.angleBox()->setText(QStringLiteral("0"));
        frame.coordinatesBox()->setChecked(true);
        // The <cancel> marker queues a dialog cancel instead of an answer.
        for (const QString& answer : bz) {
            if (answer == QLatin1String("<cancel>"))
                f.dialogs->queueInputCancel();
            else
                f.dialogs->queueInput(answer);
        }
        frame.okButton()->click();
        QVERIFY(!frame.isVisible());
    } else {
        f.trigger(testing::menuIdNamed(taken));
        QVERIFY(frame.isVisible());
        // The frame now edits another vector.
        QVERIFY(s.vectorEdit.modifyTarget != ModifyTarget::MagneticField);
    }
    // However B's edit ends, the strip is back to full width.
    QCOMPARE(strip->width(), width);
}

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
