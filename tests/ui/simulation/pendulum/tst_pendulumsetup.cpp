/*
 * Tests the simple pendulum set-up run by the mnupendule action. It asks for the wire length and
 * then the initial angle, checks both answers and lays out the scene, menus and run state. The
 * fixture adds PendulumCommands to a scripted window in comma mode and clears the start-up calls,
 * so answers queued with queueInput are used in order and inputCount counts the questions asked.
 * The last test needs no window: it draws the angle figure onto a RecordingSurface and reads back
 * its text primitives.
 */
#include "render/RecordingSurface.h"
#include "render/scene/PendulumDrawing.h"
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include "simulation/Pendulum.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MenuTable.h"
#include "ui/simulation/pendulum/PendulumCommands.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace vortilo;

namespace {

struct Fixture : vortilo::testing::ScriptedWindow {
    Fixture()
    {
        window->session().decimalComma = true;
        window->addCommands<PendulumCommands>();
        QVERIFY(showAt(1280, 770));
        dialogs->calls.clear();
    }
    Session& session() { return window->session(); }
    QAction& action(MenuId id) { return window->action(id); }
    int inputCount() const
    {
        // Only input questions are counted, while messages are read through messages().
        return int(std::count_if(dialogs->calls.begin(), dialogs->calls.end(), [](const auto& c) {
            return c.kind == ScriptedDialogs::Kind::Input;
        }));
    }
};

}  // namespace

class TestPendulumSetUp : public QObject {
    Q_OBJECT

private slots:
    void questions_data();
    void questions();
    void sceneIsPlacedForThePendulum();
    void emptyAnswerEndsTheSetUp();
    void figureErasesThePreviousAngle();
};

void TestPendulumSetUp::questions_data()
{
    // Lengths from 0,2 to 1,2 m and angles such as 40 and -30 are accepted. The inputs column
    // counts the repeated question as well: a refused length gives length, then length again (2),
    // and a refused angle gives length, angle, length (3).
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("angle");    // empty: not asked
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<int>("inputs");

    QTest::newRow("1.2 m") << "1,2"
                           << "10"
                           << "" << 2;
    QTest::newRow("0.2 m") << "0,2"
                           << "10"
                           << "" << 2;
    QTest::newRow("1.21 m") << "1,21"
                            << ""
                            << "Longueur du fil trop grande" << 2;
    QTest::newRow("0.19 m") << "0,19"
                            << ""
                            << "Longueur du fil trop petite" << 2;
    QTest::newRow("40°") << "1"
                         << "40"
                         << "" << 2;
    QTest::newRow("41°") << "1"
                         << "41"
                         << "Angle initial trop grand" << 3;
    QTest::newRow("2°") << "1"
                        << "2"
                        << "Angle initial trop petit" << 3;
    QTest::newRow("-30°") << "1"
                          << "-30"
                          << "" << 2;
    // A point in either answer is refused with the comma message.
    QTest::newRow("point in the length") << "1.0"
                                         << ""
                                         << "Utiliser la virgule au lieu du point" << 2;
    QTest::newRow("point in the angle") << "1"
                                        << "10.5"
                                        << "Utiliser la virgule au lieu du point" << 3;
}

