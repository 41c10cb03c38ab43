/*
 * Drives the graph commands of the whole program through GraphsFixture: the quantities x, y, vx
 * and vy share two graph windows, while the téta graph and the energy window have one each. Each
 * test triggers menu actions, then reads the session's graph assignment, the ticks of the actions,
 * window visibility, the axis-unit labels, the scripted dialog log and pixel counts of each
 * window's image. A quantity goes into the first free window; choosing it again, closing its
 * window, minimising, quitting or deleting frees the slot and unticks the action. Dialog answers a
 * test expects to need are queued before the action that shows them.
 */
#include "GraphsFixture.h"

#include "shell/CommandCode.h"
#include "support/Near.h"
#include "ui/simulation/RunCommands.h"
#include "ui/simulation/RunDriver.h"
#include <QLabel>
#include <QtTest>

using namespace vortilo;
using vortilo::testing::GraphsFixture;
using Q = GraphQuantity;

namespace {
// Axes are drawn in palette colour 15, curves in the yellow the fixture gives the trajectory.
constexpr ColourNumber white = paletteColour(15);
constexpr ColourNumber yellow = rgbColour(255, 255, 0);
}  // namespace

class TestGraphCommands : public QObject {
    Q_OBJECT

private slots:
    void windowsTakenInTurn();
    void choosingTwiceClosesTheGraph();
    void quantityThatStaysZeroIsRefused();
    void userClosingFreesTheWindow();
    void minimisingAndQuitCloseEverything();
    void deleteClosesTheGraphWindows();
    void newSceneKeepsTheQuantitiesWithoutPoints();
    void resizedWindowIsDrawnAgain();
    void endOfRunRedrawsTheGraphs();
    void tetaGraphAndItsPointer();
    void fullMarkListRefusesTheMark();
    void tetaWithoutInitialAngleIsRefused();
    void energyWindowChecks_data();
    void energyWindowChecks();
    void energyWindowChart();
};

void TestGraphCommands::windowsTakenInTurn()
{
    GraphsFixture f;
    // x(t) takes window 1, the first free one, and sets the GraphX command code.
    f.trigger(MenuId::mnux);
    QCOMPARE(f.session().commandCode, commands::GraphX);
    QuantityGraphWindow& w1 = f.graphWindow(1);
    QVERIFY(w1.isVisible());
    QCOMPARE(w1.windowTitle(), QStringLiteral("x(t)"));
    QVERIFY(f.action(MenuId::mnux).isChecked());
    // 3 s on the time axis: 0.5 s a unit; x up to 3.6 m: 0.5 m a unit.
    QCOMPARE(w1.timeUnitLabel()->text(), QStringLiteral("5,0E-1"));
    QCOMPARE(w1.valueUnitLabel()->text(), QStringLiteral("5,0E-1"));
    QCOMPARE(w1.valueLabel()->text(), QStringLiteral("x(m) :"));
    // Counting pixels checks that both the axes and the curve were drawn, without fixing their
    // positions.
    QVERIFY(GraphsFixture::pixelsOf(w1, white) > 100);
    QVERIFY(GraphsFixture::pixelsOf(w1, yellow) > 100);

    // vy goes into the second window, since the first holds x.
    f.trigger(MenuId::mnuvy);
    QuantityGraphWindow& w2 = f.graphWindow(2);
    QVERIFY(w2.isVisible());
    QCOMPARE(w2.windowTitle(), QStringLiteral("vy(t)"));
    QCOMPARE(w2.valueLabel()->text(), QStringLiteral("vy(m/s) :"));
    // vy from 3.9 down to -25.4 m/s: 5 m/s a unit.
    QCOMPARE(w2.valueUnitLabel()->text(), QStringLiteral("5,0E0"));

    // Both windows taken: y(t) gets none and stays unticked.
    f.trigger(MenuId::mnuy);
    // With both windows taken the request is dropped silently: no dialog call and the assignment
    // unchanged.
    QVERIFY(!f.action(MenuId::mnuy).isChecked());
    QCOMPARE(f.session().measure.graphs.window1, Q::X);
    QCOMPARE(f.session().measure.graphs.window2, Q::Vy);
    QVERIFY(f.dialogs->calls.empty());
}

