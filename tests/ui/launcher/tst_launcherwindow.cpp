/*
 * Tests for the launcher window, which starts an external analysis program, driven through a
 * scripted main window whose dialogs are queued in advance. Each test builds a Fixture that writes
 * a small shell script standing in for the program and shows the launcher. The test then stores
 * the script's path in the settings, clicks an icon and reads back the arguments the script
 * recorded. Saved paths are reread from the settings file through a second, silent dialogs object.
 */
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFile.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vortilo;

namespace {

// Stands for an analysis program: writes its arguments, one a line, beside
// itself. Its folder name holds a blank, as teachers' folders do.
struct Fixture : vortilo::testing::ScriptedWindow {
    LauncherWindow* launcher = nullptr;
    QTemporaryDir dir;
    QString script, record;

    Fixture()
    {
        launcher = new LauncherWindow(*window);
        QVERIFY(dir.isValid());
        // The paths chosen are written to a settings file of this test's own.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        // The blank in the folder name checks that a path holding a space reaches the program as
        // one argument and is started whole.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Mes programmes")));
        script = dir.filePath(QStringLiteral("Mes programmes/analyse"));
        record = dir.filePath(QStringLiteral("Mes programmes/arguments.txt"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The arguments go to tmp.txt first and are then renamed to arguments.txt, so the record
        // appears only once complete; startedWith polls for it and reads it at once, and could
        // otherwise read a half-written file.
        f.write(
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/tmp.txt\"\n"
            "mv \"$(dirname \"$0\")/tmp.txt\" \"$(dirname \"$0\")/arguments.txt\"\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
        Session& s = window->session();
        s.exports.lastExportFile = dir.filePath(QStringLiteral("Mes documents/chute.rw3"));
        s.exports.launchWithoutFile = false;
        launcher->showLauncher();
        QVERIFY(QTest::qWaitForWindowExposed(launcher));
    }
    Settings& settings() { return window->session().settings; }
    void click(AnalysisProgram program) { launcher->icon(program)->click(); }
    // The arguments the script was started with; nullopt if it never ran.
    std::optional<QStringList> startedWith()
    {
        // Waits up to ten seconds because the program runs as a separate process; a timeout or an
        // unreadable record gives nullopt, so the tests that QVERIFY it fail rather than compare.
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000)) return std::nullopt;
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        // An empty argument list leaves an empty file, which splits to an empty list; empty
        // arguments would also be dropped by SkipEmptyParts.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

}  // namespace

class TestLauncherWindow : public QObject {
    Q_OBJECT
private slots:
    void window();
    void launch_data();
    void launch();
    void missingProgramIsAskedForAndStoredFirst();
    void cancelledPathDialogStartsNothing();
    void programThatCannotStart();
    void pathAndMeasurementFileItems();
};

void TestLauncherWindow::window()
{
    Fixture f;
    QCOMPARE(f.launcher->windowTitle(), QStringLiteral("Tableur"));
    QCOMPARE(f.launcher->icon(AnalysisProgram::Synchronie)->toolTip(),
             QStringLiteral("Cliquer pour lancer Synchroniel"));
    QCOMPARE(f.launcher->pathItem(AnalysisProgram::Generis)->text(), QStringLiteral("&Généris"));
    QCOMPARE(f.launcher->closeItem()->text(), QStringLiteral("&Fermer"));
    f.launcher->closeItem()->trigger();
    QVERIFY(!f.launcher->isVisible());
}

void TestLauncherWindow::launch_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("withoutFile");
    QTest::addColumn<bool>("passesTheFile");
    // Each row gives whether the session says Tableur was opened without an export, and whether
    // the export file is then expected as the sole argument; Excel is expected to start with no
    // argument even after an export.
    const int regressi = int(AnalysisProgram::Regressi), excel = int(AnalysisProgram::Excel);
    QTest::newRow("Regressi after an export") << regressi << false << true;
    QTest::newRow("Généris after an export") << int(AnalysisProgram::Generis) << false << true;
    QTest::newRow("Synchronie opened by Tableur")
        << int(AnalysisProgram::Synchronie) << true << false;
    QTest::newRow("Excel after an export: alone") << excel << false << false;
}

void TestLauncherWindow::launch()
{
    QFETCH(int, program);
    QFETCH(bool, withoutFile);
    QFETCH(bool, passesTheFile);
    Fixture f;
    const auto p = AnalysisProgram(program);
    programPath(f.settings(), p) = f.script;
    f.window->session().exports.launchWithoutFile = withoutFile;
    f.click(p);
    const auto arguments = f.startedWith();
    QVERIFY(arguments);
    // The full name, unchanged, as one argument.
    QCOMPARE(*arguments, passesTheFile ? QStringList{f.window->session().exports.lastExportFile}
                                       : QStringList{});
    QVERIFY(f.dialogs->calls.empty());
    QVERIFY(!f.launcher->isVisible());
}

void TestLauncherWindow::missingProgramIsAskedForAndStoredFirst()
{
    Fixture f;
    // A Windows path that cannot exist here makes the launcher treat Regressi as missing, explain
    // where to look, then open a file dialog, which takes the queued script.
    f.settings().regressiDosPath = QStringLiteral("c:\\regressi\\regressi.exe");
    f.dialogs->queueFile(f.script);
    f.click(AnalysisProgram::Regressi);

    const auto& calls = f.dialogs->calls;
    QCOMPARE(calls.size(), std::size_t(2));
    QCOMPARE(
        calls[0].text,
        QStringLiteral("Sélectionner Regressi.exe, situé probablement dans le dossier Regressi"));
    QCOMPARE(calls[0].title, QStringLiteral("Chemin de Regressi"));
    QCOMPARE(calls[0].icon, MessageIcon::Information);
    QCOMPARE(calls[1].kind, ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(calls[1].text, QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*"));
    QCOMPARE(calls[1].defaultText, QStringLiteral("Regressi.exe"));

    QCOMPARE(f.settings().regressiDosPath, f.script);
    // A separate dialogs object reads the settings file anew, proving the chosen path was written
    // to disk and not only to the session.
    ScriptedDialogs quiet;
    QCOMPARE(readSettings(quiet).regressiDosPath, f.script);
    const auto arguments = f.startedWith();
    QVERIFY(arguments);
    QCOMPARE(*arguments, QStringList{f.window->session().exports.lastExportFile});
}

void TestLauncherWindow::cancelledPathDialogStartsNothing()
{
    Fixture f;
    f.settings().synchroniePath = f.dir.filePath(QStringLiteral("absent"));
    // The missing path brings the explanatory message, then the cancelled file dialog; the stored
    // path stays as it was and the launcher stays open.
    f.dialogs->queueFileCancel();
    f.click(AnalysisProgram::Synchronie);
    QCOMPARE(f.dialogs->messages().size(), std::size_t(1));
    QCOMPARE(f.settings().synchroniePath, f.dir.filePath(QStringLiteral("absent")));
    QVERIFY(f.launcher->isVisible());
    QTest::qWait(200);
    QVERIFY(!QFile::exists(f.record));
}

// A file there that is no program: the launcher's own message, then it closes.
void TestLauncherWindow::programThatCannotStart()
{
    Fixture f;
    // An empty file with no execute permission exists at the path, so no dialog asks for it and
    // the start itself fails.
    const QString notAProgram = f.dir.filePath(QStringLiteral("notes"));
    QFile file(notAProgram);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    f.settings().generisPath = notAProgram;
    f.click(AnalysisProgram::Generis);
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Generis.exe introuvable"));
    QCOMPARE(messages[0].title, QStringLiteral("Gestion des erreurs"));
    QCOMPARE(messages[0].icon, MessageIcon::Information);
    QVERIFY(!f.launcher->isVisible());
}

void TestLauncherWindow::pathAndMeasurementFileItems()
{
    Fixture f;
    f.dialogs->queueFile(f.script);
    f.launcher->pathItem(AnalysisProgram::Synchronie)->trigger();
    QCOMPARE(f.dialogs->calls.back().defaultText, QStringLiteral("Synchron.exe"));
    QCOMPARE(f.settings().synchroniePath, f.script);
    ScriptedDialogs quiet;
    QCOMPARE(readSettings(quiet).synchroniePath, f.script);

    const QString chosen = f.dir.filePath(QStringLiteral("autre.rrr"));
    f.dialogs->queueFile(chosen);
    f.launcher->measurementFileItem()->trigger();
    // The measurement-file dialog proposes the last export file; a chosen file replaces it, and
    // the cancel below leaves it unchanged.
    QCOMPARE(f.dialogs->calls.back().defaultText,
             f.dir.filePath(QStringLiteral("Mes documents/chute.rw3")));
    QCOMPARE(f.window->session().exports.lastExportFile, chosen);
    f.dialogs->queueFileCancel();
    f.launcher->measurementFileItem()->trigger();
    QCOMPARE(f.window->session().exports.lastExportFile, chosen);
}

QTEST_MAIN(TestLauncherWindow)
#include "tst_launcherwindow.moc"
