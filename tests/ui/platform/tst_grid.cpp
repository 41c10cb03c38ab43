/*
 * Tests Grid through its public calls and through synthetic input. Each slot builds its own Grid
 * and checks one area: cell text and header shading, bad indexes raising AppError numbers, the
 * scroll-bar setting, a right click hiding the grid, a Shift-move dragging it inside its parent,
 * and key presses re-emitted as keyPressed. The mouse tests place the grid in a parent window and
 * wait for that window to be exposed before sending events to the grid's viewport. sendMove builds
 * move events by hand so that modifiers can be given while no button is held.
 */
#include "shell/AppError.h"
#include "ui/platform/Grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace vortilo;

namespace {
// Sends a move with no button straight to target. The global position comes from the widget's own
// mapping, so the grid sees the given modifiers without any real cursor motion.
void sendMove(QWidget* target, QPoint local, Qt::KeyboardModifiers modifiers)
{
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), global, Qt::NoButton, Qt::NoButton,
                     modifiers);
    QApplication::sendEvent(target, &move);
}
}  // namespace

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void cellsAndHeaderRow();
    void badIndexesAreReported();
    void scrollBars_data();
    void scrollBars();
    void rightClickHides();
    void shiftMoveDragsTheGrid();
    void keysArePassedOn();
};

void TestGrid::cellsAndHeaderRow()
{
    Grid grid;
    QVERIFY(grid.horizontalHeader()->isHidden());
    QVERIFY(grid.verticalHeader()->isHidden());
    QCOMPARE(grid.toolTip(), QStringLiteral("Click droit pour effacer le tableau"));
    grid.setCols(7);
    grid.setRows(3);
    grid.setCell(0, 1, QStringLiteral("x(m)"));
    grid.setCell(1, 0, QStringLiteral("1"));
    grid.setCell(1, 1, QStringLiteral("2,5E-1"));
    grid.setCell(1, 1, QStringLiteral("3,0E-1"));  // a cell written again keeps the last text
    QCOMPARE(grid.cell(0, 1), QStringLiteral("x(m)"));
    QCOMPARE(grid.cell(1, 1), QStringLiteral("3,0E-1"));
    // A cell inside the 3 x 7 grid that was never written reads back as a null QString, not as an
    // error.
    QCOMPARE(grid.cell(2, 6), QString());

    // The header row and the first column look fixed; the data cells do not.
    const QColor grey(192, 192, 192);
    QCOMPARE(grid.item(0, 1)->background().color(), grey);
    QCOMPARE(grid.item(0, 6)->background().color(), grey);  // never written, still grey
    QCOMPARE(grid.item(1, 0)->background().color(), grey);
    QCOMPARE(grid.item(1, 1)->background().style(), Qt::NoBrush);
    // Setting the fixed columns to zero removes the grey from column 0 of a data row, while header
    // row 0 keeps it, so row shading and column shading are set separately.
    grid.setFixedCols(0);
    QCOMPARE(grid.item(1, 0)->background().style(), Qt::NoBrush);
    QCOMPARE(grid.item(0, 1)->background().color(), grey);

    // Not editable by the user.
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Both the view's edit triggers and each item's flags are checked.
    QVERIFY(!(grid.item(1, 1)->flags() & Qt::ItemIsEditable));

    // Rebuilding with fewer rows keeps the rows that remain.
    grid.setRows(2);
    // Shrinking from 3 rows to 2 drops only row 2; the text written earlier in row 1 still reads
    // back.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cell(1, 1), QStringLiteral("3,0E-1"));
    // Index 1 is valid now that there are 2 rows; the height must read back exactly.
    grid.setRowHeight(1, 31);
    QCOMPARE(grid.rowHeight(1), 31);
}