void TestGraphCommands::choosingTwiceClosesTheGraph()
{
    GraphsFixture f;
    f.trigger(MenuId::mnux);
    f.trigger(MenuId::mnuy);
    // Choosing x again toggles it off and hides window 1, while window 2 keeps y.
    f.trigger(MenuId::mnux);
    QVERIFY(!f.action(MenuId::mnux).isChecked());
    QVERIFY(!f.graphWindow(1).isVisible());
    QVERIFY(f.graphWindow(2).isVisible());
    // The freed window is the first one offered.
    f.trigger(MenuId::mnuvx);
    QVERIFY(f.action(MenuId::mnuvx).isChecked());
    QVERIFY(f.graphWindow(1).isVisible());
    QCOMPARE(f.graphWindow(1).windowTitle(), QStringLiteral("vx(t)"));
}

void TestGraphCommands::quantityThatStaysZeroIsRefused()
{
    GraphsFixture f;
    // A vy that is zero at every stored point must be refused.
    for (double& vy : f.session().trajectory.vy) vy = 0;
    f.trigger(MenuId::mnux);
    // x is placed first so the refusal can be shown to leave window 1 alone.
    f.trigger(MenuId::mnuvy);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Tracé de vy(t) impossible"));
    QCOMPARE(messages[0].title, QStringLiteral("Fenêtre"));
    QCOMPARE(messages[0].icon, MessageIcon::Warning);
    QVERIFY(!f.action(MenuId::mnuvy).isChecked());
    QVERIFY(!f.graphWindow(2).isVisible());
    // The x graph is not disturbed.
    QVERIFY(f.action(MenuId::mnux).isChecked());
    QVERIFY(f.graphWindow(1).isVisible());
    QCOMPARE(f.session().measure.graphs.window1, Q::X);
    // The next redraw asks nothing more.
    f.window->redrawScene();
    // The count stays 1, so the refused quantity is not tried again by the redraw.
    QCOMPARE(f.dialogs->messages().size(), std::size_t(1));
}

void TestGraphCommands::userClosingFreesTheWindow()
{
    GraphsFixture f;
    // vx takes window 1 and x window 2, so closing window 2 tests a window other than the first.
    f.trigger(MenuId::mnuvx);
    f.trigger(MenuId::mnux);
    // close() must return true: the window accepts a user's close.
    QVERIFY(f.graphWindow(2).close());
    QVERIFY(!f.graphWindow(2).isVisible());
    QVERIFY(!f.action(MenuId::mnux).isChecked());
    QVERIFY(f.action(MenuId::mnuvx).isChecked());
    // Closing by the user frees slot 2 and unticks x; slot 1 keeps vx.
    QCOMPARE(f.session().measure.graphs.window2, Q::None);
    QCOMPARE(f.session().measure.graphs.window1, Q::Vx);
}

void TestGraphCommands::minimisingAndQuitCloseEverything()
{
    GraphsFixture f;
    f.trigger(MenuId::mnux);
    f.trigger(MenuId::mnuy);
    // The energy window is refused without gravity, so the field is set before asking for it.
    f.session().forces.gravityY = -9.81;
    f.trigger(MenuId::mnufenetreenergie);
    QVERIFY(f.energy().isVisible());
    // Minimising the main window hides all four graph windows and clears both slots and the ticks.
    f.window->setWindowState(Qt::WindowMinimized);
    for (GraphWindow* w : std::initializer_list<GraphWindow*>{&f.graphWindow(1), &f.graphWindow(2),
                                                              &f.teta(), &f.energy()})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    const GraphAssignment& g = f.session().measure.graphs;
    QCOMPARE(g.window1, Q::None);
    QCOMPARE(g.window2, Q::None);
    QVERIFY(!g.isShown(Q::X) && !g.isShown(Q::Y));
    QVERIFY(!f.action(MenuId::mnux).isChecked() && !f.action(MenuId::mnuy).isChecked());

    // After the restore, the quitting signal alone must also hide an open graph.
    f.window->setWindowState(Qt::WindowNoState);
    f.trigger(MenuId::mnux);
    QVERIFY(f.graphWindow(1).isVisible());
    emit f.window->quitting();
    QVERIFY(!f.graphWindow(1).isVisible());
}

