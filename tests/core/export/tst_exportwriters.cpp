/*
 * Tests the export writers byte for byte. An ExportTable holds a source window, a column layout, a
 * y-direction flag and a flat list of cells, read in rows of 3 values, 5 for two points, or 7 for
 * motion. exportFileBytes builds a whole file for Excel, Regressi for DOS, Regressi for Windows or
 * Synchronie, and clipboardText builds tab-separated text. writeExportFile writes a file to disk,
 * and on failure it throws an AppError numbered by cause, and the file already at that path must
 * stay as it was. The tests fix which windows get an added zero row, an empty line or a trailing
 * tab.
 */
#include "export/ExportWriters.h"

#include "shell/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

using namespace vortilo;

// Q_DECLARE_METATYPE lets ExportTable and ExportFormat be used as QTest data columns.
Q_DECLARE_METATYPE(vortilo::ExportTable)
Q_DECLARE_METATYPE(vortilo::ExportFormat)

namespace {

// Two rows of the main window: t = 0.04 s at (0.04, -0.5), t = 0.08 s at
// (1.25, 0).
ExportTable mainRows()
{
    ExportTable t;
    t.source = ExportSource::MainWindow;
    // Main-window cells start at the first measured time. The file writers add the zero row
    // themselves, and the clipboard does not.
    t.cells = {0.04, 0.04, -0.5, 0.08, 1.25, 0};
    return t;
}

// A video of 3 images in 1-point mode, from the first point.
ExportTable videoRows(bool yAxisDown)
{
    ExportTable t;
    t.source = ExportSource::VideoWindow;
    t.yAxisDown = yAxisDown;
    // Video cells already include the row at t = 0, so no zero row is added.
    t.cells = {0, 0, 0, 0.04, 0.1, 0.2, 0.08, 0.2, 0.35};
    return t;
}

// Two images in 2-point mode.
ExportTable twoPointRows()
{
    ExportTable t;
    t.source = ExportSource::ImageWindow;
    t.columns = ExportTable::Columns::TwoPoints;
    // Each row has five cells: t, x1, y1, x2, y2.
    t.cells = {0, 0, 0, 0.5, 0.25, 0.04, 0.1, -0.1, 0.6, 0.3};
    return t;
}

QByteArray lines(std::initializer_list<const char*> texts)
{
    QByteArray b;
    // Every line ends with CR LF, as all the file formats here use.
    for (const char* t : texts) b += QByteArray(t) + "\r\n";
    return b;
}

// Texts written in print zones of 14 columns.
QByteArray zoned(std::initializer_list<QByteArray> items)
{
    QByteArray b;
    for (const QByteArray& item : items) {
        // Padding goes to the next multiple of 14 columns, so an item that ends exactly on a zone
        // boundary is followed by a full 14 blanks.
        if (!b.isEmpty()) b += QByteArray(14 - b.size() % 14, ' ');
        b += item;
    }
    return b + "\r\n";
}

}  // namespace

class TestExportWriters : public QObject {
    Q_OBJECT
private slots:
    void excel_data();
    void excel();
    void regressiDos_data();
    void regressiDos();
    void regressiWindows_data();
    void regressiWindows();
    void synchronie_data();
    void synchronie();
    void clipboard_data();
    void clipboard();
    void fileWrittenInPiecesHoldsTheSameBytes_data();
    void fileWrittenInPiecesHoldsTheSameBytes();
    void failedWriteLeavesTheEarlierFile();
};

void TestExportWriters::excel_data()
{
    QTest::addColumn<ExportTable>("table");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QByteArray>("bytes");
    // Excel fields are quoted, separated by commas and written with two decimals; the main window
    // gets an added zero row of zeros.
    QTest::newRow("main window, zero row, comma")
        << mainRows() << true
        << lines({R"~("t(s)","x(m)","y(m)")~", R"~("0,00E0","0,00E0","0,00E0")~",
                  R"~("4,00E-2","4,00E-2","-5,00E-1")~", R"~("8,00E-2","1,25E0","0,00E0")~"});
    // 3 images: the header and 3 rows from t = 0.
    QTest::newRow("video, 3 images, point")
        << videoRows(false) << false
        << lines({R"~("t(s)","x(m)","y(m)")~", R"~("0.00E0","0.00E0","0.00E0")~",
                  R"~("4.00E-2","1.00E-1","2.00E-1")~", R"~("8.00E-2","2.00E-1","3.50E-1")~"});
    QTest::newRow("two points") << twoPointRows() << true
                                << lines(
                                       {R"~("t(s)","x1(m)","y1(m)","x2(m)","y2(m)")~",
                                        R"~("0,00E0","0,00E0","0,00E0","5,00E-1","2,50E-1")~",
                                        R"~("4,00E-2","1,00E-1","-1,00E-1","6,00E-1","3,00E-1")~"});
}

