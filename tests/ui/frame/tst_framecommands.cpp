/*
 * Drives the frame commands (scale, origin, axes, changed axes, zoom, normal size and new origin)
 * the way a user would: it triggers menu actions, types into the scale box and presses and
 * releases the mouse at canvas coordinates. Each test builds a fresh FrameFixture, so session
 * fields, canvas modes and scripted dialog answers never carry over between data rows. A dialog
 * answer has to be queued before the command that asks for it is triggered. The checks read
 * session fields, the status prompt, the command code, the strip captions and values, and pixels
 * on the drawing surface.
 */
#include "ui/scene/canvas/CanvasFixture.h"
#include "ui/shell/MenuTable.h"

#include "render/QtColour.h"
#include "render/Surface.h"
#include "shell/NumberFormat.h"
#include "ui/app/CommandGroups.h"
#include "ui/frame/FrameCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// Installs only FrameCommands on the canvas window. withTheWholeProgram uses CanvasFixture(true)
// instead, to run the same commands with every group present.
struct FrameFixture : CanvasFixture {
    FrameCommands* commands = nullptr;
    // The pointer is kept so that tests can connect a QSignalSpy to the command group's signals.
    FrameFixture() { commands = &window->addCommands<FrameCommands>(pieces().canvas); }
    QAction& action(MenuId id) const { return window->action(id); }
    void trigger(MenuId id) { action(id).trigger(); }
    QLineEdit* box() const { return window->scaleBox(); }
    // Formats a metre value with the session's value format, as the strip does, so expected strip
    // values compare as strings. For example, 10700 * kDefaultScale, about 27.44 m, goes through
    // the same formatting as the displayed width.
    QString shown(double v) const
    {
        return formatNumber(v, window->session().formats.valueFormat, true);
    }
    // Clearing first makes the typed text replace what the box held, such as the "1,00E0" left by
    // the scale command. Return is the key that submits the entry in these tests.
    void typeScale(const QString& text)
    {
        box()->clear();
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // Press and release at one point make a single click, so this never starts a drag.
    void placeOriginAt(QPointF at)
    {
        trigger(MenuId::mnupos);
        press(at);
        release(at);
    }
    // Yields an empty string when no message was shown, which lets data rows use "" to mean that
    // no message is expected.
    QString lastMessage() const
    {
        const auto m = dialogs->messages();
        return m.empty() ? QString() : m.back().text;
    }
};

// Metres per canvas unit after a reset. A point 3900 units from the edge is therefore 3900 / 390 =
// 10 m, which is the origin that placeOriginAt(3900, 3900) produces in several tests.
const double kDefaultScale = 1.0 / 390;

}  // namespace

class TestFrameCommands : public QObject {
    Q_OBJECT

private slots:
    void scaleCommand_data();
    void scaleCommand();
    void scaleBoxEntry_data();
    void scaleBoxEntry();
    void scaleBoxDiscardsOtherKeys_data();
    void scaleBoxDiscardsOtherKeys();
    void originCommandAndClick();
    void measuredTrajectoryHandedOver();
    void axes();
    void changedAxes_data();
    void changedAxes();
    void zoomDrag_data();
    void zoomDrag();
    void normalSize();
    void newOrigin();
    void newOriginRefused();
    void withTheWholeProgram();
};

// Covers when the reset question is asked and what each answer does. An empty scene resets without
// asking, and any placed origin, force, initial velocity or changed scale makes the command ask
// first.
void TestFrameCommands::scaleCommand_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");  // MessageAnswer
    QTest::addColumn<bool>("reset");

    const int yes = int(MessageAnswer::Yes), no = int(MessageAnswer::No);
    QTest::newRow("empty scene: no question") << "empty" << false << yes << true;
    QTest::newRow("origin placed, Yes") << "origin" << true << yes << true;
    QTest::newRow("origin placed, No") << "origin" << true << no << false;
    QTest::newRow("a force, Yes") << "force" << true << yes << true;
    QTest::newRow("initial velocity, No") << "velocity" << true << no << false;
    QTest::newRow("scale changed, Yes") << "scale" << true << yes << true;
}