void TestGraphCommands::deleteClosesTheGraphWindows()
{
    GraphsFixture f;
    f.trigger(MenuId::mnux);
    f.trigger(MenuId::mnuvy);
    // 8001 angle entries cover indices 0 to 8000, the maxPoints the fixture sets for up to 8000
    // points.
    f.session().pendulum.initialAngle = 0.2;
    f.session().pendulum.angleStore.assign(8001, 0.1);
    // A disabled QAction ignores trigger(), so mnuteta is enabled first.
    f.action(MenuId::mnuteta).setEnabled(true);
    f.trigger(MenuId::mnuteta);
    QVERIFY(f.teta().isVisible());
    // Deleting the graphs closes all three windows, unticks every graph action and clears both
    // slots and tetaShown.
    f.trigger(MenuId::mnusupprfenetre);
    QCOMPARE(f.session().commandCode, commands::DeleteGraphs);
    for (GraphWindow* w :
         std::initializer_list<GraphWindow*>{&f.graphWindow(1), &f.graphWindow(2), &f.teta()})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    for (MenuId id : {MenuId::mnux, MenuId::mnuy, MenuId::mnuvx, MenuId::mnuvy, MenuId::mnuteta})
        QVERIFY(!f.action(id).isChecked());
    const GraphAssignment& g = f.session().measure.graphs;
    QVERIFY(g.window1 == Q::None && g.window2 == Q::None && !g.tetaShown);
    // Nothing is plotted any more.
    f.window->redrawScene();
    QVERIFY(!f.teta().isVisible());
}

void TestGraphCommands::newSceneKeepsTheQuantitiesWithoutPoints()
{
    GraphsFixture f;
    f.trigger(MenuId::mnux);
    // resetScene empties the trajectory but keeps x assigned to window 1; the action is unticked
    // while the window stays open and blank.
    f.window->resetScene();
    f.window->redrawScene();  // no point: the graph is skipped, without a hang
    QCOMPARE(f.session().measure.graphs.window1, Q::X);
    QVERIFY(!f.action(MenuId::mnux).isChecked());
    QVERIFY(f.graphWindow(1).isVisible());
    QCOMPARE(GraphsFixture::pixelsOf(f.graphWindow(1), white), 0);
    QCOMPARE(f.graphWindow(1).timeUnitLabel()->text(), QStringLiteral("0,00E0"));
    QVERIFY(f.dialogs->calls.empty());

    // The next trajectory is plotted in it.
    f.storeProjectile(200);
    f.window->redrawScene();
    QVERIFY(GraphsFixture::pixelsOf(f.graphWindow(1), white) > 100);
    QCOMPARE(f.graphWindow(1).timeUnitLabel()->text(), QStringLiteral("2,0E-1"));
    // Chosen again, x(t) is ticked in the window that shows it.
    f.trigger(MenuId::mnux);
    QVERIFY(f.action(MenuId::mnux).isChecked());
    QCOMPARE(f.session().measure.graphs.window2, Q::None);
}

