/*
 * Qt Test cases for the values table that the mnuvaleurs menu item opens. Each case builds a
 * TableFixture and usually stores a computed throw with storeThrow. It then triggers the item and
 * checks the ValuesTable widget, the text model held by ValuesTableCommand, the window's modes and
 * prompt, and how the table answers mouse and key input. The expected cells show that storeThrow's
 * first four arguments are the point count, vx, vy and g, with x = 3t and y = 4t − 9.81t²/2 for
 * the throw used here.
 */
#include "ui/analysis/AnalysisFixture.h"

#include "ui/analysis/table/ValuesTable.h"
#include "ui/analysis/table/ValuesTableCommand.h"
#include "ui/analysis/table/ValuesTableModel.h"
#include "ui/platform/Grid.h"

#include <QScrollBar>
#include <QSignalSpy>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// Shortcuts into the fixture's values table command: the widget it shows, and the cell text of its
// model, where row 0 holds the column headings and row n holds the n-th listed point.
struct TableFixture : AnalysisFixture {
    ValuesTableCommand& command() { return groups->valuesTable; }
    ValuesTable& table() { return command().table(); }
    QString cell(int row, int col) { return command().model()->cellText(row, col); }
};

}  // namespace

class TestValuesTable : public QObject {
    Q_OBJECT

private slots:
    void nothingWithoutATrajectory();
    void listsThePoints_data();
    void listsThePoints();
    void sitsOverTheTopRightOfTheArea();
    void rightClickRemovesItAndRedraws();
    void shiftDragMovesIt();
    void printKeysComeOut();
    void forceTableTakesItsPlace();
    void aMillionPointsScrollToTheEnd();
};

void TestValuesTable::nothingWithoutATrajectory()
{
    TableFixture f;
    f.trigger(MenuId::mnuvaleurs);
    QVERIFY(!f.table().isVisible());
    // With no trajectory stored, the command builds no model at all, so model() is null rather
    // than an empty model.
    QCOMPARE(f.command().model(), nullptr);
}

void TestValuesTable::listsThePoints_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstPoint");

    // 1000 points give 1001 rows, heading included. Styles 4 and 7 list every tenth point, so 100
    // points plus the heading make 101 rows, and row 1 holds point 10.
    QTest::newRow("every point") << 0 << 1001 << 1;
    QTest::newRow("every tenth, style 4") << 4 << 101 << 10;
    QTest::newRow("every tenth, style 7") << 7 << 101 << 10;
}