void TestPendulumSetUp::questions()
{
    QFETCH(QString, length);
    QFETCH(QString, angle);
    QFETCH(QString, message);
    QFETCH(int, inputs);

    Fixture f;
    f.dialogs->queueInput(length);
    if (!angle.isEmpty()) f.dialogs->queueInput(angle);
    // A refusal starts the set-up again; the next question is cancelled.
    f.action(MenuId::mnupendule).trigger();

    const PendulumState& p = f.session().pendulum;
    // The force law is Pendulum even when an answer is refused.
    QCOMPARE(f.session().forces.law, ForceLaw::Pendulum);
    QCOMPARE(f.inputCount(), inputs);
    const auto messages = f.dialogs->messages();
    if (message.isEmpty()) {
        QVERIFY(messages.empty());
        // The angle is typed in degrees and stored in radians.
        const double theta = degreesToRadians(*parseNumber(angle, true));
        QCOMPARE(p.wireLength, *parseNumber(length, true));
        // Accepted answers are also kept as the last values, which the next set-up proposes.
        QCOMPARE(p.lastWireLength, p.wireLength);
        QCOMPARE(p.initialAngle, theta);
        QCOMPARE(p.lastInitialAngle, theta);
        const CanvasPoint bob = bobPosition(f.session().frame, p.wireLength, theta);
        // The bob's x is below originX exactly when the angle is negative.
        QCOMPARE(bob.x < f.session().frame.originX, theta < 0);
    } else {
        QCOMPARE(int(messages.size()), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        // Nothing refused is kept for the run: the first proposals stay.
        if (angle.isEmpty()) QCOMPARE(p.wireLength, 1.0);
        QCOMPARE(p.initialAngle, kFirstPendulumAngle);
    }
}

void TestPendulumSetUp::sceneIsPlacedForThePendulum()
{
    Fixture f;
    // The run limits are copied first, to show the set-up leaves yStop and yStopBelow unchanged.
    const RunState limits = f.session().run;
    f.dialogs->queueInput(QStringLiteral("0,5"));
    f.dialogs->queueInput(QStringLiteral("20"));
    f.action(MenuId::mnupendule).trigger();

    QCOMPARE(f.window->commandCode(), 58);
    const auto& calls = f.dialogs->calls;
    QCOMPARE(calls[0].text, QStringLiteral("Longueur du fil en m : "));
    QCOMPARE(calls[0].title, QStringLiteral("Pendule simple"));
    // The first proposals are 1,0 m and 10,0 °, written with a comma.
    QCOMPARE(calls[0].defaultText, QStringLiteral("1,0"));
    QCOMPARE(calls[1].text,
             QStringLiteral("Angle initial du fil par rapport à la verticale en ° : "));
    QCOMPARE(calls[1].title, QStringLiteral("Angle initial"));
    QCOMPARE(calls[1].defaultText, QStringLiteral("10,0"));

    // The six listed items are disabled, while mnuteta stays enabled.
    for (MenuId id : {MenuId::mnux, MenuId::mnuy, MenuId::mnuvx, MenuId::mnuvy,
                      MenuId::mnufrottsolide, MenuId::mnuarret})
        QVERIFY2(!f.action(id).isEnabled(), menuEntry(id).name);
    QVERIFY(f.action(MenuId::mnuteta).isEnabled());

    Session& s = f.session();
    QCOMPARE(s.forces.gravityX, 0.0);
    QCOMPARE(s.forces.gravityY, -9.81);
    // The scale is 0.1 m per unit: metresPerUnit is 0.1/390, and the disabled box shows "1,00E-1".
    QCOMPARE(f.window->scaleBox()->text(), QStringLiteral("1,00E-1"));
    QVERIFY(!f.window->scaleBox()->isEnabled());
    QCOMPARE(s.frame.metresPerUnit, 0.1 / 390);
    // The expected origin comes from the window size times 15 and its maximized state.
    const CanvasPoint origin = pendulumOrigin(0.1 / 390, f.window->width() * 15.0,
                                              f.window->height() * 15.0, f.window->isMaximized());
    QCOMPARE(s.frame.originX, origin.x);
    QCOMPARE(s.frame.originY, origin.y);
    QCOMPARE(int(s.pendulum.angleStore.size()), 8001);
    // The pendulum run has no y limit of its own; the other runs keep theirs.
    QCOMPARE(s.run.yStop, limits.yStop);
    QCOMPARE(s.run.yStopBelow, limits.yStopBelow);
    QVERIFY(!s.run.paused);

    // The next set-up proposes the values just given.
    f.dialogs->calls.clear();
    f.action(MenuId::mnupendule).trigger();
    // The first question now proposes 0,5, the length just accepted.
    QCOMPARE(f.dialogs->calls[0].defaultText, QStringLiteral("0,5"));
}

void TestPendulumSetUp::emptyAnswerEndsTheSetUp()
{
    Fixture f;
    // An empty answer ends the set-up after one question and shows no message. The law is still
    // Pendulum and the wire stays at 1.0.
    f.dialogs->queueInput(QString());
    f.action(MenuId::mnupendule).trigger();
    QCOMPARE(f.inputCount(), 1);
    QVERIFY(f.dialogs->messages().empty());
    QCOMPARE(f.session().forces.law, ForceLaw::Pendulum);
    QCOMPARE(f.session().pendulum.wireLength, 1.0);

    // Not a number: the conversion error ends it too, without a message.
    f.dialogs->queueInput(QStringLiteral("abc"));
    f.action(MenuId::mnupendule).trigger();
    // The "abc" answer brings the total to two questions, still without a message.
    QCOMPARE(f.inputCount(), 2);
    QVERIFY(f.dialogs->messages().empty());
}

void TestPendulumSetUp::figureErasesThePreviousAngle()
{
    // A bare Session is enough: the origin is at 1.5, 1.5 and the scale is 0.1/390.
    Session s;
    s.decimalComma = true;
    s.frame.metresPerUnit = 0.1 / 390;
    s.frame.originX = 1.5;
    s.frame.originY = 1.5;
    s.pendulum.wireLength = 1;
    s.pendulum.initialAngle = degreesToRadians(-30);
    RecordingSurface surface;
    surface.setCoordinates(QRectF(0, 0, 12000, 8010));
    surface.setBackColour(rgbColour(192, 192, 192));
    // The figure is drawn for -30° with 10° as the previous angle. The old label is written first
    // in the grey back colour, which erases it, and the new label follows.
    drawPendulumFigure(s, surface, degreesToRadians(10));

    QList<const RecordingSurface::Primitive*> texts;
    for (const auto& p : surface.primitives())
        if (p.kind == RecordingSurface::Kind::Text) texts.append(&p);
    QVERIFY(texts.size() >= 2);
    QCOMPARE(texts.first()->text, QStringLiteral("10,0 °"));
    QCOMPARE(texts.first()->colour, rgbColour(192, 192, 192));
    QCOMPARE(texts.last()->text, QStringLiteral("-30,0 °"));
    // Both labels sit at the same points, so the grey text covers the old one exactly.
    QCOMPARE(texts.last()->points, texts.first()->points);
}

QTEST_MAIN(TestPendulumSetUp)
#include "tst_pendulumsetup.moc"
