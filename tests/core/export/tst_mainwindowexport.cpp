/*
 * Builds export tables from a small Session and checks what reaches export files, the clipboard
 * and the export dialog. mainWindowFileTable and mainWindowClipboardTable turn the trajectory
 * store into rows of doubles, and exportFileBytes and clipboardText then render those rows, so
 * each test first checks the table and then its text. proposedExportName and previousExportTitle
 * choose the title the export dialog starts from; the latter compares the scene name recorded at
 * the last export with the main dialog's current file name.
 */
#include "export/ExportDialog.h"
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"

#include <QTest>
#include <memory>

using namespace vortilo;

namespace {

// Four points of a run from O = (4 m, 15 m), dt = 0.04 s; the store keeps y
// downward from the canvas top.
std::unique_ptr<Session> runOfFourPoints()
{
    auto s = std::make_unique<Session>();
    s->frame.originX = 4;
    s->frame.originY = 15;
    s->params.dt = 0.04;
    TrajectoryStore& t = s->trajectory;
    // The store has room for ten entries, but only indices 1 to 4 are filled; index 0 keeps
    // whatever resize gives it.
    t.resize(10);
    for (int i = 1; i <= 4; ++i) {
        const auto k = std::size_t(i);
        // Point i sits 0.5 i m right of O and 0.25 i m above it, so point 4 is stored as (6, 14);
        // vy = -i is stored as given.
        t.x[k] = 4 + 0.5 * i;
        t.y[k] = 15 - 0.25 * i;
        t.vx[k] = 12.5;
        t.vy[k] = -i;
        t.ay[k] = -9.81;
    }
    t.pointCount = 4;
    return s;
}

}  // namespace

class TestMainWindowExport : public QObject {
    Q_OBJECT
private slots:
    void fileRowsLeaveOutTheLastPoint();
    void synchronieTakesTheStartPoint();
    void clipboardHoldsEveryPointWithItsMotion();
    void proposedName_data();
    void proposedName();
    void previousTitleIsTheLastDialogs();
};

void TestMainWindowExport::fileRowsLeaveOutTheLastPoint()
{
    auto s = runOfFourPoints();
    const ExportTable table = mainWindowFileTable(*s, ExportFormat::RegressiWindows);
    // Each row is (t, x - originX, originY - y) for points 1 to 3, so point 2 gives (0.08, 1, 0.5)
    // and point 4 is not in the file table.
    QVERIFY(table.zeroRow());
    QCOMPARE(table.rowCount(), qsizetype(3));
    QCOMPARE(table.cells, (std::vector<double>{0.04, 0.5, 0.25, 0.08, 1, 0.5, 0.12, 1.5, 0.75}));
    // Twice in a row: the same rows, and the store keeps its count.
    const QByteArray first = exportFileBytes(ExportFormat::RegressiWindows, table, true);
    // The header carries the table's row count, 3, not the store's 4.
    QVERIFY(first.contains("&3 VALEUR VAR\r\n"));
    // Building the table leaves pointCount untouched, so a second export gives the same bytes.
    QCOMPARE(s->trajectory.pointCount, 4);
    QCOMPARE(exportFileBytes(ExportFormat::RegressiWindows,
                             mainWindowFileTable(*s, ExportFormat::RegressiWindows), true),
             first);
}

void TestMainWindowExport::synchronieTakesTheStartPoint()
{
    auto s = runOfFourPoints();
    // A run never stores index 0: the start is the origin.
    QCOMPARE(mainWindowFileTable(*s, ExportFormat::Synchronie).cells,
             mainWindowFileTable(*s, ExportFormat::Excel).cells);
    // A trajectory whose index 0 holds the first position starts there.
    s->trajectory.x[0] = 4.5;
    s->trajectory.y[0] = 14;
    const ExportTable table = mainWindowFileTable(*s, ExportFormat::Synchronie);
    // Synchronie now measures from index 0: point 1 at (4.5, 14.75) gives x 4.5 - 4.5 = 0 and y 14
    // - 14.75 = -0.75, still counted upward.
    QCOMPARE(table.row(0)[1], 0.0);
    QCOMPARE(table.row(0)[2], 14 - 14.75);
    // Excel still measures from O, so its first x stays 4.5 - 4 = 0.5.
    QCOMPARE(mainWindowFileTable(*s, ExportFormat::Excel).row(0)[1], 0.5);
}

void TestMainWindowExport::clipboardHoldsEveryPointWithItsMotion()
{
    auto s = runOfFourPoints();
    const ExportTable table = mainWindowClipboardTable(*s);
    // Unlike the file table, the clipboard table keeps all four points and adds the motion
    // columns.
    QCOMPARE(table.rowCount(), qsizetype(4));
    QCOMPARE(table.columnCount(), 7);
    const double* last = table.row(3);
    // Row of point 4: t 0.16, x 2 and y 1, then vx and vy with their stored signs, ax at its
    // default 0, and ay.
    QCOMPARE(std::vector<double>(last, last + 7),
             (std::vector<double>{0.16, 2, 1, 12.5, -4, 0, -9.81}));
    const QString text = clipboardText(table, false);
    // The text has four line breaks and none after the last row. Time has three significant digits
    // and the other columns two, so 12.5 is written 1.3E1.
    QCOMPARE(text.count(QLatin1Char('\n')), 4);
    QVERIFY(text.endsWith(QLatin1String("\n1.60E-1\t2.0E0\t1.0E0\t1.3E1\t-4.0E0\t0.0E0\t-9.8E0")));
}

void TestMainWindowExport::proposedName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // The last four characters of the title are dropped and "." plus the extension appended, so
    // "a.xl" leaves nothing before the dot; a title shorter than four characters gives an empty
    // name.
    QTest::newRow("the scene's name") << "chute.dat"
                                      << "chute.rw3";
    QTest::newRow("four characters") << "a.xl"
                                     << ".rw3";
    QTest::newRow("shorter than four: nothing") << "abc"
                                                << "";
    QTest::newRow("no title") << ""
                              << "";
}

void TestMainWindowExport::proposedName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(proposedExportName(title, QStringLiteral("rw3")), name);
}

void TestMainWindowExport::previousTitleIsTheLastDialogs()
{
    Session s;
    s.mainDialog.fileName = QStringLiteral("/tmp/chute.dat");
    s.mainDialog.fileTitle = QStringLiteral("chute.dat");
    // With no export recorded, the main dialog's title is offered.
    QCOMPARE(previousExportTitle(s), QStringLiteral("chute.dat"));
    // After an export chosen under that scene name, its own title.
    s.exports.dialog.fileTitle = QStringLiteral("essai.xls");
    s.exports.sceneNameAtExport = s.mainDialog.fileName;
    // The export dialog's title is used only while sceneNameAtExport equals the main dialog's
    // fileName.
    QCOMPARE(previousExportTitle(s), QStringLiteral("essai.xls"));
    // A scene opened or saved since then names the next export.
    s.mainDialog.fileName = QStringLiteral("/tmp/pendule.tra");
    s.mainDialog.fileTitle = QStringLiteral("pendule.tra");
    // The export dialog still holds "essai.xls", but once fileName differs from sceneNameAtExport
    // it is ignored.
    QCOMPARE(previousExportTitle(s), QStringLiteral("pendule.tra"));
}

QTEST_APPLESS_MAIN(TestMainWindowExport)
#include "tst_mainwindowexport.moc"