// segmentMode is turned on beforehand so the reset case can show that every canvas mode is
// cleared, and originBefore lets the No case show that the frame was left alone.
void TestFrameCommands::scaleCommand()
{
    QFETCH(QString, scene);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(bool, reset);

    FrameFixture f;
    Session& s = f.session();
    // With the default scale this origin is 10 m, not 0, so the later check that originX is 0
    // really shows a reset.
    if (scene == QLatin1String("origin")) f.placeOriginAt(QPointF(3900, 3900));
    if (scene == QLatin1String("force")) s.forceList.count = 1;
    if (scene == QLatin1String("velocity")) s.initialVelocity.vx = 2;
    if (scene == QLatin1String("scale")) s.frame.metresPerUnit = 2.0 / 390;
    f.canvas->modes().segmentMode = true;
    const double originBefore = s.frame.originX;
    // The answer is queued even for the empty-scene row, where no question is asked and the answer
    // simply goes unused.
    f.dialogs->queueMessage(MessageAnswer(answer));

    f.trigger(MenuId::mnucadre);

    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
        QCOMPARE(messages[0].text, QStringLiteral("Voulez-vous réinitialiser ?"));
        QCOMPARE(messages[0].title, QStringLiteral("Echelle"));
        QCOMPARE(messages[0].icon, MessageIcon::Question);
        QCOMPARE(messages[0].buttons, MessageButtons::YesNo);
    }
    // On No the command stops without opening the scale box.
    if (!reset) {
        QCOMPARE(s.frame.originX, originBefore);
        QVERIFY(!f.box()->isEnabled());
        return;
    }
    QCOMPARE(s.frame.originX, 0.0);
    QCOMPARE(s.frame.metresPerUnit, kDefaultScale);
    QVERIFY(f.box()->isEnabled());
    // The box shows metres per 390 canvas units, so the default 1/390 m per unit reads as 1 in the
    // decimal-comma exponent format.
    QCOMPARE(f.box()->text(), QStringLiteral("1,00E0"));
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Indiquer le nouveau rapport d'échelle"));
    QCOMPARE(f.window->commandCode(), 20);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("L(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("h(m)"));
    // The strip shows the drawing area's size in metres: 10700 units * 1/390 is about 27.44 m wide
    // and 6300 units is about 16.15 m high. These are the sizes of the (1000, 900) to (11700,
    // 7200) area that normalSize checks.
    QCOMPARE(f.value(StripSlot::V), f.shown(10700 * kDefaultScale));
    QCOMPARE(f.value(StripSlot::Alpha), f.shown(6300 * kDefaultScale));
    QVERIFY(!f.canvas->modes().any());
    QCOMPARE(f.window->sceneNameText(), QStringLiteral("Sans nom"));
}

// A typed value v becomes v / 390 metres per unit, so "1,5E-3" gives 1.5e-3 / 390. A comma is the
// decimal separator. A point gets its own message and the text stays, while zero, negative,
// too-large or non-numeric input asks to retry, empties the box and keeps the default scale.
void TestFrameCommands::scaleBoxEntry_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("scale");  // the scale concerned after the entry
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxAfter");

    const QString retry = QStringLiteral("Réessayer");
    QTest::newRow("2 m per cm") << "position"
                                << "2" << 2.0 / 390 << ""
                                << "2";
    QTest::newRow("with exponent") << "position"
                                   << "1,5E-3" << 1.5e-3 / 390 << ""
                                   << "1,5E-3";
    QTest::newRow("point refused")
        << "position"
        << "2.5" << kDefaultScale << "Utiliser la virgule au lieu du point"
        << "2.5";
    QTest::newRow("zero") << "position"
                          << "0" << kDefaultScale << retry << "";
    QTest::newRow("too large") << "position"
                               << "1E50" << kDefaultScale << retry << "";
    QTest::newRow("negative") << "position"
                              << "-2" << kDefaultScale << retry << "";
    QTest::newRow("not a number") << "position"
                                  << "+-" << kDefaultScale << retry << "";
    QTest::newRow("velocity scale") << "velocity"
                                    << "25" << 25.0 / 390 << ""
                                    << "25";
}

