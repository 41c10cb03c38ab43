/*
 * Checks the force table that the display-forces command shows in the window's grid. It covers the
 * rows for listed forces, defined special forces and the sum, extra columns on turned axes, the
 * size rule of forceTableSize, and the commands that hide the table. Forces are put straight into
 * the session through putForce. The menu trigger then builds the grid, and cells are read back as
 * text.
 */
#include "ForceCommandsFixture.h"

#include "forces/ForceListEditing.h"
#include "shell/NumberFormat.h"
#include "support/Near.h"
#include "ui/forces/ForceTable.h"
#include "ui/platform/Grid.h"
#include "ui/shell/ShellStyle.h"
#include <QMenu>

using namespace vortilo;
using vortilo::testing::ForceCommandsFixture;

namespace {

// Appends a force without the menu and places its point at canvas (4000, 4000). The point is
// scaled by scales.force, as points are stored.
void putForce(Session& s, const QString& name, double fx, double fy)
{
    int none = -1;
    ForceEntry& force = s.forceList.at(appendForce(s.forceList, name, none, s.colours.force));
    force.fx = fx;
    force.fy = fy;
    force.pointX = 4000 * s.scales.force;
    force.pointY = 4000 * s.scales.force;
}

// Returns the texts of one grid row from left to right. Row 0 holds the headers.
QStringList rowTexts(const Grid& g, int row)
{
    QStringList texts;
    for (int c = 0; c < g.cols(); ++c) texts << g.cell(row, c);
    return texts;
}

// Expected cell text for a number, in the same mantissa-exponent form as the grid's value cells.
QString v(double x) { return formatNumber(x, QStringLiteral("0.00E-0"), true); }

}  // namespace

class TestForceTable : public QObject {
    Q_OBJECT

private slots:
    void rowsOfForcesSpecialForcesAndBalance();
    void turnedAxesAddTwoColumns();
    void nothingShownWithoutForces();
    void tableSize_data();
    void tableSize();
    void hiddenByTheForceCommands_data();
    void hiddenByTheForceCommands();
};

void TestForceTable::rowsOfForcesSpecialForcesAndBalance()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    putForce(s, QStringLiteral("F1"), 3, 0);
    putForce(s, QStringLiteral("F2"), 0, -2);
    s.specialForces.fluidName = QStringLiteral("fv");
    s.specialForces.fluidX = -1;
    // A spring name with zero components counts as undefined, so it gets no row.
    s.specialForces.springName = QStringLiteral("T");  // not defined: no row
    s.balance.showSum = true;
    // Force mode is set only to show that opening the table clears every mode.
    f.canvas().modes().forceMode = true;

    f.trigger(MenuId::mnuaffichforce);

    Grid& g = *f.window->grid();
    QVERIFY(g.isVisible());
    QCOMPARE(f.window->commandCode(), 54);
    QVERIFY(!f.canvas().modes().any());
    // Five rows: the headers, F1, F2, fv, and the sum S.
    QCOMPARE(g.rows(), 5);
    QCOMPARE(g.cols(), 5);
    QCOMPARE(rowTexts(g, 0), (QStringList{"", "F(N)", "a(°)", "Fx(N)", "Fy(N)"}));
    QCOMPARE(rowTexts(g, 1), (QStringList{"F1", "3,00E0", "0,0", "3,00E0", "0,00E0"}));
    QCOMPARE(rowTexts(g, 2), (QStringList{"F2", "2,00E0", "-90,0", "0,00E0", "-2,00E0"}));
    QCOMPARE(rowTexts(g, 3), (QStringList{"fv", "1,00E0", "-180,0", "-1,00E0", "0,00E0"}));
    // S adds only the listed forces: (3, 0) + (0, -2) = (3, -2), so its magnitude is √13 ≈ 3.61.
    // fv's -1 is left out.
    QCOMPARE(rowTexts(g, 4).mid(0, 2), (QStringList{"S", v(std::hypot(3, 2))}));
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Click droit sur le tableau pour l'effacer"));
    QCOMPARE(g.currentRow(), 1);

    // Right edge on the right edge of the drawing area; three rows in view.
    const int areaRight = int(f.window->toPixels(QPointF(s.frame.areaRight, 0)).x());
    VERIFY_NEAR(g.geometry().right() + 1, areaRight, 1);
    QCOMPARE(g.height(), shell::twipsToPixels(1005));
    // The height fits the header plus three rows, so the fourth data row needs the scroll bar.
    QCOMPARE(g.rowHeight(1), (g.height() - 2 * g.frameWidth()) / 3);
    QCOMPARE(g.scrollBarsSetting(), 2);

    // The decimal point when the regional setting uses one.
    s.decimalComma = false;
    f.trigger(MenuId::mnuaffichforce);
    QCOMPARE(g.cell(1, 1), QStringLiteral("3.00E0"));
}

