/*
 * Qt Test cases for the measuring tools reached from the menus (distance, angle, position,
 * velocity and acceleration) and for the command that clears them. Each case builds an
 * AnalysisFixture, triggers a menu item and drives the canvas with press, release, drag and moveTo
 * in scene units. It then checks the strip captions and values, the marks and points recorded in
 * the session, menu ticks and raised icons, the prompt, and the colour of pixels the tool should
 * have inked. Messages are answered from answers queued on the scripted dialogs beforehand.
 */
#include "ui/analysis/AnalysisFixture.h"

#include "ui/analysis/tools/ToolCommands.h"
#include "ui/scene/redraw/SceneRedraw.h"

#include <QSignalSpy>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// The text expected when a vector tool is chosen before any trajectory exists.
const QString kNoTrajectory =
    QStringLiteral("Représentation impossible en l'absence de trajectoire");

}  // namespace

class TestToolCommands : public QObject {
    Q_OBJECT

private slots:
    void distanceBetweenTwoPoints();
    void distanceClicksKeepMarksUpToTheLimit();
    void angleOfADrag_data();
    void angleOfADrag();
    void positionFollowsThePointerUntilAClick();
    void vectorToolsNeedATrajectory_data();
    void vectorToolsNeedATrajectory();
    void velocityToolFitsItsScaleAndDrawsAtTheNearestPoint();
    void fullVelocityListRecordsNothing();
    void uniformMotionHasNoAccelerationToDraw();
    void clearedToolsAreNotRedrawn();
};

void TestToolCommands::distanceBetweenTwoPoints()
{
    AnalysisFixture f;
    f.trigger(MenuId::mnudistance);
    QVERIFY(f.ticked(MenuId::mnudistance));
    QVERIFY(f.raised(IconId::Ruler));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("d(m)"));
    QVERIFY(!f.shown(StripSlot::Alpha));
    // 1 cm to the right at 1 cm for 1 m.
    f.drag(QPointF(3000, 4000), QPointF(3390, 4000));
    // The drag shows its length but records nothing in distanceMarks, and the tool colour appears
    // 100 units above the start point.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("1.00E0"));
    QVERIFY(f.session().measure.tools.distanceMarks.empty());
    QVERIFY(f.inks(QPointF(3000, 4000 - 100), f.session().colours.tool));
    // The tool stays on until chosen again.
    QVERIFY(f.canvas->modes().distanceMode);
    // Choosing the item a second time turns off both the distance and measure modes, clears the
    // tick, lowers the icon and restores the default prompt.
    f.trigger(MenuId::mnudistance);
    QVERIFY(!f.canvas->modes().distanceMode && !f.canvas->modes().measureMode);
    QVERIFY(!f.ticked(MenuId::mnudistance));
    QVERIFY(!f.raised(IconId::Ruler));
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
}

void TestToolCommands::distanceClicksKeepMarksUpToTheLimit()
{
    AnalysisFixture f;
    f.trigger(MenuId::mnudistance);
    // Eleven press/release pairs, each at a single point, add one mark apiece and raise no
    // message.
    for (int i = 0; i < 11; ++i) {
        const QPointF at(2000 + 500 * i, 3000);
        f.press(at);
        f.release(at);
    }
    QCOMPARE(int(f.session().measure.tools.distanceMarks.size()), 11);
    QCOMPARE(f.messageCount(), 0);
    // The twelfth: "Indice en dehors des limites", nothing kept.
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    f.press(QPointF(2000, 5000));
    f.release(QPointF(2000, 5000));
    QCOMPARE(f.lastMessage(), QStringLiteral("Indice en dehors des limites"));
    QCOMPARE(int(f.session().measure.tools.distanceMarks.size()), 11);
    // The marks come back with every redraw, in the tool colour.
    f.window->redrawScene();
    // After a full redraw, the point 100 units right of the fourth mark, at x = 3600, is inked in
    // the tool colour.
    QVERIFY(f.inks(QPointF(2000 + 500 * 3 + 100, 3000), f.session().colours.tool));
}

void TestToolCommands::angleOfADrag_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("angle");

    // Scene y grows downward, so a drag from A = (5000, 4000) straight up to y = 3000 reads +90.
    QTest::newRow("up") << QPointF(5000, 3000) << "90.0";
    // angleOf counts a flat drag to the left as -180.
    QTest::newRow("left") << QPointF(4000, 4000) << "-180.0";
    // Here dx = −3000 and the drag rises 10 units: atan2(10, −3000) is about 179.81°, shown to one
    // decimal as 179.8.
    QTest::newRow("left, a little up") << QPointF(2000, 3990) << "179.8";
    QTest::newRow("down") << QPointF(5000, 5000) << "-90.0";
    // A dx of 1000 with a rise of 1000 gives 45.
    QTest::newRow("up right") << QPointF(6000, 3000) << "45.0";
}

