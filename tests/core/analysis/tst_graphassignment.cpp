/*
 * Tests how graph quantities are put into two graph windows and what texts each quantity gets. A
 * GraphAssignment holds the quantity of window 1 and window 2, a shown flag for each quantity and
 * tetaShown, and every free function here reads or changes that one object. chooseGraph toggles a
 * quantity: it goes into a free window if there is one, it is refused when both windows are taken,
 * and choosing it again frees its window. Closing a window, dropping a graph, clearing all graphs
 * and resetting a measure each undo part of that state, and the tests check which parts are kept.
 * The data-driven pair at the end checks the caption, axis label and refusal message of each
 * quantity.
 */
#include "analysis/GraphAssignment.h"

#include <QtTest>

using namespace vortilo;
using Q = GraphQuantity;
using Outcome = GraphChoice::Outcome;

class TestGraphAssignment : public QObject {
    Q_OBJECT

private slots:
    void twoWindowsThenNone();
    void choosingAgainFreesTheWindow();
    void freedWindowIsTakenFirst();
    void userClosingFreesItsWindowOnly();
    void clearingLeavesNothing();
    void droppedGraphLeavesTheOtherWindow();
    void newSceneUnticksButWindowsKeepTheirQuantity();
    void texts_data();
    void texts();
};

void TestGraphAssignment::twoWindowsThenNone()
{
    GraphAssignment g;
    // The window field tells where the quantity went: the first choice takes window 1 and the
    // second takes window 2.
    QCOMPARE(chooseGraph(g, Q::X).window, 1);
    QCOMPARE(chooseGraph(g, Q::Y).window, 2);
    const GraphChoice vx = chooseGraph(g, Q::Vx);
    // When both windows hold a quantity, a third one gets NoWindow and leaves both windows as they
    // were.
    QCOMPARE(vx.outcome, Outcome::NoWindow);
    QVERIFY(!g.isShown(Q::Vx));
    QCOMPARE(g.window1, Q::X);
    QCOMPARE(g.window2, Q::Y);
    QVERIFY(g.isShown(Q::X) && g.isShown(Q::Y));
}

void TestGraphAssignment::choosingAgainFreesTheWindow()
{
    GraphAssignment g;
    chooseGraph(g, Q::X);
    // Choosing a quantity that is already shown removes it, and the result still names the window
    // it left.
    const GraphChoice again = chooseGraph(g, Q::X);
    QCOMPARE(again.outcome, Outcome::Removed);
    QCOMPARE(again.window, 1);
    QCOMPARE(g.window1, Q::None);
    QVERIFY(!g.isShown(Q::X));
}

void TestGraphAssignment::freedWindowIsTakenFirst()
{
    GraphAssignment g;
    chooseGraph(g, Q::X);
    chooseGraph(g, Q::Vy);
    chooseGraph(g, Q::X);  // window 1 free again
    // Window 1 is the only free window, so y lands there and vy stays in window 2.
    const GraphChoice y = chooseGraph(g, Q::Y);
    QCOMPARE(y.outcome, Outcome::Assigned);
    QCOMPARE(y.window, 1);
    QCOMPARE(g.window2, Q::Vy);
}

void TestGraphAssignment::userClosingFreesItsWindowOnly()
{
    GraphAssignment g;
    chooseGraph(g, Q::Vx);
    chooseGraph(g, Q::X);
    // Window 2 shows x: closing it unticks x, not vx which window 1 shows.
    QCOMPARE(graphWindowClosed(g, 2), Q::X);
    QCOMPARE(g.window2, Q::None);
    QVERIFY(!g.isShown(Q::X));
    QVERIFY(g.isShown(Q::Vx));
    QCOMPARE(g.window1, Q::Vx);
    // A window closed while free changes nothing.
    QCOMPARE(graphWindowClosed(g, 2), Q::None);
    QVERIFY(g.isShown(Q::Vx));
}

