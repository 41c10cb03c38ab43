/*
 * Drives the main window's Tracé run end to end under Qt Test. A Fixture shows a scripted window,
 * plugs in RunCommands (and SceneRedraw when asked) and sets up a projectile or pendulum scene in
 * the session. Each test triggers menu actions and run buttons, waits with QTRY until the driver
 * ends or pauses, then checks the trajectory, strip captions and values, dialog calls and canvas
 * pixels. Many checks compare the live, timer-driven run with expectedRun, which runs a RunEngine
 * on a copy of the session, so both paths must yield the same points. Dialog answers must be
 * queued before the action that asks for them.
 */
#include "render/ImageSurface.h"
#include "render/QtColour.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include "simulation/ForceLaws.h"
#include "simulation/Pendulum.h"
#include "simulation/RunControl.h"
#include "simulation/RunEngine.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/ImpulseFrame.h"
#include "ui/simulation/OptionsWindow.h"
#include "ui/simulation/RunCommands.h"
#include "ui/simulation/RunDriver.h"
#include "ui/simulation/pendulum/PendulumCommands.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

using namespace vortilo;

namespace {

// A started window with the run commands plugged in and scripted dialogs.
struct Fixture : vortilo::testing::ScriptedWindow {
    RunCommands* run = nullptr;
    SceneRedraw* redraw = nullptr;

    // withRedraw: the full scene redraw plugged in before the run, as the program does.
    explicit Fixture(bool withRedraw = false)
    {
        // The visibility and pixel checks need an exposed window, so a failure here aborts the
        // whole test binary instead of giving misleading failures later.
        if (!showAt(1280, 770)) qFatal("window not exposed");
        // Added before RunCommands, matching the order the comment above gives for the program;
        // only fixtures built with true have a non-null redraw, and only those may call
        // redraw->replaying().
        if (withRedraw) redraw = &window->addCommands<SceneRedraw>();
        run = &window->addCommands<RunCommands>(pieces().canvas, pieces().magneticFrame);
        // With the decimal comma, formatted values carry a comma, and typed answers such as "2,5"
        // are accepted while "2.5" draws a message (see stopLimitQuestion).
        window->session().decimalComma = true;
    }
    Session& session() { return window->session(); }
    const RunEngine& engine() { return run->driver().engine(); }
    QAction& action(MenuId id) const { return window->action(id); }
    QPushButton* button(RunButton id) const { return &window->runButton(id); }
    // Shown and hidden each demand all three buttons in the same state, so a mixed state satisfies
    // neither check.
    bool runButtonsShown() const
    {
        return button(RunButton::cmdstopper)->isVisible() &&
               button(RunButton::cmdrelancer)->isVisible() &&
               button(RunButton::cmdfin)->isVisible();
    }
    bool runButtonsHidden() const
    {
        return !button(RunButton::cmdstopper)->isVisible() &&
               !button(RunButton::cmdrelancer)->isVisible() &&
               !button(RunButton::cmdfin)->isVisible();
    }