void TestGraphCommands::resizedWindowIsDrawnAgain()
{
    GraphsFixture f;
    f.trigger(MenuId::mnuvx);
    QuantityGraphWindow& w = f.graphWindow(1);
    const int before = GraphsFixture::pixelsOf(w, white);
    // Doubling both sides; QTRY_COMPARE waits until the surface's pixel size equals the widget
    // size times the device pixel ratio, the sign that the image was rebuilt.
    w.resize(w.width() * 2, w.height() * 2);
    QTRY_COMPARE(w.canvas().surface().pixelSize(),
                 w.canvas().size() * w.canvas().devicePixelRatioF());
    // Longer axes, the curve on them, and the origin of the axes on (0, 0).
    QVERIFY(GraphsFixture::pixelsOf(w, white) > 1.5 * before);
    QVERIFY(GraphsFixture::pixelsOf(w, yellow) > 0);
    // pixelOf's result is unwrapped with value(), so (0, 0) must map inside the image; that pixel
    // is white where the axes cross.
    const QPoint origin = w.canvas().surface().pixelOf({0, 0}).value();
    QCOMPARE(w.canvas().surface().image().pixel(origin), toQRgb(white));
}

void TestGraphCommands::endOfRunRedrawsTheGraphs()
{
    GraphsFixture f;
    f.trigger(MenuId::mnux);
    QuantityGraphWindow& w = f.graphWindow(1);
    QCOMPARE(w.timeUnitLabel()->text(), QStringLiteral("5,0E-1"));
    // A shorter run (1 s) ends: the open graph shows it without a redraw of
    // the canvas.
    f.storeProjectile(100);
    w.canvas().surface().clear();
    QCOMPARE(GraphsFixture::pixelsOf(w, yellow), 0);
    // runEnded from the run driver redraws the open graph with the new time scale.
    emit f.groups->run.driver().runEnded();
    QCOMPARE(w.timeUnitLabel()->text(), QStringLiteral("2,0E-1"));
    QVERIFY(GraphsFixture::pixelsOf(w, white) > 100);
    QVERIFY(GraphsFixture::pixelsOf(w, yellow) > 50);
}