void TestGraphAssignment::clearingLeavesNothing()
{
    GraphAssignment g;
    chooseGraph(g, Q::X);
    chooseGraph(g, Q::Vy);
    // tetaShown is set by hand because chooseGraph never sets it; clearGraphs must clear it as
    // well.
    g.tetaShown = true;
    clearGraphs(g);
    QCOMPARE(g.window1, Q::None);
    QCOMPARE(g.window2, Q::None);
    for (Q q : {Q::X, Q::Y, Q::Vx, Q::Vy}) QVERIFY(!g.isShown(q));
    QVERIFY(!g.tetaShown);
}

void TestGraphAssignment::droppedGraphLeavesTheOtherWindow()
{
    GraphAssignment g;
    chooseGraph(g, Q::X);
    chooseGraph(g, Q::Vy);
    // Dropping vy frees window 2 only, and window 1 keeps x.
    dropGraph(g, Q::Vy);
    QCOMPARE(g.window1, Q::X);
    QCOMPARE(g.window2, Q::None);
    QVERIFY(g.isShown(Q::X));
    QVERIFY(!g.isShown(Q::Vy));
}

void TestGraphAssignment::newSceneUnticksButWindowsKeepTheirQuantity()
{
    // MeasureState groups the graphs, the tool marks and epOffset, and resetMeasure resets all
    // three.
    MeasureState m;
    chooseGraph(m.graphs, Q::X);
    chooseGraph(m.graphs, Q::Y);
    m.graphs.tetaShown = true;
    m.tools.distanceMarks.push_back({1, 2});
    m.epOffset = 3;
    resetMeasure(m);
    QCOMPARE(m.graphs.window1, Q::X);
    QCOMPARE(m.graphs.window2, Q::Y);
    QVERIFY(!m.graphs.isShown(Q::X) && !m.graphs.isShown(Q::Y) && !m.graphs.tetaShown);
    QVERIFY(m.tools.distanceMarks.empty());
    QCOMPARE(m.epOffset, 0.0f);

    // Choosing y(t) again ticks the window that still shows it rather than
    // showing y twice; vx finds no window.
    const GraphChoice y = chooseGraph(m.graphs, Q::Y);
    // The result is Assigned, not Removed, because y was unticked by the reset even though window
    // 2 still held it.
    QCOMPARE(y.outcome, Outcome::Assigned);
    QCOMPARE(y.window, 2);
    QCOMPARE(m.graphs.window1, Q::X);
    QCOMPARE(chooseGraph(m.graphs, Q::Vx).outcome, Outcome::NoWindow);
}

void TestGraphAssignment::texts_data()
{
    // Each row gives one quantity and the texts expected for it, so a new quantity needs a row
    // here.
    QTest::addColumn<GraphQuantity>("quantity");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::newRow("x") << Q::X << "x(t)"
                       << "x(m) :"
                       << "Tracé de x(t) impossible";
    QTest::newRow("y") << Q::Y << "y(t)"
                       << "y(m) :"
                       << "Tracé de y(t) impossible";
    QTest::newRow("vx") << Q::Vx << "vx(t)"
                        << "vx(m/s) :"
                        << "Tracé de vx(t) impossible";
    QTest::newRow("vy") << Q::Vy << "vy(t)"
                        << "vy(m/s) :"
                        << "Tracé de vy(t) impossible";
}

void TestGraphAssignment::texts()
{
    QFETCH(GraphQuantity, quantity);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QCOMPARE(graphCaption(quantity), caption);
    QCOMPARE(graphLabel(quantity), label);
    // The label must equal the axis name followed by " :", which keeps graphLabel and
    // graphAxisName in step.
    QCOMPARE(graphAxisName(quantity) + QStringLiteral(" :"), label);
    QCOMPARE(graphImpossibleMessage(quantity), message);
}

// QTEST_APPLESS_MAIN runs the slots without any QApplication, because only plain values are
// tested.
QTEST_APPLESS_MAIN(TestGraphAssignment)
#include "tst_graphassignment.moc"