void TestToolCommands::angleOfADrag()
{
    QFETCH(QPointF, to);
    QFETCH(QString, angle);
    AnalysisFixture f;
    f.trigger(MenuId::MnuAngle);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("alpha(°)"));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("0.0"));
    QVERIFY(f.canvas->modes().angleMode && f.canvas->modes().measureMode);
    f.drag(QPointF(5000, 4000), to);
    QCOMPARE(f.value(StripSlot::V), angle);
    // The arc of radius 500 crosses the horizontal to the right of A.
    QVERIFY(f.inks(QPointF(5500, 4000), f.session().colours.tool));
}

void TestToolCommands::positionFollowsThePointerUntilAClick()
{
    AnalysisFixture f;
    f.window->redrawScene();  // enables the item once the origin exists
    f.trigger(MenuId::mnuposi);
    QVERIFY(f.canvas->modes().measureMode);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::PositionTool));
    // 2 cm right of O and 1 cm above it.
    f.moveTo(QPointF(AnalysisFixture::kOriginX + 780, AnalysisFixture::kOriginY - 390));
    // At 390 units per cm and 1 cm for 1 m, 780 units right and 390 up are 2 m and 1 m from O,
    // read in the V and Alpha slots.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("2.00E0"));
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("1.00E0"));
    // Outside the area less 50 units: nothing changes.
    f.moveTo(QPointF(11690, 3000));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("2.00E0"));
    f.press(QPointF(4000, 3000));
    f.release(QPointF(4000, 3000));
    QVERIFY(!f.canvas->modes().measureMode);

    // A trajectory from a file is not measured with it.
    f.session().trajectory.measured = true;
    // With a measured trajectory, the position item does not enter measure mode at all.
    f.trigger(MenuId::mnuposi);
    QVERIFY(!f.canvas->modes().measureMode);
}

void TestToolCommands::vectorToolsNeedATrajectory_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("velocity") << "mnuvite"
                              << "Outil vitesse";
    QTest::newRow("acceleration") << "mnuaccélération"
                                  << "Outil accélération";
}

void TestToolCommands::vectorToolsNeedATrajectory()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    AnalysisFixture f;
    // menuIdNamed turns the menu name from the data row into its MenuId. The fixture answers the
    // message, and neither measure mode nor the tick is left on.
    const MenuId id = testing::menuIdNamed(command);
    f.trigger(id);
    QCOMPARE(f.lastMessage(), kNoTrajectory);
    QCOMPARE(f.dialogs->messages().back().title, title);
    QVERIFY(!f.canvas->modes().measureMode);
    QVERIFY(!f.ticked(id));
}

void TestToolCommands::velocityToolFitsItsScaleAndDrawsAtTheNearestPoint()
{
    AnalysisFixture f;
    // Largest component 30 m/s at 1 cm for 5 m/s: doubled once, and redrawn.
    f.storeThrow(100, 30, 10, 9.81);
    QSignalSpy redraws(f.window.get(), &MainWindow::redrawStarted);
    f.trigger(MenuId::mnuvite);
    // 10/390 m/s per unit is 1 cm for 10 m/s, so the 30 m/s component spans 3 cm, or 1170 units.
    // Refitting the scale starts exactly one redraw.
    QCOMPARE(f.session().scales.velocity, 10 / 390.0);
    QCOMPARE(redraws.count(), 1);
    QVERIFY(f.ticked(MenuId::mnuvite));
    QVERIFY(f.raised(IconId::VelocityTool));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("v(m/s)"));
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("vx(m/s)"));
    QCOMPARE(f.unit(), QStringLiteral("m/s"));
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::VelocityTool));

    // A click near point 50 draws its vector there.
    const QPointF p = f.pointAt(50);
    // The click lands 20 units off point 50 in both directions, and the tool still takes point 50,
    // the nearest one.
    f.press(p + QPointF(20, 20));
    f.release(p + QPointF(20, 20));
    QCOMPARE(f.session().measure.tools.velocityPoints, std::vector<int>{50});
    // Point 50 is at t = 0.5 s with a 0.01 s step, so vy = 10 − 4.905 = 5.095 m/s. The clicked
    // vector also sets the initial speed to hypot(30, vy).
    const double vy = 10 - 9.81 * 0.5;
    QCOMPARE(f.value(StripSlot::Vx), QStringLiteral("3.00E1"));
    QCOMPARE(f.value(StripSlot::Vy), formatNumber(vy, QStringLiteral("0.00E-0"), false));
    QCOMPARE(f.session().initialVelocity.speed, std::hypot(30.0, vy));
    // The shaft, a third of the way to the tip, in the velocity colour.
    const QPointF tip = p + QPointF(30, -vy) / f.session().scales.velocity;
    QVERIFY(f.inks(p + (tip - p) / 3, f.session().colours.velocity));
    // Drawing a vector enables the mnuaxes item.
    QVERIFY(f.window->action(MenuId::mnuaxes).isEnabled());
    // The tool stays on, with its prompt; chosen again it goes off.
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::VelocityTool));
    QVERIFY(f.canvas->modes().velocityMode && f.canvas->modes().measureMode);
    QVERIFY(f.ticked(MenuId::mnuvite));
    f.trigger(MenuId::mnuvite);
    QVERIFY(!f.canvas->modes().velocityMode && !f.canvas->modes().measureMode);
    QVERIFY(!f.ticked(MenuId::mnuvite));
    QVERIFY(!f.raised(IconId::VelocityTool));
    // Once the tool is off, the V caption goes back to x(m).
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
}