// An accepted entry disables the box and a rejected one leaves it enabled, since the check expects
// isEnabled to be the opposite of acceptance.
void TestFrameCommands::scaleBoxEntry()
{
    QFETCH(QString, target);
    QFETCH(QString, typed);
    QFETCH(double, scale);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);

    FrameFixture f;
    Session& s = f.session();
    f.trigger(MenuId::mnucadre);
    const bool velocity = target == QLatin1String("velocity");
    // Code 43 and velocityMode are set directly instead of running the velocity command, which
    // puts the box in the state the velocity row needs.
    if (velocity) {
        // As the velocity command leaves it: its mode on, the box open.
        f.window->setCommandCode(43);
        f.canvas->modes().velocityMode = true;
    }
    f.typeScale(typed);

    QCOMPARE(f.lastMessage(), message);
    QCOMPARE(f.box()->text(), boxAfter);
    const bool accepted = message.isEmpty();
    QCOMPARE(f.box()->isEnabled(), !accepted);
    // An entry meant for the velocity scale changes only scales.velocity, and the position scale
    // keeps its default.
    if (velocity) {
        QCOMPARE(s.scales.velocity, scale);
        QVERIFY(s.scales.velocityScaleSet);
        QCOMPARE(s.frame.metresPerUnit, kDefaultScale);
        return;
    }
    QCOMPARE(s.frame.metresPerUnit, scale);
    // positionScaleSet follows acceptance, so a rejected entry leaves it false.
    QCOMPARE(s.frame.positionScaleSet, accepted);
    if (accepted) {
        QCOMPARE(f.value(StripSlot::V), f.shown(10700 * scale));
        QCOMPARE(f.value(StripSlot::Alpha), f.shown(6300 * scale));
        QCOMPARE(f.window->statusPrompt(),
                 QStringLiteral("Click gauche pour positionner l'origine"));
    }
}

// Keys that are not part of a number discard the entry. The box returns to its default text,
// "1,00E0" for the position scale and "5,00E0" for the velocity scale.
void TestFrameCommands::scaleBoxDiscardsOtherKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("restored");

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "position"
                               << "1,00E0";
    QTest::newRow("slash") << int(Qt::Key_Slash) << "position"
                           << "1,00E0";
    QTest::newRow("space, velocity scale") << int(Qt::Key_Space) << "velocity"
                                           << "5,00E0";
}

// The box holds "7" and the scale flags are set beforehand, so the test can see that the key
// replaces the text with the default instead of editing it, and that it clears the flag that
// applies.
void TestFrameCommands::scaleBoxDiscardsOtherKeys()
{
    QFETCH(int, key);
    QFETCH(QString, target);
    QFETCH(QString, restored);

    FrameFixture f;
    Session& s = f.session();
    f.trigger(MenuId::mnucadre);
    if (target == QLatin1String("velocity")) {
        f.window->setCommandCode(43);
        f.canvas->modes().velocityMode = true;
        s.scales.velocityScaleSet = true;
    }
    // Set in both rows, but the velocity row checks only the velocity flag afterwards.
    s.frame.positionScaleSet = true;
    f.box()->setText(QStringLiteral("7"));
    QTest::keyClick(f.box(), Qt::Key(key));
    QCOMPARE(f.box()->text(), restored);
    if (target == QLatin1String("velocity"))
        QVERIFY(!s.scales.velocityScaleSet);
    else
        QVERIFY(!s.frame.positionScaleSet);
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Click gauche pour positionner l'origine"));
}

