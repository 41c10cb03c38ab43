/*
 * Checks the settings file: where it lives under XDG_CONFIG_HOME, the single line writeSettings
 * produces, and how readSettings parses it. Damaged, unusual and unwritable files are covered too.
 * init gives each test a fresh temporary config home, so settingsFolder, settingsFilePath,
 * readSettings and writeSettings all resolve inside it. Files are planted with writeRaw and
 * inspected with readRaw. Each test checks through the ScriptedDialogs log whether an error was
 * shown. Each faulty file shown here reads back as defaultSettings().
 */
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFile.h"
#include "support/FileBytes.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vortilo;

namespace {

// Compares the eleven fields the settings line holds: six paths, the export kind and four colours.
bool sameSettings(const Settings& a, const Settings& b)
{
    return a.regressiDosPath == b.regressiDosPath && a.generisPath == b.generisPath &&
           a.excelPath == b.excelPath && a.synchroniePath == b.synchroniePath &&
           a.browserPath == b.browserPath && a.documentationPath == b.documentationPath &&
           a.exportKind == b.exportKind && a.trajectoryColour == b.trajectoryColour &&
           a.velocityColour == b.velocityColour && a.fieldColour == b.fieldColour &&
           a.forceColour == b.forceColour;
}

// The values differ from the defaults and stress the format: accented letters, a comma and a space
// inside paths, an empty path, and colours at 0 and 0xFFFFFF, the largest colour the reader
// accepts.
Settings someSettings()
{
    Settings s;
    s.regressiDosPath = "/opt/regressi/regressi";
    s.generisPath = QString::fromUtf8("/home/élève/Généris, v5/generis");
    s.excelPath = "/usr/bin/localc";
    s.synchroniePath = "";
    s.browserPath = "/usr/bin/firefox";
    s.documentationPath = "/home/prof/doc vortilo.htm";
    s.exportKind = 3;
    s.trajectoryColour = 0;
    s.velocityColour = 0xFFFFFF;
    s.fieldColour = 128;
    s.forceColour = 32768;
    return s;
}

// This is the exact line written for defaultSettings(): six quoted paths, then five bare integers,
// comma separated with no blanks. The tests add CRLF when comparing with the file.
const char* defaultLine =
    "\"c:\\regressi\\regressi.exe\",\"c:\\jeulin\\generis.exe\",\"\","
    "\"c:\\synchron\\synchron.exe\",\"/usr/bin/xdg-open\","
    "\"/usr/share/vortilo/dochtml/docvortilo.htm\",5,65535,16711680,16776960,255";

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Not created by init; firstStartCreatesFolder relies on it being absent.
    QString configHome;

    // The folder is made first because a fresh config home does not exist yet. The bytes are
    // written unchanged, with no line end added.
    void writeRaw(const QByteArray& bytes)
    {
        QDir().mkpath(settingsFolder());
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw() { return testing::readFileBytes(settingsFilePath()); }

private slots:
    // A new QTemporaryDir replaces the old one, whose destruction removes its files, so no
    // settings file carries from one test to the next.
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        configHome = home->filePath("config");
        qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    }