void TestGraphCommands::tetaGraphAndItsPointer()
{
    GraphsFixture f;
    Session& s = f.session();
    s.pendulum.initialAngle = 0.2;
    s.pendulum.angleStore.assign(8001, 0.0);
    // θ = 0.2 cos(3t) for t = 0 to 3 s, the same 300 steps as the trajectory; later entries stay
    // 0.
    for (int i = 0; i <= 300; ++i) s.pendulum.angleStore[i] = 0.2 * std::cos(3.0 * i * 0.01);
    f.action(MenuId::mnuteta).setEnabled(true);
    f.trigger(MenuId::mnuteta);
    // Téta uses the Position command code, puts time and angle captions in the strip and hides the
    // velocity slots.
    QCOMPARE(s.commandCode, commands::Position);
    QVERIFY(f.action(MenuId::mnuteta).isChecked());
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("t(s)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("téta(°)"));
    QVERIFY(!f.shown(StripSlot::Vx) && !f.shown(StripSlot::Vy));
    TetaGraphWindow& w = f.teta();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("téta = f(t)"));
    QCOMPARE(w.valueLabel()->text(), QStringLiteral("téta(°) :"));
    QCOMPARE(w.valueUnitLabel()->text(), QStringLiteral("1,1"));  // 1.146° a unit
    QCOMPARE(w.timeUnitLabel()->text(), QStringLiteral("5,0E-1"));
    QVERIFY(GraphsFixture::pixelsOf(w, yellow) > 100);

    // A drag from (2, 5) to (6, -5): 2 s, read at 3 s and -5.7°.
    const ColourNumber tool = s.colours.tool;
    // In graph units one x unit is 0.5 s and one y unit 1.146°: the drag spans 4 units = 2 s and
    // ends at 6 × 0.5 = 3 s and -5 × 1.146 ≈ -5.73°, shown as -5,7.
    GraphsFixture::mouse(w, QEvent::MouseButtonPress, {2, 5}, Qt::LeftButton, Qt::LeftButton);
    GraphsFixture::mouse(w, QEvent::MouseMove, {6, -5}, Qt::NoButton, Qt::LeftButton);
    QVERIFY(f.shown(StripSlot::Vx2));
    QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("durée(s)"));
    QCOMPARE(f.value(StripSlot::Vx2), QStringLiteral("2,00E0"));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("3,00E0"));
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("-5,7"));
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour sélectioner le 1er point, puis tirer sans "
                            "relâcher jusqu'au 2ème point"));
    const int dotted = GraphsFixture::pixelsOf(w, tool);
    QVERIFY(dotted >= 21);
    // Moving on erases the previous segment.
    GraphsFixture::mouse(w, QEvent::MouseMove, {2.5, 4}, Qt::NoButton, Qt::LeftButton);
    QVERIFY(GraphsFixture::pixelsOf(w, tool) < dotted);
    // A release after a drag keeps no mark.
    GraphsFixture::mouse(w, QEvent::MouseButtonRelease, {2.5, 4}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(s.measure.tools.distanceMarks.empty());
    // Before the start, the time reads 0.
    GraphsFixture::mouse(w, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    GraphsFixture::mouse(w, QEvent::MouseMove, {-0.8, 0}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("0,00E0"));
    GraphsFixture::mouse(w, QEvent::MouseButtonRelease, {-0.8, 0}, Qt::LeftButton, Qt::NoButton);

    // A click without a drag keeps a mark.
    GraphsFixture::mouse(w, QEvent::MouseButtonPress, {4, 2}, Qt::LeftButton, Qt::LeftButton);
    GraphsFixture::mouse(w, QEvent::MouseButtonRelease, {4, 2}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(s.measure.tools.distanceMarks.size(), std::size_t(1));
    // The mark is stored in graph units, within 0.1 of the click.
    VERIFY_NEAR(QPointF(s.measure.tools.distanceMarks[0].x, s.measure.tools.distanceMarks[0].y),
                QPointF(4, 2), 0.1);
    // The right button does nothing.
    GraphsFixture::mouse(w, QEvent::MouseButtonPress, {5, 2}, Qt::RightButton, Qt::RightButton);
    GraphsFixture::mouse(w, QEvent::MouseButtonRelease, {5, 2}, Qt::RightButton, Qt::NoButton);
    QCOMPARE(s.measure.tools.distanceMarks.size(), std::size_t(1));
}

void TestGraphCommands::fullMarkListRefusesTheMark()
{
    GraphsFixture f;
    Session& s = f.session();
    s.pendulum.initialAngle = 0.2;
    s.pendulum.angleStore.assign(8001, 0.1);
    f.action(MenuId::mnuteta).setEnabled(true);
    f.trigger(MenuId::mnuteta);
    // The list is filled to capacity with filler marks at (1, 1), so the next click has no room.
    s.measure.tools.distanceMarks.assign(ToolLists::kMarkCapacity, DistanceMark{1, 1});
    // Cancel answers the one message the refusal shows.
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    TetaGraphWindow& w = f.teta();
    GraphsFixture::mouse(w, QEvent::MouseButtonPress, {4, 2}, Qt::LeftButton, Qt::LeftButton);
    GraphsFixture::mouse(w, QEvent::MouseButtonRelease, {4, 2}, Qt::LeftButton, Qt::NoButton);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Indice en dehors des limites"));
    QCOMPARE(s.measure.tools.distanceMarks.size(), std::size_t(ToolLists::kMarkCapacity));
    // The last entry is still the filler, so the refused mark overwrote nothing.
    QCOMPARE(s.measure.tools.distanceMarks.back().x, 1.0f);
}

void TestGraphCommands::tetaWithoutInitialAngleIsRefused()
{
    GraphsFixture f;
    // An initial angle of 0 refuses téta(t) even with mnuteta enabled: one message, no tick, no
    // window.
    f.session().pendulum.initialAngle = 0;
    f.action(MenuId::mnuteta).setEnabled(true);
    f.trigger(MenuId::mnuteta);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Tracé de téta(t) impossible"));
    QCOMPARE(messages[0].title, QStringLiteral("Fenêtre"));
    QVERIFY(!f.action(MenuId::mnuteta).isChecked());
    QVERIFY(!f.session().measure.graphs.tetaShown);
    QVERIFY(!f.teta().isVisible());
}

void TestGraphCommands::energyWindowChecks_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("field");
    QTest::addColumn<QString>("message");
    // pointCount 0 hides the fixture's 300 stored points without removing them; the second row
    // keeps the points but sets no gravity.
    QTest::newRow("no trajectory")
        << 0 << true << "Représentation impossible en l'absence de trajectoire";
    QTest::newRow("no potential energy")
        << 300 << false << "Représentation impossible : énergie potentielle non définie";
}

void TestGraphCommands::energyWindowChecks()
{
    QFETCH(int, points);
    QFETCH(bool, field);
    QFETCH(QString, message);
    GraphsFixture f;
    f.session().trajectory.pointCount = points;
    // Only the first row sets a field, so the missing trajectory is the only reason for its
    // refusal.
    if (field) f.session().forces.gravityY = -9.81;
    f.trigger(MenuId::mnufenetreenergie);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, message);
    QCOMPARE(messages[0].title, QStringLiteral("Outil énergies"));
    // Both refusals are information boxes under the energy tool's title.
    QCOMPARE(messages[0].icon, MessageIcon::Information);
    QVERIFY(!f.energy().isVisible());
}