    // A projectile launched from O at (5, 8) m/s under g, O at canvas (2000, 6500).
    void projectile()
    {
        Session& s = session();
        // The origin is stored in metres: canvas units times metresPerUnit, so canvas 2000 becomes
        // 2000 × metresPerUnit metres.
        s.frame.originX = 2000 * s.frame.metresPerUnit;
        s.frame.originY = 6500 * s.frame.metresPerUnit;
        s.initialVelocity.vx = 5;
        s.initialVelocity.vy = 8;
        s.forces.law = ForceLaw::UniformGravity;
        s.forces.gravityY = -9.81;
        // Stop limits are recomputed for the new origin, as the comment says placing the origin
        // does, so a limit left from earlier cannot pause the run.
        resetStopLimits(s.run, s.frame);  // as placing the origin does
    }
    // A pendulum of 1 m let go at 0.3 rad, O at canvas (6000, 6000).
    void pendulum()
    {
        Session& s = session();
        // Set before the origin lines, because they convert canvas units to metres with this
        // scale.
        s.frame.metresPerUnit = kPendulumMetresPerUnit;
        s.frame.originX = 6000 * s.frame.metresPerUnit;
        s.frame.originY = 6000 * s.frame.metresPerUnit;
        s.forces.law = ForceLaw::Pendulum;
        s.pendulum.wireLength = 1;
        s.pendulum.initialAngle = 0.3;
        // Caps the number of computed points for this run.
        s.params.maxPoints = 500;
        resetStopLimits(s.run, s.frame);  // as a scene file leaves them
    }
    // One point per tick, every `ms` milliseconds.
    void paced(int ms)
    {
        session().runOptions.temporisationOn = true;
        session().runOptions.timerInterval = ms;
    }
    // The same run on a copy of the state, with the engine alone.
    Session expectedRun()
    {
        // A copy, so running the engine here leaves the live session untouched for the real run
        // that follows.
        Session copy = session();
        RunEngine engine(copy);
        // Runs synchronously, with no timer and no pause at limits, giving the reference point
        // count and final state.
        engine.runToEnd();
        return copy;
    }
    bool ended() const
    {
        // Both conditions are needed: the action is re-enabled and the driver has stopped, so QTRY
        // waits until the run has fully wound down.
        return action(MenuId::mnutrace).isEnabled() && !run->driver().isRunning();
    }
    QRgb pixelAt(double x, double y)
    {
        // Maps canvas coordinates to widget pixels; flooring picks the cell, so a point at pixel
        // (12.7, 3.2) reads pixel (12, 3).
        const QPointF p = window->canvas()->toPixel(QPointF(x, y));
        // The pixel whose cell holds the point.
        return window->canvas()->surface().image().pixel(int(std::floor(p.x())),
                                                         int(std::floor(p.y())));
    }
};

}  // namespace

// Each slot builds its own Fixture, so no window or session state carries over between tests.
class TestTraceRun : public QObject {
    Q_OBJECT

private slots:
    void wholeProjectileRun();
    void stopperThenEnd_data();
    void stopperThenEnd();
    void limitPauseImpulseAndRelancer();
    void stopLimitQuestion_data();
    void stopLimitQuestion();
    void temporisationPacedByTimer();
    void pacedReplayLeavesTheRunGoing_data();
    void pacedReplayLeavesTheRunGoing();
    void reinitialiseThenTraceAgain();
    void errorAnswers_data();
    void errorAnswers();
    void centralBodyMessage();
    void pendulumRun();
    void otherLawAfterPendulum();
    void redrawDuringRun_data();
    void redrawDuringRun();
    void newSceneStopsRun();
    void optionsWindow();
    void balanceExerciseBlocksRun();
};

// A whole unpaced run must reach the same point count and final values as the engine alone, and
// must restore the menus and prompt afterwards.
void TestTraceRun::wholeProjectileRun()
{
    Fixture f;
    f.projectile();
    f.session().runOptions.markerStyle = 6;
    const Session expected = f.expectedRun();
    QVERIFY(expected.trajectory.pointCount > 100);
    PointerMode& modes = f.pieces().canvas.modes();
    // Arming a drawing tool first checks that Tracé disarms it.
    modes.only(PointerFlag::Segment);  // a drawing tool was armed

    f.action(MenuId::mnutrace).trigger();
    QVERIFY(!modes.segmentMode);
    // The command code the window records when Tracé is chosen.
    QCOMPARE(f.window->commandCode(), 70);
    QVERIFY(f.runButtonsShown());
    QVERIFY(!f.action(MenuId::mnutrace).isEnabled());
    QVERIFY(f.shown(StripSlot::Vy2) && f.shown(StripSlot::Vy2));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("y(m)"));
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("vx(m/s)"));
    QCOMPARE(f.caption(StripSlot::Vy), QStringLiteral("vy(m/s)"));
    QCOMPARE(f.caption(StripSlot::Vy2), QStringLiteral("t(s)"));
    QVERIFY(!f.shown(StripSlot::Vx2) && !f.shown(StripSlot::Vx2));
    // The scale box stays disabled while the run is going.
    QVERIFY(!f.window->scaleBox()->isEnabled());

    QTRY_VERIFY(f.ended());
    QVERIFY(f.runButtonsHidden());
    const Session& s = f.session();
    QCOMPARE(s.trajectory.pointCount, expected.trajectory.pointCount);
    // The run ended by leaving the drawing area, not by a limit or by the user.
    QCOMPARE(f.engine().endReason(), EndReason::AreaEdge);
    QVERIFY(f.action(MenuId::mnufenetres).isEnabled());
    QVERIFY(f.action(MenuId::mnuoutils).isEnabled());
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());

    // The labels show the last state of the run, in valueFormat.
    const QString& pattern = s.formats.valueFormat;
    // The strip values are the expected run's final x and y as shown in the frame, formatted with
    // the decimal comma.
    QCOMPARE(f.value(StripSlot::V),
             formatNumber(expected.frame.shownX(expected.run.x), pattern, true));
    QCOMPARE(f.value(StripSlot::Alpha),
             formatNumber(expected.frame.shownY(expected.run.y), pattern, true));
    QCOMPARE(f.value(StripSlot::Vx), formatNumber(expected.run.vx, pattern, true));
    QCOMPARE(f.value(StripSlot::Vy), formatNumber(expected.run.vy, pattern, true));
    QCOMPARE(f.value(StripSlot::Vy2), formatNumber(expected.run.time, pattern, true));

    // The markers are on the canvas, in the trajectory colour.
    const QRgb yellow = toQRgb(s.colours.trajectory);
    const double scale = s.frame.metresPerUnit;
    // Index pointCount itself is read, so stored points run up to that index; the sample sits 50
    // canvas units right of each point.
    for (int i : {1, 50, s.trajectory.pointCount})
        QCOMPARE(f.pixelAt(s.trajectory.x[std::size_t(i)] / scale + 50,
                           s.trajectory.y[std::size_t(i)] / scale),
                 yellow);
}