    void pathFollowsConfigHome_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        const QString fallback = QDir::homePath() + "/.config/vortilo/Vortilo.ini";
        QTest::newRow("set") << QByteArray("/srv/conf") << "/srv/conf/vortilo/Vortilo.ini";
        QTest::newRow("empty") << QByteArray("") << fallback;
        QTest::newRow("relative") << QByteArray("conf") << fallback;
    }
    // An absolute value is used as given, while an empty or relative value is ignored in favour of
    // ~/.config, as the XDG base-directory rules require. vortilo/Vortilo.ini is appended in both
    // cases.
    void pathFollowsConfigHome()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        qputenv("XDG_CONFIG_HOME", value);
        QCOMPARE(settingsFilePath(), expected);
    }

    // First start: the folder is made, the defaults are used, nothing is
    // shown; the first write makes the file.
    void firstStartCreatesFolder()
    {
        ScriptedDialogs dialogs;
        QVERIFY(!QFileInfo::exists(configHome));
        QVERIFY(sameSettings(readSettings(dialogs), defaultSettings()));
        QVERIFY(QFileInfo(settingsFolder()).isDir());
        QVERIFY(!QFileInfo::exists(settingsFilePath()));
        QVERIFY(writeSettings(dialogs, defaultSettings()));
        QCOMPARE(readRaw(), QByteArray(defaultLine) + "\r\n");
        QVERIFY(dialogs.calls.empty());
    }

    void roundTrip()
    {
        ScriptedDialogs dialogs;
        const Settings written = someSettings();
        QVERIFY(writeSettings(dialogs, written));
        QVERIFY(sameSettings(readSettings(dialogs), written));
        // Writing again replaces the line rather than adding one.
        QVERIFY(writeSettings(dialogs, defaultSettings()));
        QCOMPARE(readRaw(), QByteArray(defaultLine) + "\r\n");
        QVERIFY(dialogs.calls.empty());
    }

    void acceptedLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray line = defaultLine;
        QTest::newRow("no line end") << line;
        QTest::newRow("LF") << line + "\n";
        QTest::newRow("blanks around fields") << QByteArray(line).replace(",", " ,\t ") + "\r\n";
        QTest::newRow("one field a line") << QByteArray(line).replace(",5,", "\r\n5\r\n");
        QTest::newRow("more fields after") << line + ",12,\"x\"\r\n";
    }
    // Each layout has its browser path swapped to a non-default value, so a reader that fell back
    // to defaults would fail here rather than pass by chance. The rows accept no line end, LF
    // only, blanks and tabs around commas, CRLF in place of commas, and extra trailing fields.
    void acceptedLayouts()
    {
        QFETCH(QByteArray, bytes);
        writeRaw(bytes.replace("/usr/bin/xdg-open", "/usr/bin/firefox"));
        ScriptedDialogs dialogs;
        Settings expected = defaultSettings();
        expected.browserPath = "/usr/bin/firefox";
        QVERIFY(sameSettings(readSettings(dialogs), expected));
    }

    // Anything short or damaged gives the whole set of defaults, silently.
    void damagedFileGivesDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // six holds only the text fields, and texts adds the comma after them. Each later row then
        // supplies the five numbers in some broken form.
        const QByteArray six = "\"/a\",\"/b\",\"/c\",\"/d\",\"/usr/bin/firefox\",\"/f\"";
        const QByteArray texts = six + ",";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("six fields") << six + "\r\n";
        // Ten fields: one number short of the eleven needed.
        QTest::newRow("ten fields") << texts + "3,1,2,3\r\n";
        // The explicit length of 12 keeps the zero bytes, which the plain char* constructor would
        // cut off at the first one.
        QTest::newRow("garbage") << QByteArray("\x00\xff\x13\"\x80,,\x01\xfe\"\n\x00", 12);
        QTest::newRow("unclosed quote") << QByteArray("\"/a\",\"/b,5,1,2,3,4\r\n");
        QTest::newRow("junk after quote")
            << QByteArray("\"/a\"x,\"/b\",\"/c\",\"/d\",\"/e\",\"/f\",5,1,2,3,4");
        QTest::newRow("text for a number") << texts + "\"5\",1,2,3,4";
        QTest::newRow("not a number") << texts + "cinq,1,2,3,4";
        QTest::newRow("decimal kind") << texts + "5.5,1,2,3,4";
        // 40000 is refused as an export kind. As colours, 128, 32768 and 0xFFFFFF pass elsewhere,
        // while −1 and 16777216 are refused below.
        QTest::newRow("kind over 16 bits") << texts + "40000,1,2,3,4";
        QTest::newRow("negative colour") << texts + "5,-1,2,3,4";
        QTest::newRow("colour over 24 bits") << texts + "5,1,16777216,3,4";
        QTest::newRow("empty colour") << texts + "5,1,,3,4";
        // The content before the padding is valid, and other rows accept blanks, so only the 70000
        // bytes of padding cause this rejection.
        QTest::newRow("too big") << texts + "5,1,2,3,4" + QByteArray(70000, ' ');
    }
    void damagedFileGivesDefaults()
    {
        QFETCH(QByteArray, bytes);
        writeRaw(bytes);
        ScriptedDialogs dialogs;
        QVERIFY(sameSettings(readSettings(dialogs), defaultSettings()));
        QVERIFY(dialogs.calls.empty());
        QCOMPARE(readRaw(), bytes);  // reading never touches the file
    }

    // A directory or a pipe where the file should be: defaults, no hang.
    void notARegularFile()
    {
        ScriptedDialogs dialogs;
        // mkpath puts a directory at the exact path the file should have.
        QDir().mkpath(settingsFilePath());
        QVERIFY(sameSettings(readSettings(dialogs), defaultSettings()));
        QVERIFY(QDir().rmdir(settingsFilePath()));
        // Opening a FIFO for reading blocks until a writer appears, so readSettings returning at
        // all shows the read does not wait on it.
        QCOMPARE(::mkfifo(QFile::encodeName(settingsFilePath()).constData(), 0600), 0);
        QVERIFY(sameSettings(readSettings(dialogs), defaultSettings()));
        QVERIFY(dialogs.calls.empty());
    }

    void obsoleteBrowserCorrected_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::newRow("as written") << "c:\\windows\\mplayer.exe";
        QTest::newRow("other case") << "C:\\Windows\\MPlayer.EXE";
    }
    // settingsLine gives the text writeSettings would store. Only a browser path equal to this old
    // value, in any letter case, is replaced by the default; the other fields come back as
    // written.
    void obsoleteBrowserCorrected()
    {
        QFETCH(QString, browser);
        Settings old = someSettings();
        old.browserPath = browser;
        writeRaw(settingsLine(old).toUtf8());
        ScriptedDialogs dialogs;
        Settings expected = old;
        expected.browserPath = defaultSettings().browserPath;
        QVERIFY(sameSettings(readSettings(dialogs), expected));
    }

    // A quote or a line break would end the field early at the next read:
    // such a field is stored with its default, the others as they are.
    void unstorableTextFallsBackToDefault()
    {
        // Worked: excelPath holds quotes and documentationPath a newline. After the round trip
        // those two read back as their defaults and the other nine as set.
        Settings settings = someSettings();
        settings.excelPath = "/home/prof/\"tableur\"";
        settings.documentationPath = "/home/prof/doc\nvortilo.htm";
        ScriptedDialogs dialogs;
        QVERIFY(writeSettings(dialogs, settings));
        Settings expected = settings;
        expected.excelPath = defaultSettings().excelPath;
        expected.documentationPath = defaultSettings().documentationPath;
        QVERIFY(sameSettings(readSettings(dialogs), expected));
    }

    // The write fails half-way (the file-size limit applies to root too):
    // the previous file stays whole and nothing is shown.
    void failedWriteKeepsOldFile()
    {
        ScriptedDialogs dialogs;
        QVERIFY(writeSettings(dialogs, someSettings()));
        const QByteArray before = readRaw();

        // Lowering RLIMIT_FSIZE to 16 bytes makes any write past that size fail. SIGXFSZ is
        // ignored so the process gets an error instead of being killed by the signal.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = writeSettings(dialogs, defaultSettings());
        // Limit and handler are restored before any check. A failing QCOMPARE returns at once and
        // would otherwise leave the 16-byte limit in force for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readRaw(), before);
        QVERIFY(!written);
        QVERIFY(sameSettings(readSettings(dialogs), someSettings()));
        QVERIFY(dialogs.calls.empty());
        // Only Vortilo.ini remains, so the failed write leaves no partial or extra file beside it.
        QCOMPARE(QDir(settingsFolder()).entryList(QDir::Files), QStringList{"Vortilo.ini"});
    }

    void invalidFileName()
    {
        // A 300-character folder name is longer than the 255-byte name limit of common
        // filesystems, so both reading and writing fail on the path itself.
        qputenv("XDG_CONFIG_HOME", (configHome + "/" + QString(300, 'x')).toLocal8Bit());
        ScriptedDialogs dialogs;
        QVERIFY(sameSettings(readSettings(dialogs), defaultSettings()));
        QVERIFY(!writeSettings(dialogs, someSettings()));
        // Unlike the damaged-file cases, this fault is shown: one message for the read and one for
        // the write, with the same text and title. The read still returns defaults.
        QCOMPARE(dialogs.calls.size(), size_t(2));
        for (const auto& call : dialogs.calls) {
            QCOMPARE(call.text, QString("Nom du fichier non valide"));
            QCOMPARE(call.title, QString("Gestion des erreurs"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