void TestGrid::badIndexesAreReported()
{
    Grid grid;
    grid.setCols(7);
    grid.setRows(2);
    // Runs the call and returns the number of the AppError it throws, or 0 if it returns normally,
    // so a missing check fails the compare instead of escaping as an exception.
    const auto errorOf = [](auto&& call) {
        try {
            call();
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    };
    // With 7 columns and 2 rows the valid cells are rows 0..1 and columns 0..6, so row 2, column 7
    // and row -1 each fall just outside.
    QCOMPARE(errorOf([&] { grid.setCell(2, 0, QStringLiteral("x")); }), errors::IndexOutOfRange);
    QCOMPARE(errorOf([&] { grid.setCell(0, 7, QStringLiteral("x")); }), errors::IndexOutOfRange);
    QCOMPARE(errorOf([&] { grid.setCell(-1, 0, QStringLiteral("x")); }), errors::IndexOutOfRange);
    QCOMPARE(errorOf([&] { grid.setRowHeight(5, 10); }), errors::IndexOutOfRange);
    // A negative row count gives InvalidCall rather than IndexOutOfRange, and the grid keeps its 2
    // rows after the failed call.
    QCOMPARE(errorOf([&] { grid.setRows(-1); }), errors::InvalidCall);
    QCOMPARE(grid.rows(), 2);
}

// The setting works as two bits: 1 shows the horizontal bar, 2 the vertical one, 3 both and 0
// neither.
void TestGrid::scrollBars_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("horizontal") << 1 << true << false;
    QTest::newRow("vertical") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
}

void TestGrid::scrollBars()
{
    QFETCH(int, setting);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    Grid grid;
    grid.setScrollBars(setting);
    // Any policy other than always-off counts as shown, so both as-needed and always-on pass.
    QCOMPARE(grid.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, horizontal);
    QCOMPARE(grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, vertical);
}

void TestGrid::rightClickHides()
{
    QWidget window;
    window.resize(600, 400);
    auto* grid = new Grid(&window);
    grid->setGeometry(50, 50, 300, 200);
    window.show();
    // The clicks need a mapped window for the visibility checks that follow.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy right(grid, &Grid::rightClicked);
    // A left click on the same spot is the control case: no signal is emitted and the grid stays
    // visible.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(grid->isVisible());
    QCOMPARE(right.count(), 0);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!grid->isVisible());
    QCOMPARE(right.count(), 1);
}

void TestGrid::shiftMoveDragsTheGrid()
{
    QWidget window;
    window.resize(600, 400);
    auto* grid = new Grid(&window);
    grid->setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* area = grid->viewport();

    // Without Shift, or with another key as well, the grid stays.
    sendMove(area, {40, 40}, Qt::NoModifier);
    sendMove(area, {60, 60}, Qt::NoModifier);
    sendMove(area, {40, 40}, Qt::ShiftModifier | Qt::ControlModifier);
    sendMove(area, {60, 60}, Qt::ShiftModifier | Qt::ControlModifier);
    // The four moves without plain Shift leave the grid where its geometry put it.
    QCOMPARE(grid->pos(), QPoint(100, 100));

    // With Shift it follows the pointer, which keeps its place on the grid.
    sendMove(area, {40, 40}, Qt::ShiftModifier);
    // Shift-moving from (40,40) to (70,55) shifts the grid by (30,15), from (100,100) to
    // (130,115).
    sendMove(area, {70, 55}, Qt::ShiftModifier);
    QCOMPARE(grid->pos(), QPoint(130, 115));
    sendMove(area, {30, 35}, Qt::ShiftModifier);  // the pointer went back 10, 5 on the screen
    QCOMPARE(grid->pos(), QPoint(120, 110));
    // It stays inside the window, so that it can always be reached.
    sendMove(area, {1000, 1000}, Qt::ShiftModifier);
    // The move is clamped so the 300 x 200 grid stays inside the 600 x 400 window: 600-300=300 and
    // 400-200=200.
    QCOMPARE(grid->pos(), QPoint(300, 200));
}

void TestGrid::keysArePassedOn()
{
    Grid grid;
    grid.setCols(2);
    grid.setRows(2);
    QSignalSpy keys(&grid, &Grid::keyPressed);
    QTest::keyClick(&grid, Qt::Key_I);
    QTest::keyClick(&grid, Qt::Key_Escape);
    // Escape is passed on as well as a letter, and the first signal argument carries the Qt key
    // code.
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_I));
    QCOMPARE(keys.at(1).at(0).toInt(), int(Qt::Key_Escape));
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