void TestTraceRun::stopperThenEnd_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Fin") << false;
    QTest::newRow("Esc") << true;
}

// Stopper must freeze the run at the current point with the impulse frame open; Fin or Escape then
// ends it there with reason UserEnded.
void TestTraceRun::stopperThenEnd()
{
    QFETCH(bool, escape);
    Fixture f;
    f.projectile();
    // 5 ms a point keeps the run going long enough to click Stopper mid-way.
    f.paced(5);
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.session().run.pointIndex >= 5);

    QTest::mouseClick(f.button(RunButton::cmdstopper), Qt::LeftButton);
    const int kept = f.session().run.pointIndex;
    QCOMPARE(f.session().trajectory.pointCount, kept);
    ImpulseFrame* frame = f.run->impulseFrame();
    QVERIFY(frame->isVisible());
    // Above Stopper, centred on Relancer.
    QCOMPARE(frame->geometry().bottom() + 1, f.button(RunButton::cmdstopper)->y());
    QCOMPARE(frame->x() + frame->width() / 2,
             f.button(RunButton::cmdrelancer)->x() + f.button(RunButton::cmdrelancer)->width() / 2);
    // At 5 ms a point, an unpaused run would add about a dozen points in 60 ms, so an unchanged
    // index shows the pause holds.
    QTest::qWait(60);
    QCOMPARE(f.session().run.pointIndex, kept);  // the pause holds

    if (escape)
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(f.button(RunButton::cmdfin), Qt::LeftButton);
    QTRY_VERIFY(f.ended());
    QCOMPARE(f.session().trajectory.pointCount, kept);
    QCOMPARE(f.engine().endReason(), EndReason::UserEnded);
    QVERIFY(!frame->isVisible());
    // Closing resets the frame's choice to option 0 for the next pause.
    QVERIFY(frame->option(0)->isChecked());
    QVERIFY(f.runButtonsHidden());
}