void TestGraphCommands::energyWindowChart()
{
    GraphsFixture f;
    Session& s = f.session();
    // 100 points, so the chart ends at point 100, t = 1 s.
    f.storeProjectile(100);
    s.forces.gravityY = -9.81;
    // The pending colour becomes the field colour, which the Ep bars then use.
    s.annotations.pendingColour = rgbColour(0, 128, 0);
    f.window->setCommandCode(commands::Energies);  // as the opened parent menu leaves it
    f.trigger(MenuId::mnufenetreenergie);
    QVERIFY(f.dialogs->calls.empty());
    EnergyWindow& w = f.energy();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Energies"));
    QCOMPARE(w.energyLabel()->text(), QStringLiteral("Emax"));
    QCOMPARE(w.stepLabel()->toolTip(), QStringLiteral("Intervalle de représentation pour N : 5"));
    QVERIFY(
        w.energyLabel()->toolTip().startsWith(QStringLiteral("Valeur maximale de l'énergie : ")));
    QVERIFY(w.energyLabel()->toolTip().endsWith(QStringLiteral(" J")));
    QCOMPARE(s.colours.field, rgbColour(0, 128, 0));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("Ec(J)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("Ep(J)"));
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("E(J)"));
    QVERIFY(!f.shown(StripSlot::Vy));
    // Point 100 at t = 1 s: v = (1.2, -5.8), Ec = 17.54 J.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("1,75E1"));
    // The chart's point also sets the initial speed: hypot(1.2, -5.8) ≈ 5.92 m/s.
    VERIFY_NEAR(s.initialVelocity.speed, std::hypot(1.2, 4 - 9.8), 1e-9);
    // The bars: Ec in velocityColour, Ep in the new fieldColour.
    QVERIFY(GraphsFixture::pixelsOf(w, s.colours.velocity) > 20);
    QVERIFY(GraphsFixture::pixelsOf(w, s.colours.field) > 20);

    // The same chart after a resize.
    w.resize(w.width() + 100, w.height() + 60);
    QTRY_COMPARE(w.canvas().surface().pixelSize(),
                 w.canvas().size() * w.canvas().devicePixelRatioF());
    QVERIFY(GraphsFixture::pixelsOf(w, s.colours.field) > 20);

    // Nothing to divide by: error 11, nothing else.
    for (double& v : s.trajectory.vx) v = 0;
    for (double& v : s.trajectory.vy) v = 0;
    for (double& y : s.trajectory.y) y = s.frame.originY;
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    f.trigger(MenuId::mnufenetreenergie);
    // Only the division message is shown; nothing else is asked.
    QCOMPARE(f.dialogs->messages().size(), std::size_t(1));
    QCOMPARE(f.dialogs->messages()[0].text, QStringLiteral("Division par zéro"));
}

QTEST_MAIN(TestGraphCommands)
#include "tst_graphcommands.moc"