// zoomMode is turned on first to show that the origin command switches other modes off and enters
// originMode with code 40.
void TestFrameCommands::originCommandAndClick()
{
    FrameFixture f;
    Session& s = f.session();
    f.canvas->modes().zoomMode = true;
    f.trigger(MenuId::mnupos);
    QCOMPARE(f.window->commandCode(), 40);
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Click gauche pour positionner l'origine"));
    QVERIFY(f.canvas->modes().originMode);
    QVERIFY(!f.canvas->modes().zoomMode);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("y(m)"));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("0,00E0"));
    QVERIFY(!f.box()->isEnabled());
    QVERIFY(f.action(MenuId::mnuposi).isEnabled());

    // A click near the border is moved inside first.
    f.press(QPointF(1010, 3900));
    f.release(QPointF(1010, 3900));
    // The click at x = 1010 is moved to x = 1050 and signalled with one beep. The origin becomes
    // 1050 / 390, about 2.69 m, by 3900 / 390 = 10 m, while the initial velocity base stays in
    // canvas units, (1050, 3900).
    QCOMPARE(f.beeps, 1);
    QCOMPARE(s.frame.originX, 1050 * kDefaultScale);
    QCOMPARE(s.frame.originY, 3900 * kDefaultScale);
    QCOMPARE(QPointF(s.initialVelocity.baseX, s.initialVelocity.baseY), QPointF(1050, 3900));
    // Trajectory-coloured pixels appear to the right of the new origin, and the commands that need
    // an origin become enabled.
    QCOMPARE(f.pixelAt(QPointF(1100, 3900)), toQRgb(s.colours.trajectory));
    for (MenuId id :
         {MenuId::mnuvitesse, MenuId::mnureinit, MenuId::mnuaxes, MenuId::mnuchangeaxes})
        QVERIFY2(f.action(id).isEnabled(), menuEntry(id).name);

    // A second click does nothing.
    f.press(QPointF(5000, 5000));
    f.release(QPointF(5000, 5000));
    // The origin from the first click stands, so the command takes one origin per use.
    QCOMPARE(s.frame.originX, 1050 * kDefaultScale);
    QCOMPARE(s.frame.originY, 3900 * kDefaultScale);
}

// Points are kept from index 1 to pointCount, with index 0 left at 0 in the expected vectors as
// well. When the origin is placed at 10 m by 10 m, each relative coordinate gets 10 added: x 0, 1,
// 2 becomes 10, 11, 12 and y 0, -1, -2 becomes 10, 9, 8.
void TestFrameCommands::measuredTrajectoryHandedOver()
{
    FrameFixture f;
    Session& s = f.session();
    TrajectoryStore& t = s.trajectory;
    t.resize(3);
    t.x = {0, 0, 1, 2};  // picture metres, relative to the pointed origin
    t.y = {0, 0, -1, -2};
    t.pointCount = 3;
    t.measured = true;
    s.initialVelocity.vx = 3;
    s.scales.gravity = 1;
    QSignalSpy takenOver(f.commands, &FrameCommands::measuredTrajectoryTakenOver);

    f.trigger(MenuId::mnupos);
    // These modes and the checked mnuvite are set after the origin command, which clears modes, so
    // the test can show that the hand-over switches them off again.
    f.canvas->modes().measureMode = f.canvas->modes().distanceMode = true;
    f.action(MenuId::mnuvite).setChecked(true);
    f.press(QPointF(3900, 3900));
    f.release(QPointF(3900, 3900));

    // Besides moving the points, the hand-over emits the signal once, clears measured, sets marker
    // style 6, zeroes vx, sets gravity to -params.gravity and sets the gravity scale to 5/390.
    QCOMPARE(takenOver.count(), 1);
    QCOMPARE(t.x, (std::vector<double>{0, 10, 11, 12}));
    QCOMPARE(t.y, (std::vector<double>{0, 10, 9, 8}));
    QVERIFY(!t.measured);
    QCOMPARE(s.runOptions.markerStyle, 6);
    QCOMPARE(s.initialVelocity.vx, 0.0);
    QCOMPARE(s.forces.gravityY, -s.params.gravity);
    QCOMPARE(s.scales.gravity, 5.0 / 390);
    QVERIFY(!f.canvas->modes().measureMode);
    QVERIFY(!f.canvas->modes().distanceMode);
    QVERIFY(!f.action(MenuId::mnuvite).isChecked());
    QVERIFY(f.action(MenuId::mnufenetres).isEnabled());
}