void TestToolCommands::fullVelocityListRecordsNothing()
{
    AnalysisFixture f;
    f.storeThrow(100, 3, 4, 9.81);
    // 51 recorded points fill the list, so the next click is refused with the out-of-bounds
    // message, the list keeps 51 entries and no velocity colour appears at p + (60, −80).
    f.session().measure.tools.velocityPoints.assign(51, 1);
    f.trigger(MenuId::mnuvite);
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    const QPointF p = f.pointAt(30);
    f.press(p);
    f.release(p);
    QCOMPARE(f.lastMessage(), QStringLiteral("Indice en dehors des limites"));
    QCOMPARE(int(f.session().measure.tools.velocityPoints.size()), 51);
    QVERIFY(!f.inks(p + QPointF(60, -80), f.session().colours.velocity));
}

void TestToolCommands::uniformMotionHasNoAccelerationToDraw()
{
    AnalysisFixture f;
    // With g = 0 there is no acceleration. A click gets a message titled Outil accélération, the
    // tool switches itself off and records no point, and the gravity scale read beforehand is
    // kept.
    f.storeThrow(100, 3, 4, 0);
    f.trigger(MenuId::mnuacceleration);
    QVERIFY(f.ticked(MenuId::mnuacceleration));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("a(m/s2)"));
    const double scale = f.session().scales.gravity;
    f.press(f.pointAt(10));
    f.release(f.pointAt(10));
    QCOMPARE(f.lastMessage(), QStringLiteral("Tracé impossible : accélération nulle"));
    QCOMPARE(f.dialogs->messages().back().title, QStringLiteral("Outil accélération"));
    QVERIFY(!f.canvas->modes().fieldMode && !f.canvas->modes().measureMode);
    QVERIFY(f.session().measure.tools.accelerationPoints.empty());
    // No acceleration at all: the scale is left alone.
    QCOMPARE(f.session().scales.gravity, scale);
}

void TestToolCommands::clearedToolsAreNotRedrawn()
{
    AnalysisFixture f;
    f.storeThrow(100, 3, 4, 9.81);
    f.trigger(MenuId::mnuacceleration);
    const QPointF p = f.pointAt(40);
    f.press(p);
    f.release(p);
    QCOMPARE(f.session().measure.tools.accelerationPoints, std::vector<int>{40});
    // Straight down from the point, in the field colour, at every redraw.
    const QPointF below = p + QPointF(0, 9.81 / f.session().scales.gravity / 3);
    f.window->redrawScene();
    QVERIFY(f.inks(below, f.session().colours.field));

    // mnueffaceoutils empties the acceleration list, unticks the item and lowers its icon, so the
    // later mnuredessine redraw leaves no field-coloured ink below the point.
    f.trigger(MenuId::mnueffaceoutils);
    QVERIFY(f.session().measure.tools.accelerationPoints.empty());
    QVERIFY(!f.ticked(MenuId::mnuacceleration));
    QVERIFY(!f.raised(IconId::AccelerationTool));
    f.trigger(MenuId::mnuredessine);
    QVERIFY(!f.inks(below, f.session().colours.field));
}

QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