// An x limit of 2 m pauses the run on the first point at or past it; impulses given while stopped
// scale the velocity, and Relancer resumes from the same point.
void TestTraceRun::limitPauseImpulseAndRelancer()
{
    Fixture f;
    f.projectile();
    f.session().runOptions.markerStyle = 2;
    // The answer is queued before the menu opens the question dialog.
    f.dialogs->queueInput(QStringLiteral("2"));
    f.action(MenuId::mnuarretx).trigger();
    QCOMPARE(f.session().run.xStop, 2.0);
    // Computed after the limit is set; the engine alone passes through it, giving the unpushed
    // reference.
    const Session expected = f.expectedRun();  // limits resumed at once

    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.engine().isPaused());
    const Session& s = f.session();
    const int p = s.trajectory.pointCount;
    QVERIFY(p > 1);
    // The pause point is the first with shown x ≥ 2, its predecessor still below 2.
    QVERIFY(s.frame.shownX(s.trajectory.x[std::size_t(p)]) >= 2);
    QVERIFY(s.frame.shownX(s.trajectory.x[std::size_t(p - 1)]) < 2);
    QVERIFY(!f.run->impulseFrame()->isVisible());  // a limit shows no frame
    QVERIFY(f.runButtonsShown());

    // Stopper, then two impulses that compound, then OK.
    QTest::mouseClick(f.button(RunButton::cmdstopper), Qt::LeftButton);
    ImpulseFrame* frame = f.run->impulseFrame();
    QVERIFY(frame->isVisible());
    const double vx = s.run.vx, vy = s.run.vy;
    frame->option(2)->click();  // Poussée forte
    frame->option(1)->click();  // Poussée faible
    // Impulses multiply: ×1.1 then ×1.02 gives ×1.122, so vx = 5 m/s would become 5.61 m/s.
    QCOMPARE(s.run.vx, vx * 1.1 * 1.02);
    QCOMPARE(s.run.vy, vy * 1.1 * 1.02);
    frame->option(0)->click();  // Non changes nothing
    QCOMPARE(s.run.vx, vx * 1.1 * 1.02);
    frame->okButton()->click();
    QVERIFY(!frame->isVisible());
    QVERIFY(frame->option(0)->isChecked());
    // Once the frame is hidden its options no longer change the velocity.
    frame->option(4)->click();  // hidden frame: no effect
    QCOMPARE(s.run.vx, vx * 1.1 * 1.02);

    QTest::mouseClick(f.button(RunButton::cmdrelancer), Qt::LeftButton);
    QTRY_VERIFY(f.ended());
    // Resumed from the same point; the limit acted once; faster than without the push.
    QVERIFY(s.trajectory.pointCount > p);
    // The point where the run paused matches the reference exactly, so resuming recomputed nothing
    // before it.
    QCOMPARE(s.trajectory.x[std::size_t(p)], expected.trajectory.x[std::size_t(p)]);
    // After the pushes the next velocity exceeds the reference by more than 10%, consistent with
    // the ×1.122 factor.
    QVERIFY(s.trajectory.vx[std::size_t(p + 1)] > expected.trajectory.vx[std::size_t(p + 1)] * 1.1);
    QCOMPARE(f.engine().endReason(), EndReason::AreaEdge);
}

void TestTraceRun::stopLimitQuestion_data()
{
    QTest::addColumn<QString>("menu");
    // A "<cancel>" entry queues a Cancel instead of a typed answer.
    QTest::addColumn<QStringList>("answers");  // "<cancel>" for Cancel
    QTest::addColumn<bool>("changed");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("below");
    QTest::addColumn<QStringList>("messages");

    const QString cancel = QStringLiteral("<cancel>");
    // As the expected values give it, a positive limit sets no below flag, while a negative or
    // zero limit sets it.
    QTest::newRow("x positive") << "mnuarretx" << QStringList{"2,5"} << true << 2.5 << false
                                << QStringList{};
    QTest::newRow("x negative") << "mnuarretx" << QStringList{"-1"} << true << -1.0 << true
                                << QStringList{};
    QTest::newRow("y zero") << "mnuarrety" << QStringList{"0"} << true << 0.0 << true
                            << QStringList{};
    // With the decimal comma, "2.5" brings a message and the question again; "3,5" is then taken.
    QTest::newRow("point then comma")
        << "mnuarretx" << QStringList{"2.5", "3,5"} << true << 3.5 << false
        << QStringList{"Utiliser la virgule au lieu du point"};
    QTest::newRow("junk asked again") << "mnuarrety" << QStringList{"abc", "1"} << true << 1.0
                                      << false << QStringList{"Réessayer"};
    // Cancel and a blank answer both leave the limit and its flag as they were.
    QTest::newRow("cancel") << "mnuarretx" << QStringList{cancel} << false << 0.0 << false
                            << QStringList{};
    QTest::newRow("empty") << "mnuarrety" << QStringList{"  "} << false << 0.0 << false
                           << QStringList{};
}