// Without an origin the axes command draws nothing. The surface is cleared after placing the
// origin so that the axes-coloured pixels checked at (8000, 3900) on the x axis and (3900, 2000)
// on the y axis can only come from the axes.
void TestFrameCommands::axes()
{
    FrameFixture f;
    Session& s = f.session();
    f.trigger(MenuId::mnuaxes);
    QVERIFY(!s.frame.axesDrawn);

    f.placeOriginAt(QPointF(3900, 3900));
    f.window->surface().clear();
    f.trigger(MenuId::mnuaxes);
    QVERIFY(s.frame.axesDrawn);
    QCOMPARE(f.pixelAt(QPointF(8000, 3900)), toQRgb(s.colours.axes));
    QCOMPARE(f.pixelAt(QPointF(3900, 2000)), toQRgb(s.colours.axes));
    QVERIFY(f.action(MenuId::mnuchangeaxes).isEnabled());
}

// The angle column is the axisAngle expected afterwards. Rows that fail or are cancelled keep the
// preset 12. "0" and "200" are stored but draw nothing, and only 90 draws x' straight up and y' to
// the left of O.
void TestFrameCommands::changedAxes_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("upwards");  // x' drawn straight up from O

    QTest::newRow("90: x' up") << std::optional<QString>(QStringLiteral("90")) << 90.0 << ""
                               << true;
    QTest::newRow("decimal comma")
        << std::optional<QString>(QStringLiteral("-45,5")) << -45.5 << "" << false;
    QTest::newRow("0 draws nothing")
        << std::optional<QString>(QStringLiteral("0")) << 0.0 << "" << false;
    QTest::newRow("200 draws nothing")
        << std::optional<QString>(QStringLiteral("200")) << 200.0 << "" << false;
    QTest::newRow("empty answer") << std::optional<QString>(QString()) << 12.0 << "" << false;
    QTest::newRow("cancelled") << std::optional<QString>() << 12.0 << "" << false;
    QTest::newRow("not a number") << std::optional<QString>(QStringLiteral("abc")) << 12.0 << ""
                                  << false;
    QTest::newRow("point refused") << std::optional<QString>(QStringLiteral("2.5")) << 12.0
                                   << "Utiliser la virgule au lieu du point" << false;
}

void TestFrameCommands::changedAxes()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(double, angle);
    QFETCH(QString, message);
    QFETCH(bool, upwards);

    FrameFixture f;
    Session& s = f.session();
    f.placeOriginAt(QPointF(3900, 3900));
    // The preset 12 differs from the dialog's default text "30", so the assertions show that the
    // default is not taken from the stored angle.
    s.frame.axisAngle = 12;
    // Cleared so that only the changed axes can produce the axes-coloured pixels tested below.
    f.window->surface().clear();
    f.dialogs->inputAnswers.push_back(answer);
    f.trigger(MenuId::mnuchangeaxes);

    QCOMPARE(f.dialogs->calls.front().text, QStringLiteral("Angle Ox-Ox' (entre -180° et +180°)"));
    QCOMPARE(f.dialogs->calls.front().title, QStringLiteral("Axes"));
    QCOMPARE(f.dialogs->calls.front().defaultText, QStringLiteral("30"));
    QCOMPARE(s.frame.axisAngle, angle);
    QCOMPARE(f.lastMessage(), message);
    const QRgb above = f.pixelAt(QPointF(3900, 2000));
    const QRgb left = f.pixelAt(QPointF(2000, 3900));
    const QRgb axes = toQRgb(s.colours.axes);
    QCOMPARE(above == axes, upwards);
    QCOMPARE(left == axes, upwards);  // and y' to the left
}