void TestValuesTable::listsThePoints()
{
    QFETCH(int, style);
    QFETCH(int, rows);
    QFETCH(int, firstPoint);
    TableFixture f;
    f.storeThrow(1000, 3, 4, 9.81);
    f.session().runOptions.markerStyle = style;
    // Modes and the velocity tool are switched on first, so the checks made after the table opens
    // show that opening it turns all of them off.
    f.canvas->modes().velocityMode = f.canvas->modes().measureMode = true;
    f.window->action(MenuId::mnuvite).setChecked(true);
    f.trigger(MenuId::mnuvaleurs);

    QVERIFY(f.table().isVisible());
    QCOMPARE(f.command().model()->rowCount(), rows);
    QCOMPARE(f.command().model()->columnCount(), 7);
    const QStringList headers{"N", "x(m)", "y(m)", "vx(m/s)", "vy(m/s)", "ax(m/s2)", "ay(m/s2)"};
    for (int c = 0; c < 7; ++c) QCOMPARE(f.cell(0, c), headers[c]);
    // Row 1: point 1, or point 10 shown as 1.
    const double t = firstPoint * 0.01;
    // For style 4, t = 10 × 0.01 = 0.1 s, so x is 0.3 m while the N column still reads 1, the
    // row's rank rather than the point's index.
    QCOMPARE(f.cell(1, 0), QStringLiteral("1"));
    QCOMPARE(f.cell(1, 1), formatNumber(3 * t, QStringLiteral("0.0E-0"), false));
    QCOMPARE(f.cell(1, 2), formatNumber(4 * t - 9.81 * t * t / 2, QStringLiteral("0.0E-0"), false));
    QCOMPARE(f.cell(1, 3), QStringLiteral("3.0E0"));
    QCOMPARE(f.cell(1, 6), QStringLiteral("-9.8E0"));
    // The view's own model gives the same text as cellText, so what is on screen comes from the
    // command's model.
    QCOMPARE(f.table().model()->data(f.table().model()->index(1, 4)).toString(), f.cell(1, 4));
    // A vertical scroll bar and 11 rows in view.
    QCOMPARE(f.table().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Integer division of the viewport height by one row height counts the whole rows in view: 11
    // here, against 1001 rows, hence the bar.
    QCOMPARE(f.table().viewport()->height() / f.table().rowHeight(0), 11);
    // Every mode and tool off, the table's prompt.
    QVERIFY(!f.canvas->modes().any());
    QVERIFY(!f.ticked(MenuId::mnuvite));
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Click droit sur le tableau pour l'effacer"));
    // Shown as it was built: a later run does not change it.
    f.session().trajectory.vx[std::size_t(firstPoint)] = 99;
    QCOMPARE(f.cell(1, 3), QStringLiteral("3.0E0"));
}

void TestValuesTable::sitsOverTheTopRightOfTheArea()
{
    TableFixture f;
    f.storeThrow(5, 3, 4, 9.81);
    f.trigger(MenuId::mnuvaleurs);
    const WorldFrame& fr = f.session().frame;
    const QPointF topRight = f.window->toPixels(QPointF(fr.areaRight, fr.areaTop));
    QCOMPARE(f.table().geometry().right() + 1, int(topRight.x()));
    QCOMPARE(f.table().y(), int(topRight.y()));
    // Six rows share the height: every one in view, no vertical bar.
    QCOMPARE(f.table().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 5 points plus the heading make 6 rows, and all of them fit.
    QCOMPARE(f.table().viewport()->height() / f.table().rowHeight(0), 6);
}

void TestValuesTable::rightClickRemovesItAndRedraws()
{
    TableFixture f;
    f.storeThrow(50, 3, 4, 9.81);
    f.trigger(MenuId::mnuvaleurs);
    QSignalSpy redraws(f.window.get(), &MainWindow::redrawStarted);
    // A right press anywhere in the viewport closes the table, starts exactly one redraw and puts
    // back the default prompt.
    QTest::mousePress(f.table().viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!f.table().isVisible());
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
}

void TestValuesTable::shiftDragMovesIt()
{
    TableFixture f;
    f.storeThrow(50, 3, 4, 9.81);
    f.trigger(MenuId::mnuvaleurs);
    const QPoint start = f.table().pos();
    QWidget* viewport = f.table().viewport();
    const auto moveWith = [&](QPoint at, Qt::KeyboardModifiers m) {
        QMouseEvent e(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      m);
        QApplication::sendEvent(viewport, &e);
    };
    // The first Shift move only sets where the drag starts. The second moves the table by the
    // difference, (30, 60) − (50, 50) = (−20, 10).
    moveWith(QPoint(50, 50), Qt::ShiftModifier);
    moveWith(QPoint(30, 60), Qt::ShiftModifier);
    QCOMPARE(f.table().pos(), start + QPoint(-20, 10));
    // Without Shift it stays.
    moveWith(QPoint(10, 10), Qt::NoModifier);
    moveWith(QPoint(40, 40), Qt::NoModifier);
    QCOMPARE(f.table().pos(), start + QPoint(-20, 10));
}

void TestValuesTable::printKeysComeOut()
{
    TableFixture f;
    f.storeThrow(50, 3, 4, 9.81);
    f.trigger(MenuId::mnuvaleurs);
    QSignalSpy keys(&f.command(), &ValuesTableCommand::printWaitKey);
    QTest::keyClick(&f.table(), Qt::Key_I);
    QTest::keyClick(&f.table(), Qt::Key_A);
    QTest::keyClick(&f.table(), Qt::Key_Escape);
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_I));
    QCOMPARE(keys.at(1).at(0).toInt(), int(Qt::Key_Escape));
}

void TestValuesTable::forceTableTakesItsPlace()
{
    TableFixture f;
    f.storeThrow(50, 3, 4, 9.81);
    // The grid and the values table exclude each other: opening the table hides a shown grid, and
    // showing the grid again hides the table.
    f.window->grid()->show();
    f.trigger(MenuId::mnuvaleurs);
    QVERIFY(f.table().isVisible());
    QVERIFY(!f.window->grid()->isVisible());
    f.window->grid()->show();
    QVERIFY(!f.table().isVisible());
}

void TestValuesTable::aMillionPointsScrollToTheEnd()
{
    TableFixture f;
    // 1e6 points at a step of 1e-5 s end at t = 10 s, so the last x is 3 × 10 = 30 m, shown as
    // "3.0E1".
    f.storeThrow(1000000, 3, 4, 9.81, 1e-5);
    f.trigger(MenuId::mnuvaleurs);
    QCOMPARE(f.command().model()->rowCount(), 1000001);
    f.table().scrollToBottom();
    // Two pixels above the viewport bottom lies the last row, index 1000000, so scrolling reaches
    // the end even with a million rows.
    QCOMPARE(f.table().rowAt(f.table().viewport()->height() - 2), 1000000);
    QCOMPARE(f.cell(1000000, 0), QStringLiteral("1000000"));
    QCOMPARE(f.cell(1000000, 1), QStringLiteral("3.0E1"));
}

QTEST_MAIN(TestValuesTable)
#include "tst_valuestable.moc"