void TestTraceRun::stopLimitQuestion()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, answers);
    QFETCH(bool, changed);
    QFETCH(double, limit);
    QFETCH(bool, below);
    QFETCH(QStringList, messages);

    Fixture f;
    RunState& run = f.session().run;
    const bool isX = menu == QLatin1String("mnuarretx");
    // The old values are kept to check that unchanged rows restore them exactly.
    const double before = isX ? run.xStop : run.yStop;
    const bool beforeBelow = isX ? run.xStopBelow : run.yStopBelow;
    for (const QString& a : answers) {
        if (a == QLatin1String("<cancel>"))
            f.dialogs->queueInputCancel();
        else
            f.dialogs->queueInput(a);
    }
    // menuIdNamed turns the data row's menu name into the action id.
    f.window->action(testing::menuIdNamed(menu)).trigger();
    QCOMPARE(f.window->commandCode(), 72);

    const auto& first = f.dialogs->calls.front();
    QCOMPARE(first.kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(first.text, isX ? QStringLiteral("valeur limite de x (en m)")
                             : QStringLiteral("valeur limite de y (en m)"));
    QCOMPARE(first.title, QStringLiteral("Arrêt"));
    // The dialog proposes the current limit, formatted with the decimal comma.
    QCOMPARE(first.defaultText, formatNumber(before, f.session().formats.valueFormat, true));
    QStringList shown;
    for (const auto& m : f.dialogs->messages()) shown << m.text;
    QCOMPARE(shown, messages);
    // Every queued answer must be consumed, so a question asked too few times fails.
    QVERIFY(f.dialogs->allAnswersUsed());

    const double now = isX ? run.xStop : run.yStop;
    const bool nowBelow = isX ? run.xStopBelow : run.yStopBelow;
    QCOMPARE(now, changed ? limit : before);
    QCOMPARE(nowBelow, changed ? below : beforeBelow);
}

// With temporisation at 1000 ms the driver's timer paces one point a second.
void TestTraceRun::temporisationPacedByTimer()
{
    Fixture f;
    f.projectile();
    f.paced(1000);
    f.action(MenuId::mnutrace).trigger();
    QCOMPARE(f.run->driver().timer().interval(), 1000);
    // Waits for the first tick; 300 ms later a second tick cannot have come, so at most 2 points
    // exist.
    QTRY_VERIFY_WITH_TIMEOUT(f.session().run.pointIndex >= 1, 5000);
    QTest::qWait(300);
    // One point per tick, one tick a second.
    QVERIFY(f.session().run.pointIndex <= 2);
    QTest::mouseClick(f.button(RunButton::cmdfin), Qt::LeftButton);
    QTRY_VERIFY(f.ended());
    QVERIFY(f.session().trajectory.pointCount <= 2);
    // Ending the run stops the timer as well.
    QVERIFY(!f.run->driver().timer().isActive());
}

void TestTraceRun::pacedReplayLeavesTheRunGoing_data()
{
    QTest::addColumn<bool>("again");  // Fin then Tracé again, or Stopper then Relancer
    QTest::newRow("Tracé") << true;
    QTest::newRow("Relancer") << false;
}

// While a redraw replays the kept points one per tick, a run restarted or resumed must still
// finish the whole trajectory afterwards.
void TestTraceRun::pacedReplayLeavesTheRunGoing()
{
    QFETCH(bool, again);
    Fixture f(true);
    f.projectile();
    const int whole = f.expectedRun().trajectory.pointCount;
    // 1 ms a point keeps the test short while still going through the timer.
    f.paced(1);
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.session().run.pointIndex >= 10);
    QTest::mouseClick(f.button(again ? RunButton::cmdfin : RunButton::cmdstopper), Qt::LeftButton);
    if (again) QTRY_VERIFY(f.ended());
    const int kept = f.session().trajectory.pointCount;
    // The kept part lies well inside the run, so both the replay and the remaining run have points
    // to draw.
    QVERIFY(kept >= 10 && kept < whole - 10);

    // With temporisation the redraw replays the kept points one per tick;
    // the run started or resumed meanwhile must not lose its ticks when the
    // replay ends.
    f.window->redrawScene();
    // The redraw is still replaying when the run is started again.
    QVERIFY(f.redraw->replaying());
    if (again)
        f.action(MenuId::mnutrace).trigger();
    else
        QTest::mouseClick(f.button(RunButton::cmdrelancer), Qt::LeftButton);
    QVERIFY(f.engine().isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(f.ended(), 20000);
    // Ending with the full reference count shows no ticks were lost when the replay ended.
    QCOMPARE(f.session().trajectory.pointCount, whole);
    QCOMPARE(f.engine().endReason(), EndReason::AreaEdge);
    QVERIFY(f.runButtonsHidden());
    QVERIFY(!f.redraw->replaying());
}