void TestExportWriters::excel()
{
    QFETCH(ExportTable, table);
    QFETCH(bool, comma);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportFileBytes(ExportFormat::Excel, table, comma), bytes);
}

void TestExportWriters::regressiDos_data()
{
    QTest::addColumn<ExportTable>("table");
    QTest::addColumn<QByteArray>("bytes");
    // These two header lines open every Regressi for DOS file.
    const QByteArray head = lines({"EVARISTE REGRESSI 2.0", "Etude d'un mouvement par Vortilo"});
    // Each value is plainNumber's text after one blank, so positive values show two blanks and
    // negative ones one, as in "  .04 -.5".
    QTest::newRow("main window") << mainRows()
                                 << head + lines({" t x y", "temps en s", "abscisse en m",
                                                  "ordonnee en m",
                                                  "\xFB"
                                                  "3 UNITE VARIABLE",
                                                  "s", "m", "m", "Vortilo", "  0  0  0",
                                                  "  .04  .04 -.5", "  .08  1.25  0"});
    // For a video the ordinate name says which way the y axis points; the main window's name has
    // no such suffix.
    QTest::newRow("video, y axis down")
        << videoRows(true)
        << head + lines({" t x y", "temps en s", "abscisse en m", "ordonnee en m (axe vers le bas)",
                         "\xFB"
                         "3 UNITE VARIABLE",
                         "s", "m", "m", "Vortilo", "  0  0  0", "  .04  .1  .2", "  .08  .2  .35"});
    QTest::newRow("video, y axis up")
        << videoRows(false)
        << head +
               lines({" t x y", "temps en s", "abscisse en m", "ordonnee en m (axe vers le haut)",
                      "\xFB"
                      "3 UNITE VARIABLE",
                      "s", "m", "m", "Vortilo", "  0  0  0", "  .04  .1  .2", "  .08  .2  .35"});
    // Here only the first point's ordinate carries "(axe vers le bas)", and this table leaves
    // yAxisDown at its default.
    QTest::newRow("two points") << twoPointRows()
                                << head + lines({" t x1 y1 x2 y2", "temps en s",
                                                 "abscisse du premier point en m",
                                                 "ordonnee du premier point en m (axe vers le bas)",
                                                 "abscisse du second point en m",
                                                 "ordonnee du second point en m",
                                                 "\xFB"
                                                 "5 UNITE VARIABLE",
                                                 "s", "m", "m", "m", "m", "Vortilo",
                                                 "  0  0  0  .5  .25", "  .04  .1 -.1  .6  .3"});
}

void TestExportWriters::regressiDos()
{
    QFETCH(ExportTable, table);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportFileBytes(ExportFormat::RegressiDos, table, true), bytes);
}