void TestForceTable::turnedAxesAddTwoColumns()
{
    ForceCommandsFixture f;
    Session& s = f.session();
    putForce(s, QStringLiteral("F"), 0, 2);
    // Turned axes add the F'x and F'y columns after the four value columns.
    s.frame.axisAngle = 30;
    f.trigger(MenuId::mnuaffichforce);

    Grid& g = *f.window->grid();
    QCOMPARE(g.cols(), 7);
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.cell(0, 5), QStringLiteral("F'x(N)"));
    QCOMPARE(g.cell(0, 6), QStringLiteral("F'y(N)"));
    const VectorComponents r = rotatedComponents({0, 2}, 30);
    QCOMPARE(g.cell(1, 5), v(r.x));  // 1.00: the force leans towards x'
    QCOMPARE(g.cell(1, 6), v(r.y));
    // With one data row nothing scrolls, unlike the setting of 2 seen with four rows.
    QCOMPARE(g.scrollBarsSetting(), 0);
}

// With no force and no special force the command shows nothing and leaves the prompt as it was.
void TestForceTable::nothingShownWithoutForces()
{
    ForceCommandsFixture f;
    const QString idle = f.window->statusPrompt();
    f.trigger(MenuId::mnuaffichforce);
    QVERIFY(!f.window->grid()->isVisible());
    QCOMPARE(f.window->statusPrompt(), idle);
}

void TestForceTable::tableSize_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("expected");

    const QSize ordinary(12000, 9000), large(16000, 12000), small(9000, 8000);
    // A 3-row table with 5 columns keeps the given 5160 width, and 1005 is its base height.
    QTest::newRow("5 columns") << 3 << 5 << ordinary << QSize(5160, 1005);
    // 7 columns widen it in proportion: 5160 × 7 / 5 = 7224.
    QTest::newRow("7 columns") << 3 << 7 << ordinary << QSize(7224, 1005);
    // A fourth row brings the scroll bar: 5160 grows to 5418.
    QTest::newRow("scroll bar, 5 columns") << 4 << 5 << ordinary << QSize(5418, 1005);
    QTest::newRow("scroll bar, 7 columns") << 4 << 7 << ordinary << QSize(7405, 1005);
    QTest::newRow("large window") << 3 << 5 << large << QSize(4054, 1005);
    // Only the window height is changed from the ordinary case, and the result matches the
    // ordinary one.
    QTest::newRow("wide but low window") << 3 << 5 << QSize(16000, 9000) << QSize(5160, 1005);
    // The small window scales the table up: 5160 × 1.25 = 6450 and 1005 × 1.5 ≈ 1508.
    QTest::newRow("small window") << 3 << 5 << small << QSize(6450, 1508);
}

void TestForceTable::tableSize()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QSize, window);
    QFETCH(QSize, expected);
    QCOMPARE(forceTableSize(rows, cols, 5160, window), expected);
}

void TestForceTable::hiddenByTheForceCommands_data()
{
    QTest::addColumn<QString>("command");
    for (const char* c : {"mnuajout", "mnumodif", "mnusuppr", "mnudefinforce"})
        QTest::newRow(c) << QString::fromUtf8(c);
}

// Opening a force command, even one cancelled at its name box, hides the table and restores the
// default prompt.
void TestForceTable::hiddenByTheForceCommands()
{
    QFETCH(QString, command);
    ForceCommandsFixture f;
    Session& s = f.session();
    putForce(s, QStringLiteral("F"), 1, 1);
    f.trigger(MenuId::mnuaffichforce);
    QVERIFY(f.window->grid()->isVisible());

    // The define-force menu hides the table as soon as it is about to show, before any item is
    // chosen.
    if (command == "mnudefinforce") {
        f.canvas().modes().forceMode = true;
        emit f.window->menu(testing::menuIdNamed(command)).aboutToShow();
        QVERIFY(!f.canvas().modes().forceMode);
        QVERIFY(f.window->scaleBox()->isEnabled());  // force scale not typed yet
    } else {
        f.dialogs->queueInputCancel();
        f.trigger(testing::menuIdNamed(command));
    }
    QVERIFY(!f.window->grid()->isVisible());
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    QCOMPARE(s.forceList.count, 1);
}

QTEST_MAIN(TestForceTable)
#include "tst_forcetable.moc"