// Reinitialiser clears the trajectory but keeps the scene, so a second Tracé gives the same point
// count.
void TestTraceRun::reinitialiseThenTraceAgain()
{
    Fixture f;
    f.projectile();
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.ended());
    const int count = f.session().trajectory.pointCount;
    QVERIFY(count > 0);

    // The action is enabled by hand before triggering it here.
    f.action(MenuId::mnureinit).setEnabled(true);
    f.action(MenuId::mnureinit).trigger();
    QCOMPARE(f.window->commandCode(), 73);
    QCOMPARE(f.session().trajectory.pointCount, 0);
    QVERIFY(!f.action(MenuId::mnufenetres).isEnabled());
    // The origin survives, so Tracé can run again without placing it.
    QVERIFY(f.session().frame.hasOrigin());  // the scene stays

    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.ended());
    QCOMPARE(f.session().trajectory.pointCount, count);
}

void TestTraceRun::errorAnswers_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<int>("messages");
    // Cancel after the first message ends the run; Retry shows the same message once more first.
    QTest::newRow("abandon") << QList<MessageAnswer>{MessageAnswer::Cancel} << 1;
    QTest::newRow("retry then abandon")
        << QList<MessageAnswer>{MessageAnswer::Retry, MessageAnswer::Cancel} << 2;
}

void TestTraceRun::errorAnswers()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(int, messages);
    Fixture f;
    f.projectile();
    // A Coulomb centre on O: the first step divides by zero.
    f.session().forces.law = ForceLaw::Coulomb;
    // With the centre at O the first step divides by zero, raising the error dialog.
    f.session().forces.centreX = f.session().forces.centreY = 0;
    for (MessageAnswer a : answers) f.dialogs->queueMessage(a);

    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.ended());
    // QTRY because the messages can still arrive after the run is seen as ended.
    QTRY_COMPARE(int(f.dialogs->messages().size()), messages);
    for (const auto& m : f.dialogs->messages()) {
        QCOMPARE(m.text, QStringLiteral("Division par zéro"));
        QCOMPARE(m.title, QStringLiteral("Gestion des erreurs"));
    }
    QVERIFY(f.runButtonsHidden());
    QVERIFY(!f.run->driver().timer().isActive());
    // No point is kept after the error ends the run.
    QCOMPARE(f.session().trajectory.pointCount, 0);
}

void TestTraceRun::centralBodyMessage()
{
    Fixture f;
    f.projectile();
    Session& s = f.session();
    s.forces.law = ForceLaw::Newton;
    s.forces.centreX = 0.5;
    s.forces.centreY = 0;
    // The centre at x = 0.5 with radius 1 leaves O 0.5 m from it, inside the body, so the run
    // stops with a message before any point.
    s.forces.bodyRadius = 1;  // O lies inside the body
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.ended());
    const auto shown = f.dialogs->messages();
    QCOMPARE(int(shown.size()), 1);
    const RunMessage m = centralBodyAtStartMessage();
    QCOMPARE(shown.front().text, m.text);
    QCOMPARE(shown.front().title, m.title);
    QCOMPARE(s.trajectory.pointCount, 0);
    QVERIFY(f.runButtonsHidden());
}