void TestExportWriters::regressiWindows_data()
{
    QTest::addColumn<ExportTable>("table");
    QTest::addColumn<QByteArray>("bytes");
    // The header names the variables and units and adds the comment line before the value block.
    const QByteArray oneHead = lines({"EVARISTE REGRESSI WINDOWS 1.0",
                                      "\xA3"
                                      "3 NOM VAR",
                                      "t", "x", "y",
                                      "\xA3"
                                      "3 UNITE VAR",
                                      "s", "m", "m",
                                      "\xA3"
                                      "1 PAGE COMMENT",
                                      "Etude d'un mouvement par Vortilo"});
    // The count is the rows written minus one, the zero row included.
    QTest::newRow("main window: zero row and 2 rows")
        << mainRows()
        << oneHead + lines({"&2 VALEUR VAR", "  0  0  0", "  .04  .04 -.5", "  .08  1.25  0"});
    QTest::newRow("video, 3 images")
        << videoRows(false)
        << oneHead + lines({"&2 VALEUR VAR", "  0  0  0", "  .04  .1  .2", "  .08  .2  .35"});
    // A main-window table with no cells still writes the zero row, so the count is &0.
    ExportTable empty = mainRows();
    empty.cells.clear();
    QTest::newRow("main window without points")
        << empty << oneHead + lines({"&0 VALEUR VAR", "  0  0  0"});
    // An image table gets no zero row, so two rows give &1.
    QTest::newRow("two points") << twoPointRows()
                                << lines({"EVARISTE REGRESSI WINDOWS 1.0",
                                          "\xA3"
                                          "5 NOM VAR",
                                          "t", "x1", "y1", "x2", "y2",
                                          "\xA3"
                                          "5 UNITE VAR",
                                          "s", "m", "m", "m", "m",
                                          "\xA3"
                                          "1 PAGE COMMENT",
                                          "Etude d'un mouvement par Vortilo", "&1 VALEUR VAR",
                                          "  0  0  0  .5  .25", "  .04  .1 -.1  .6  .3"});
}

void TestExportWriters::regressiWindows()
{
    QFETCH(ExportTable, table);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportFileBytes(ExportFormat::RegressiWindows, table, true), bytes);
}

void TestExportWriters::synchronie_data()
{
    QTest::addColumn<ExportTable>("table");
    QTest::addColumn<QByteArray>("bytes");
    // The zoned helper must itself pad as the format expects before the rows below can rely on it.
    const QByteArray title = lines({"Etude d'un mouvement par Vortilo"});
    // "temps" is padded with 9 blanks: "x" starts in column 15.
    QCOMPARE(zoned({"temps", "x"}), QByteArray("temps         x\r\n"));
    // The main window has an empty line after the title and another before its added zero row; the
    // video has only the first, and the two-point table has neither.
    QTest::newRow("main window: an empty line before the zero row")
        << mainRows()
        << title + "\r\n" + zoned({"temps", "x", "y"}) + zoned({"s", "m", "m"}) + "\r\n" +
               zoned({"0,00E0", "0,00E0", "0,00E0"}) + zoned({"4,00E-2", "4,00E-2", "-5,00E-1"}) +
               zoned({"8,00E-2", "1,25E0", "0,00E0"});
    QTest::newRow("video, one point")
        << videoRows(true)
        << title + "\r\n" + zoned({"temps", "x", "y"}) + zoned({"s", "m", "m"}) +
               zoned({"0,00E0", "0,00E0", "0,00E0"}) + zoned({"4,00E-2", "1,00E-1", "2,00E-1"}) +
               zoned({"8,00E-2", "2,00E-1", "3,50E-1"});
    // The fourth column is x of point 2.
    QTest::newRow("two points: no empty line")
        << twoPointRows()
        << title + zoned({"temps", "x1", "y1", "x2", "y2"}) + zoned({"s", "m", "m", "m", "m"}) +
               zoned({"0,00E0", "0,00E0", "0,00E0", "5,00E-1", "2,50E-1"}) +
               zoned({"4,00E-2", "1,00E-1", "-1,00E-1", "6,00E-1", "3,00E-1"});
}

void TestExportWriters::synchronie()
{
    QFETCH(ExportTable, table);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportFileBytes(ExportFormat::Synchronie, table, true), bytes);
}