// Dragging in either direction gives the same box, and a press and release at one point is not a
// box.
void TestFrameCommands::zoomDrag_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("zoomed");

    QTest::newRow("documented example") << QPointF(2000, 1500) << QPointF(6000, 4000) << true;
    QTest::newRow("dragged towards the top-left")
        << QPointF(6000, 4000) << QPointF(2000, 1500) << true;
    QTest::newRow("a click is no box") << QPointF(3000, 3000) << QPointF(3000, 3000) << false;
}

// The zoom command sets code 96 and zoomFactor 8 before any drag, and enables the normal-size
// command.
void TestFrameCommands::zoomDrag()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, zoomed);

    FrameFixture f;
    WorldFrame& frame = f.session().frame;
    f.trigger(MenuId::mnuzoom);
    QCOMPARE(f.window->commandCode(), 96);
    QVERIFY(f.canvas->modes().zoomMode);
    QCOMPARE(frame.zoomFactor, 8.0);
    QVERIFY(f.action(MenuId::mnutailllenormale).isEnabled());
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour sélectionner le coin gauche de la zone à agrandir "
                            "puis l'étirer à la souris"));

    f.press(from);
    f.moveTo(to);
    // The box's width and height in metres while it is drawn.
    QCOMPARE(f.value(StripSlot::V), f.shown(std::abs(to.x() - from.x()) * kDefaultScale));
    QCOMPARE(f.value(StripSlot::Alpha), f.shown(std::abs(to.y() - from.y()) * kDefaultScale));
    f.release(to);

    // After a plain click the frame keeps its unzoomed values, canvasRight 12000 and areaLeft
    // 1000, and zoom mode stays on for another try.
    if (!zoomed) {
        QVERIFY(f.canvas->modes().zoomMode);
        QCOMPARE(frame.canvasRight, 12000.0);
        QCOMPARE(frame.areaLeft, 1000.0);
        return;
    }
    QVERIFY(!f.canvas->modes().zoomMode);
    // The area becomes the dragged box with its corners put in order, the canvas and the widget's
    // user coordinates become (800, 300) to (6800, 5200), and the zoom mode ends.
    const QRectF canvas(QPointF(800, 300), QPointF(6800, 5200));
    QCOMPARE(QRectF(QPointF(frame.canvasLeft, frame.canvasTop),
                    QPointF(frame.canvasRight, frame.canvasBottom)),
             canvas);
    QCOMPARE(
        QRectF(QPointF(frame.areaLeft, frame.areaTop), QPointF(frame.areaRight, frame.areaBottom)),
        QRectF(QPointF(2000, 1500), QPointF(6000, 4000)));
    QCOMPARE(f.widget()->userCoordinates(), canvas);
    QCOMPARE(frame.zoomFactor, 8.0);
}

// Returns to the full 12000 x 8010 view and the (1000, 900) to (11700, 7200) area with factor 1.
// It also disables its own action, unchecks distance and clears the segment mode set beforehand.
void TestFrameCommands::normalSize()
{
    FrameFixture f;
    WorldFrame& frame = f.session().frame;
    f.trigger(MenuId::mnuzoom);
    f.drag(QPointF(2000, 1500), QPointF(6000, 4000));
    f.canvas->modes().segmentMode = true;
    f.action(MenuId::mnudistance).setChecked(true);

    f.trigger(MenuId::mnutailllenormale);
    QCOMPARE(f.window->commandCode(), 97);
    QCOMPARE(f.widget()->userCoordinates(), QRectF(0, 0, 12000, 8010));
    QCOMPARE(
        QRectF(QPointF(frame.areaLeft, frame.areaTop), QPointF(frame.areaRight, frame.areaBottom)),
        QRectF(QPointF(1000, 900), QPointF(11700, 7200)));
    QCOMPARE(frame.zoomFactor, 1.0);
    QVERIFY(!f.action(MenuId::mnutailllenormale).isEnabled());
    QVERIFY(!f.action(MenuId::mnudistance).isChecked());
    QVERIFY(!f.canvas->modes().any());
}