// A pendulum run matches the engine alone; the extra strip shows the final angle in degrees with
// one decimal.
void TestTraceRun::pendulumRun()
{
    Fixture f;
    Session& s = f.session();
    f.pendulum();
    const Session expected = f.expectedRun();

    f.action(MenuId::mnutrace).trigger();
    QVERIFY(f.shown(StripSlot::Vx2) && f.shown(StripSlot::Vx2));
    QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("téta (°)"));
    QTRY_VERIFY(f.ended());
    QCOMPARE(s.trajectory.pointCount, expected.trajectory.pointCount);
    // The angle label reads the stored angle at the last point, converted from radians: 0.3 rad
    // would show "17,2" with the decimal comma.
    QCOMPARE(f.value(StripSlot::Vx2),
             formatNumber(radiansToDegrees(
                              expected.pendulum.angleStore[std::size_t(s.trajectory.pointCount)]),
                          QStringLiteral("##0.0"), true));
    QCOMPARE(f.value(StripSlot::Vy2), formatNumber(expected.run.time, s.formats.valueFormat, true));
}

// After the pendulum command, a projectile scene redrawn first must run to the area edge with no
// leftover limit pausing it.
void TestTraceRun::otherLawAfterPendulum()
{
    Fixture f;
    f.window->addCommands<PendulumCommands>();
    // The answers queued here are consumed by the pendulum command's questions.
    f.dialogs->queueInput(QStringLiteral("1"));
    f.dialogs->queueInput(QStringLiteral("10"));
    f.action(MenuId::mnupendule).trigger();
    QCOMPARE(f.session().forces.law, ForceLaw::Pendulum);

    // A projectile from O after a redraw: no y limit is waiting for it.
    f.projectile();
    f.window->redrawScene();
    const Session expected = f.expectedRun();
    f.action(MenuId::mnutrace).trigger();
    // Waiting for either state lets an unwanted pause fail the next check at once rather than time
    // out.
    QTRY_VERIFY(f.ended() || f.engine().isPaused());
    QVERIFY(!f.engine().isPaused());
    QCOMPARE(f.session().trajectory.pointCount, expected.trajectory.pointCount);
}

void TestTraceRun::redrawDuringRun_data()
{
    QTest::addColumn<bool>("resize");  // or Redessiner between two steps
    QTest::addColumn<bool>("pendulum");
    QTest::newRow("Redessiner") << false << false;
    QTest::newRow("resize") << true << false;
    QTest::newRow("pendulum, Redessiner") << false << true;
}

void TestTraceRun::redrawDuringRun()
{
    QFETCH(bool, resize);
    QFETCH(bool, pendulum);
    // Needs the redraw commands so replaying() can be checked.
    Fixture f(true);
    if (pendulum)
        f.pendulum();
    else
        f.projectile();
    Session& s = f.session();
    s.runOptions.markerStyle = 6;
    f.paced(10);
    f.action(MenuId::mnutrace).trigger();
    // Waits for 40 points so there is a drawn trajectory to replay.
    QTRY_VERIFY(s.run.pointIndex >= 40);

    // The spy is created before the redraw so the signal cannot be missed.
    QSignalSpy redrawn(f.window.get(), &MainWindow::redrawn);
    const int drawn = s.run.pointIndex;
    if (resize)
        f.window->resize(1200, 740);
    else
        f.action(MenuId::mnuredessine).trigger();
    QTRY_VERIFY(redrawn.count() > 0);
    // With temporisation the points so far come back one per tick.
    QTRY_VERIFY(!f.redraw->replaying());
    QVERIFY(f.engine().isRunning());

    const double scale = s.frame.metresPerUnit;
    const QRgb colour = toQRgb(s.colours.trajectory);
    // Points from before the redraw are back on the canvas, in the trajectory colour.
    for (int i : {drawn / 2, drawn})
        QCOMPARE(f.pixelAt(s.trajectory.x[std::size_t(i)] / scale + 50,
                           s.trajectory.y[std::size_t(i)] / scale),
                 colour);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
    QCOMPARE(f.caption(StripSlot::Vy2), QStringLiteral("t(s)"));
    QVERIFY(f.shown(StripSlot::Vy2));
    // The angle strip is shown only for the pendulum.
    QCOMPARE(f.shown(StripSlot::Vx2), pendulum);
    QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("téta (°)"));

    QTest::mouseClick(f.button(RunButton::cmdfin), Qt::LeftButton);
    QTRY_VERIFY(f.ended());
}

