/*
 * Checks how an exported file is handed to an outside program. programCommand chooses between
 * running a Windows program under wine and running a native program directly; it takes a path
 * converter, so the test controls how the file is named for Wine. spreadsheetCommand takes the
 * first spreadsheet launcher that a lookup function reports as installed. wineDriveZPath, the real
 * converter, is checked on its own.
 */
#include "export/ProgramLaunch.h"

#include <QTest>

using namespace vortilo;

namespace {

// Prefixes "Z:" but keeps the forward slashes, so the expected arguments show that programCommand
// passes the file through the converter it is given.
QString fakeWinePath(const QString& path) { return QStringLiteral("Z:") + path; }

}  // namespace

class TestProgramLaunch : public QObject {
    Q_OBJECT
private slots:
    void programCommand_data();
    void programCommand();
    void spreadsheet_data();
    void spreadsheet();
    void driveZ();
};

void TestProgramLaunch::programCommand_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString exe = QStringLiteral("/home/p/.wine/drive_c/Regressi/Regressi.exe");
    // A path ending in .exe runs "wine" with the program path first and the converted file second.
    QTest::newRow(".exe: under Wine, the file as Wine names it")
        << exe << "/home/p/Mes documents/chute.rw3"
        << "wine" << QStringList{exe, "Z:/home/p/Mes documents/chute.rw3"};
    // The .exe check ignores case.
    QTest::newRow(".EXE in capitals") << "/opt/SYNCHRON.EXE"
                                      << "/tmp/a.txt"
                                      << "wine" << QStringList{"/opt/SYNCHRON.EXE", "Z:/tmp/a.txt"};
    // An empty file adds no argument.
    QTest::newRow(".exe alone") << exe << ""
                                << "wine" << QStringList{exe};
    // No 8.3 name: the long folder name is passed whole, as one argument.
    QTest::newRow("a program of this system")
        << "/usr/local/bin/regressi"
        << "/home/p/Mes documents très longs/m1.rrr"
        << "/usr/local/bin/regressi" << QStringList{"/home/p/Mes documents très longs/m1.rrr"};
    // A native program with no file gets an empty argument list.
    QTest::newRow("alone") << "/usr/bin/tableur"
                           << ""
                           << "/usr/bin/tableur" << QStringList{};
}

void TestProgramLaunch::programCommand()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const ProgramCommand c = vortilo::programCommand(path, file, fakeWinePath);
    QCOMPARE(c.program, program);
    QCOMPARE(c.arguments, arguments);
}

void TestProgramLaunch::spreadsheet_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // Lookup order is localc, then libreoffice, then xdg-open.
    const QStringList all{"localc", "libreoffice", "xdg-open"};
    // localc is chosen first and gets no arguments: the file is not passed to it.
    QTest::newRow("Calc, started alone as Excel was") << all << "/tmp/a.xls"
                                                      << "/usr/bin/localc" << QStringList{};
    // libreoffice gets only --calc, again without the file.
    QTest::newRow("LibreOffice without its Calc launcher")
        << QStringList{"libreoffice", "xdg-open"} << "/tmp/a.xls"
        << "/usr/bin/libreoffice" << QStringList{"--calc"};
    QTest::newRow("no spreadsheet: the desktop opens the file")
        << QStringList{"xdg-open"} << "/tmp/a.xls"
        << "/usr/bin/xdg-open" << QStringList{"/tmp/a.xls"};
    // xdg-open is chosen only when there is a file to open; otherwise the program is empty, as
    // when nothing is installed.
    QTest::newRow("no spreadsheet and no file") << QStringList{"xdg-open"} << ""
                                                << "" << QStringList{};
    QTest::newRow("nothing installed") << QStringList{} << "/tmp/a.xls"
                                       << "" << QStringList{};
}

void TestProgramLaunch::spreadsheet()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, file);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // The lookup returns an empty string for a name not in the list, and spreadsheetCommand then
    // passes that name over.
    const ProgramCommand c = spreadsheetCommand(file, [&](const QString& name) {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    });
    QCOMPARE(c.program, program);
    QCOMPARE(c.arguments, arguments);
}

void TestProgramLaunch::driveZ()
{
    // The real converter prefixes Z: and turns every slash into a backslash, keeping a path with
    // spaces as one string.
    QCOMPARE(wineDriveZPath(QStringLiteral("/home/p/Mes documents/chute.rw3")),
             QStringLiteral("Z:\\home\\p\\Mes documents\\chute.rw3"));
}

QTEST_APPLESS_MAIN(TestProgramLaunch)
#include "tst_programlaunch.moc"