// With the default scale the click at (5850, 1950) puts the origin at 15 m by 5 m, while the
// trajectory point x[1] stays at 12 m instead of moving with it.
void TestFrameCommands::newOrigin()
{
    FrameFixture f;
    Session& s = f.session();
    f.placeOriginAt(QPointF(3900, 3900));
    s.trajectory.resize(1);
    s.trajectory.x[1] = 12;
    s.trajectory.pointCount = 1;

    f.trigger(MenuId::mnu_nouvelle_origine);
    QVERIFY(f.canvas->modes().newOriginMode);
    QCOMPARE(f.window->commandCode(), 98);
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour indiquer la position de l'origine"));

    f.press(QPointF(5850, 1950));
    f.release(QPointF(5850, 1950));
    QCOMPARE(s.frame.originX, 5850 * kDefaultScale);
    QCOMPARE(s.frame.originY, 1950 * kDefaultScale);
    QVERIFY(!f.canvas->modes().newOriginMode);
    QCOMPARE(s.trajectory.x[1], 12.0);  // the trajectory stays where it is

    // On a measured trajectory the click is left to the hand-over.
    f.trigger(MenuId::mnu_nouvelle_origine);
    // measured is set after the command starts. The click then leaves the origin at 15 m, because
    // the point is left to the measured-trajectory hand-over.
    s.trajectory.measured = true;
    f.press(QPointF(7800, 3900));
    f.release(QPointF(7800, 3900));
    QCOMPARE(s.frame.originX, 5850 * kDefaultScale);
}

// A non-zero forces.centreX makes the command refuse with an information message, without entering
// newOriginMode or setting code 98.
void TestFrameCommands::newOriginRefused()
{
    FrameFixture f;
    f.session().forces.centreX = 1;
    f.trigger(MenuId::mnu_nouvelle_origine);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Option non active pour ce type de mouvement"));
    QCOMPARE(messages[0].title, QStringLiteral("Outil Modification de l'origine"));
    QCOMPARE(messages[0].icon, MessageIcon::Information);
    QVERIFY(!f.canvas->modes().newOriginMode);
    QVERIFY(f.window->commandCode() != 98);
}

// Runs the same sequence as the tests above with every command group installed. The axes must
// still be drawn after the full redraws of zooming and normal size: at (5000, 3900) in the zoomed
// view and at (9000, 3900) in the normal one.
void TestFrameCommands::withTheWholeProgram()
{
    // Every command group plugged in, the full scene redraw included.
    CanvasFixture f(true);
    Session& s = f.session();
    auto trigger = [&](MenuId id) { f.window->action(id).trigger(); };
    const QRgb axes = toQRgb(s.colours.axes);

    trigger(MenuId::mnupos);
    f.press(QPointF(3900, 3900));
    f.release(QPointF(3900, 3900));
    trigger(MenuId::mnuaxes);
    QVERIFY(s.frame.axesDrawn);

    trigger(MenuId::mnuzoom);
    f.drag(QPointF(2000, 1500), QPointF(6000, 4000));
    QCOMPARE(f.widget()->userCoordinates(), QRectF(QPointF(800, 300), QPointF(6800, 5200)));
    QCOMPARE(f.pixelAt(QPointF(5000, 3900)), axes);  // the x axis, redrawn in the zoomed view

    trigger(MenuId::mnutailllenormale);
    QCOMPARE(f.widget()->userCoordinates(), QRectF(0, 0, 12000, 8010));
    QCOMPARE(f.pixelAt(QPointF(9000, 3900)), axes);

    trigger(MenuId::mnu_nouvelle_origine);
    f.press(QPointF(5850, 1950));
    f.release(QPointF(5850, 1950));
    QCOMPARE(s.frame.originX, 5850 * kDefaultScale);
    QCOMPARE(s.frame.originY, 1950 * kDefaultScale);
    QCOMPARE(f.pixelAt(QPointF(5900, 1950)), toQRgb(s.colours.trajectory));
}

QTEST_MAIN(TestFrameCommands)
#include "tst_framecommands.moc"