void TestExportWriters::clipboard_data()
{
    QTest::addColumn<ExportTable>("table");
    QTest::addColumn<QString>("text");
    ExportTable motion;
    motion.columns = ExportTable::Columns::Motion;
    motion.cells = {0.04, 0.04, -0.5, 1, 2, 0, -9.81, 0.08, 1.25, 0, 1, 1.5, 0, -9.81};
    // The time uses two decimals and the other values one, with no zero row and no newline after
    // the last line. For example, 1.25 becomes 1,3E0 because halves round away from zero.
    QTest::newRow("main window: S texts after the time, no zero row")
        << motion
        << QStringLiteral(
               "t(s)\tx(m)\ty(m)\tvx(m/s)\tvy(m/s)\tax(m/s2)\tay(m/s2)\n"
               "4,00E-2\t4,0E-2\t-5,0E-1\t1,0E0\t2,0E0\t0,0E0\t-9,8E0\n"
               "8,00E-2\t1,3E0\t0,0E0\t1,0E0\t1,5E0\t0,0E0\t-9,8E0");
    // With the y axis down, each video data row ends in a tab but the header does not; the
    // two-point table gets no tab.
    QTest::newRow("video, y axis down: a TAB after y")
        << videoRows(true)
        << QStringLiteral(
               "t(s)\tx(m)\ty(m)\n0,00E0\t0,00E0\t0,00E0\t\n"
               "4,00E-2\t1,00E-1\t2,00E-1\t\n8,00E-2\t2,00E-1\t3,50E-1\t");
    QTest::newRow("video, y axis up")
        << videoRows(false)
        << QStringLiteral(
               "t(s)\tx(m)\ty(m)\n0,00E0\t0,00E0\t0,00E0\n"
               "4,00E-2\t1,00E-1\t2,00E-1\n8,00E-2\t2,00E-1\t3,50E-1");
    ExportTable two = twoPointRows();
    two.yAxisDown = true;
    QTest::newRow("two points, y axis down: no TAB")
        << two
        << QStringLiteral(
               "t(s)\tx1(m)\ty1(m)\tx2(m)\ty2(m)\n"
               "0,00E0\t0,00E0\t0,00E0\t5,00E-1\t2,50E-1\n"
               "4,00E-2\t1,00E-1\t-1,00E-1\t6,00E-1\t3,00E-1");
}

void TestExportWriters::clipboard()
{
    QFETCH(ExportTable, table);
    QFETCH(QString, text);
    QCOMPARE(clipboardText(table, true), text);
}

void TestExportWriters::fileWrittenInPiecesHoldsTheSameBytes_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::newRow("Excel") << ExportFormat::Excel;
    QTest::newRow("Regressi pour Dos") << ExportFormat::RegressiDos;
    QTest::newRow("Regressi pour Windows") << ExportFormat::RegressiWindows;
    QTest::newRow("Synchronie") << ExportFormat::Synchronie;
}

// A file of several megabytes goes to the disk a piece at a time: the pieces
// must join into the very bytes of the whole.
void TestExportWriters::fileWrittenInPiecesHoldsTheSameBytes()
{
    QFETCH(ExportFormat, format);
    ExportTable table;
    // 150000 rows with different text lengths give a file of several megabytes in every format.
    for (int i = 0; i < 150000; ++i)
        table.cells.insert(table.cells.end(), {i * 0.001, std::sin(i * 0.01), -1.0 / (i + 3)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.out"));
    writeExportFile(path, format, table, true);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The size check makes sure the file is larger than 3 MiB before its bytes are compared with
    // those built in memory.
    QVERIFY(bytes.size() > 3 * (1 << 20));
    QVERIFY(bytes == exportFileBytes(format, table, true));
}

void TestExportWriters::failedWriteLeavesTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m1.rw3"));
    // A good file is written first, and every failed write below must leave it unchanged.
    writeExportFile(path, ExportFormat::RegressiWindows, mainRows(), true);
    // The lambda fails the test unless writing to the target throws an AppError with the expected
    // number.
    const auto expectError = [&](const QString& target, int number) {
        try {
            writeExportFile(target, ExportFormat::Excel, mainRows(), true);
        } catch (const AppError& e) {
            QCOMPARE(e.number(), number);
            return;
        }
        QFAIL("no error");
    };
    // A directory as the target gives BadFileName, and a missing parent folder gives PathNotFound.
    expectError(dir.path(), errors::BadFileName);
    expectError(dir.filePath(QStringLiteral("absent/m1.xls")), errors::PathNotFound);

    // A 64-byte file size limit makes the write fail. SIGXFSZ is ignored so that the process keeps
    // running and sees a write error instead.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    expectError(path, errors::DiskFull);
    // The saved limit and signal handler are put back before the file is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), exportFileBytes(ExportFormat::RegressiWindows, mainRows(), true));
    // The folder holds only m1.rw3, so the failed writes left no other file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"m1.rw3"});
}

QTEST_APPLESS_MAIN(TestExportWriters)
#include "tst_exportwriters.moc"