// A new scene mid-run stops the driver and its timer and clears the trajectory, leaving Tracé
// available.
void TestTraceRun::newSceneStopsRun()
{
    Fixture f;
    f.projectile();
    f.paced(5);
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.session().run.pointIndex >= 3);
    f.window->resetScene();
    QVERIFY(!f.run->driver().isRunning());
    QVERIFY(!f.run->driver().timer().isActive());
    QCOMPARE(f.session().trajectory.pointCount, 0);
    QVERIFY(f.action(MenuId::mnutrace).isEnabled());
    QVERIFY(f.runButtonsHidden());
}

// The options window shows the marker style by highlighting its icon and keeps temporisation and
// its interval in the session's runOptions.
void TestTraceRun::optionsWindow()
{
    Fixture f;
    Session& s = f.session();
    s.runOptions.markerStyle = 5;
    f.action(MenuId::munoptionstrace).trigger();
    QCOMPARE(f.window->commandCode(), 71);
    OptionsWindow* w = f.run->optionsWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Options de tracé"));
    const QColor cyan(0, 255, 255), grey(192, 192, 192);
    // Of the 8 icons only the selected one is cyan; icons 4, 5 and 7 carry the tooltip about
    // drawing 1 point in 10.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(w->iconLabel(i)->palette().color(QPalette::Window), i == 5 ? cyan : grey);
        const bool oneInTen = i == 4 || i == 5 || i == 7;
        QCOMPARE(w->iconLabel(i)->toolTip(),
                 oneInTen ? QStringLiteral("Tracé d'1 point sur 10 calculés") : QString());
    }
    QCOMPARE(w->textLabel(7)->text(), QStringLiteral("pavés espacés"));
    QVERIFY(!w->temporisationBox()->isChecked());
    // The slider is enabled only while temporisation is on.
    QVERIFY(!w->slider()->isEnabled());
    QCOMPARE(w->temporisationBox()->text(), QStringLiteral("Temporisation "));

    QTest::mouseClick(w->iconLabel(2), Qt::LeftButton);
    QCOMPARE(s.runOptions.markerStyle, 2);
    QCOMPARE(w->iconLabel(2)->palette().color(QPalette::Window), cyan);
    QCOMPARE(w->iconLabel(5)->palette().color(QPalette::Window), grey);

    w->temporisationBox()->click();
    QVERIFY(s.runOptions.temporisationOn);
    QVERIFY(w->slider()->isEnabled());
    QCOMPARE(w->slider()->minimum(), 1);
    QCOMPARE(w->slider()->maximum(), 1000);
    // The slider value becomes the timer interval directly: 250 gives 250 ms.
    w->slider()->setValue(250);
    QCOMPARE(s.runOptions.timerInterval, 250);

    w->okButton()->click();
    QVERIFY(!w->isVisible());
    // Opened again: the state as left.
    f.action(MenuId::munoptionstrace).trigger();
    w = f.run->optionsWindow();
    QVERIFY(w->temporisationBox()->isChecked());
    QCOMPARE(w->slider()->value(), 250);
    w->temporisationBox()->click();
    QVERIFY(!s.runOptions.temporisationOn);
    QVERIFY(!w->slider()->isEnabled());
}

// A balance exercise showing the unknown blocks Tracé; once the sum is shown the run goes.
void TestTraceRun::balanceExerciseBlocksRun()
{
    Fixture f;
    f.projectile();
    f.session().balance.showUnknown = true;
    f.action(MenuId::mnutrace).trigger();
    // The run never starts, yet the menu item still sets the command code.
    QVERIFY(!f.run->driver().isRunning());
    QVERIFY(f.runButtonsHidden());
    QCOMPARE(f.window->commandCode(), 70);  // set by the menu item itself
    QCOMPARE(f.session().trajectory.pointCount, 0);

    f.session().balance.showSum = true;  // declared non-null: the run goes
    f.action(MenuId::mnutrace).trigger();
    QTRY_VERIFY(f.ended());
    QVERIFY(f.session().trajectory.pointCount > 0);
}

QTEST_MAIN(TestTraceRun)
#include "tst_tracerun.moc"
