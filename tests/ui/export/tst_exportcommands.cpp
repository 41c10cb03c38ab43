/*
 * Tests the export menu items of the main window. Each test builds a Fixture: a shown window with
 * scripted dialogs, the export commands and a launcher window, holding a five-point trajectory. It
 * queues the file-dialog and message answers first, then triggers a menu action. Written files are
 * compared byte for byte with exportFileBytes on the table built from the same session, so these
 * tests check which format, name and side effects a command chooses rather than the writers'
 * layout. Dialog calls are cleared after setup, so the indices in each test count from the command
 * under test.
 */
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
#include "shell/ScriptedDialogs.h"
#include "support/FileBytes.h"
#include "ui/export/ExportCommands.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace vortilo;

namespace {

struct Fixture : vortilo::testing::ScriptedWindow {
    LauncherWindow* launcher = nullptr;
    QTemporaryDir dir;

    Fixture()
    {
        // Set before the export commands are added, so every export and expected table in these
        // tests is built with the decimal comma on.
        window->session().decimalComma = true;
        launcher = new LauncherWindow(*window);
        window->addCommands<ExportCommands>(*launcher);
        QVERIFY(showAt(1280, 770));
        QVERIFY(dir.isValid());
        makeTrajectory();
        // The setup's own dialog traffic is dropped here, so calls[0] in a test is the first
        // dialog the exercised command opens.
        dialogs->calls.clear();
    }
    Session& session() { return window->session(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void trigger(MenuId id) { window->action(id).trigger(); }
    // The file answer must be queued before the trigger, because the command reads it from the
    // scripted dialog while it runs; filterIndex 0 leaves the format to the menu item.
    void exportTo(MenuId id, const QString& name, int filterIndex = 0)
    {
        dialogs->queueFile(path(name), filterIndex);
        trigger(id);
    }
    // Five points of a run from O = (3 m, 15 m), dt = 0.04 s.
    void makeTrajectory()
    {
        // Only indices 1 to 5 are filled and index 0 is left alone; resize gives room far beyond
        // pointCount. For example, i = 1 gives x = 3.5 m, y = 14.75 m and vy = 5.85 m/s.
        Session& s = session();
        s.frame.originX = 3;
        s.frame.originY = 15;
        s.params.dt = 0.04;
        s.trajectory.resize(8000);
        for (int i = 1; i <= 5; ++i) {
            const auto k = std::size_t(i);
            s.trajectory.x[k] = 3 + 0.5 * i;
            s.trajectory.y[k] = 15 - 0.25 * i;
            s.trajectory.vx[k] = 12.5;
            s.trajectory.vy[k] = 6.25 - 0.4 * i;
            s.trajectory.ay[k] = -9.81;
        }
        s.trajectory.pointCount = 5;
    }
    QByteArray expected(ExportFormat format)
    {
        // Rebuilt from the live session on every call, so it matches a written file only while the
        // trajectory and settings are unchanged since that export.
        return exportFileBytes(format, mainWindowFileTable(session(), format), true);
    }
    static QByteArray bytes(const QString& file) { return testing::readFileBytes(file); }
    static void write(const QString& file, const QByteArray& content)
    {
        QVERIFY(testing::writeFileBytes(file, content));
    }
};

}  // namespace

class TestExportCommands : public QObject {
    Q_OBJECT
private slots:
    void fileItems_data();
    void fileItems();
    void filterChosenDecidesTheFormat();
    void cancelWritesNothing();
    void replaceQuestion();
    void failedWriteKeepsTheEarlierFile();
    void clipboardItem();
    void tableurStartsProgramsAlone();
};

void TestExportCommands::fileItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("extension");
    // kind is the filter index that goes with each item, 1 to 4 in the order of the filter string
    // checked below.
    QTest::newRow("Excel") << "mnuexcel" << 1 << "xls";
    QTest::newRow("Regressi pour Dos/Généris") << "mnuregressidos" << 2 << "rrr";
    QTest::newRow("Regressi pour Windows") << "mnuregressiwin" << 3 << "rw3";
    QTest::newRow("Synchronie") << "mnusynchronie" << 4 << "txt";
}

// The typical use: the scene named chute.dat, an export proposed as
// chute.<ext>, written, and the launcher shown on it.
void TestExportCommands::fileItems()
{
    QFETCH(QString, item);
    QFETCH(int, kind);
    QFETCH(QString, extension);
    Fixture f;
    Session& s = f.session();
    s.mainDialog.fileName = f.path(QStringLiteral("chute.dat"));
    s.mainDialog.fileTitle = QStringLiteral("chute.dat");
    // Starts at 1 so that rows of kind 2 to 4 show that the item, not the stored setting, picks
    // the format.
    s.settings.exportKind = 1;

    // A name typed without extension takes the item's.
    f.exportTo(testing::menuIdNamed(item), QStringLiteral("mesure"));
    // The typed name "mesure" has no extension, so the item's own extension is appended to form
    // the written path.
    const QString written = f.path(QStringLiteral("mesure.") + extension);

    QCOMPARE(f.dialogs->calls.size(), std::size_t(1));
    const auto& dialog = f.dialogs->calls[0];
    QCOMPARE(dialog.kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(dialog.text, QStringLiteral("Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour "
                                         "Windows (*.rw3)|*.rw3|Synchronie (*.txt)|*.txt"));
    // The name proposed comes from the scene title with its .dat swapped for the item's extension.
    QCOMPARE(dialog.defaultText, QStringLiteral("chute.") + extension);
    QCOMPARE(s.exports.dialog.filterIndex, kind);

    QCOMPARE(Fixture::bytes(written), f.expected(ExportFormat(kind)));
    QCOMPARE(f.window->commandCode(), 14);
    QCOMPARE(s.settings.exportKind, kind);
    QCOMPARE(s.exports.lastExportFile, written);
    QVERIFY(!s.exports.launchWithoutFile);
    QVERIFY(f.launcher->isVisible());
    QVERIFY(f.launcher->measurementFileItem()->isEnabled());
    // The scene keeps its own name.
    QCOMPARE(s.mainDialog.fileTitle, QStringLiteral("chute.dat"));

    // Again: the same rows, the count untouched; the name proposed is the
    // export's own.
    f.dialogs->queueMessage(MessageAnswer::Yes);
    f.exportTo(testing::menuIdNamed(item), QStringLiteral("mesure.") + extension);
    // calls[1] is the second save dialog, since the replace question is only asked after the file
    // is chosen.
    QCOMPARE(f.dialogs->calls[1].defaultText, QStringLiteral("mesure.") + extension);
    QCOMPARE(Fixture::bytes(written), f.expected(ExportFormat(kind)));
    QCOMPARE(s.trajectory.pointCount, 5);
}

void TestExportCommands::filterChosenDecidesTheFormat()
{
    Fixture f;
    // Filter index 4 (Synchronie) chosen in the dialog wins over the Excel item, and the typed
    // .txt name is kept as is.
    f.exportTo(MenuId::mnuexcel, QStringLiteral("a.txt"), 4);
    QCOMPARE(f.session().settings.exportKind, 4);
    QCOMPARE(Fixture::bytes(f.path(QStringLiteral("a.txt"))), f.expected(ExportFormat::Synchronie));
}

void TestExportCommands::cancelWritesNothing()
{
    Fixture f;
    f.session().exports.lastExportFile = QStringLiteral("/tmp/avant.rw3");
    // A cancelled file dialog must leave no message, no file in the directory and the earlier
    // lastExportFile.
    f.dialogs->queueFileCancel();
    f.trigger(MenuId::mnuregressiwin);
    QVERIFY(f.dialogs->messages().empty());
    QVERIFY(QDir(f.dir.path()).isEmpty());
    QCOMPARE(f.session().exports.lastExportFile, QStringLiteral("/tmp/avant.rw3"));
}

void TestExportCommands::replaceQuestion()
{
    Fixture f;
    const QString file = f.path(QStringLiteral("m1.rw3"));
    Fixture::write(file, "ancien");
    f.dialogs->queueMessage(MessageAnswer::No);
    f.exportTo(MenuId::mnuregressiwin, QStringLiteral("m1.rw3"));
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // The expected text ends with a space after the question mark, and the comparison is exact.
    QCOMPARE(messages[0].text, QStringLiteral("m1.rw3 existe déjà. Voulez-vous le remplacer ? "));
    QCOMPARE(messages[0].title, QStringLiteral("Enregistrement"));
    QCOMPARE(messages[0].icon, MessageIcon::Question);
    QCOMPARE(messages[0].buttons, MessageButtons::YesNo);
    // Answering No keeps the old bytes on disk.
    QCOMPARE(Fixture::bytes(file), QByteArray("ancien"));

    f.dialogs->queueMessage(MessageAnswer::Yes);
    f.exportTo(MenuId::mnuregressiwin, QStringLiteral("m1.rw3"));
    QCOMPARE(Fixture::bytes(file), f.expected(ExportFormat::RegressiWindows));
}

// A write that fails half-way says so, and the earlier file stays whole (the
// file-size limit applies to root too).
void TestExportCommands::failedWriteKeepsTheEarlierFile()
{
    Fixture f;
    const QString file = f.path(QStringLiteral("m1.xls"));
    Fixture::write(file, "ancien");
    f.dialogs->queueMessage(MessageAnswer::Yes);     // replace it
    f.dialogs->queueMessage(MessageAnswer::Cancel);  // then give up after the error

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that going past the size limit makes the write fail with an error
    // instead of ending the test process; the old limit and handler are put back right after the
    // one export.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 40-byte limit lets the write start and fail part-way through.
    small.rlim_cur = 40;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    f.exportTo(MenuId::mnuexcel, QStringLiteral("m1.xls"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(messages[1].text, QStringLiteral("Disque saturé"));
    QCOMPARE(Fixture::bytes(file), QByteArray("ancien"));
    // Only the earlier file remains in the directory, so the failed write leaves no extra file
    // behind.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"m1.xls"});
    QVERIFY(f.session().exports.lastExportFile.isEmpty());
}

void TestExportCommands::clipboardItem()
{
    Fixture f;
    // Set beforehand, so the check at the end shows the clipboard item leaves this flag as it was.
    f.session().exports.launchWithoutFile = true;
    f.trigger(MenuId::mnupressepapier);
    const QString text = QGuiApplication::clipboard()->text();
    // The clipboard must hold exactly the text built from the clipboard table of the same session.
    QCOMPARE(text, clipboardText(mainWindowClipboardTable(f.session()), true));
    QVERIFY(text.startsWith(QLatin1String("t(s)\tx(m)\ty(m)\tvx(m/s)")));
    QCOMPARE(text.count(QLatin1Char('\n')), 5);
    QCOMPARE(f.window->commandCode(), 14);
    // Nothing else: no message, no launcher, no file for the launcher.
    QVERIFY(f.dialogs->calls.empty());
    QVERIFY(!f.launcher->isVisible());
    QVERIFY(f.session().exports.launchWithoutFile);
}

void TestExportCommands::tableurStartsProgramsAlone()
{
    Fixture f;
    f.exportTo(MenuId::mnuexcel, QStringLiteral("a.xls"));
    f.launcher->close();
    // Tableur after a closed launcher: it reopens it with launchWithoutFile set and the
    // measurement-file item disabled, unlike the file exports, which clear the flag.
    f.trigger(MenuId::mnutableur);
    QCOMPARE(f.window->commandCode(), 14);
    QVERIFY(f.session().exports.launchWithoutFile);
    QVERIFY(!f.launcher->measurementFileItem()->isEnabled());
    QVERIFY(f.launcher->isVisible());
}

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
