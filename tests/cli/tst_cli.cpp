/*
 * Runs the vortilo-cli binary on scene files written into a temporary folder and checks its exit
 * status, its messages and the files it writes. Trajectories it writes are read back through the
 * scene reader and compared with closed-form motion. Exports are compared byte for byte with what
 * the export writers give for the same trajectory. The tests expect status 0 for success, 2 for a
 * refused command line and 1 for a file error.
 */
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
#include "scene/SceneFile.h"
#include "scene/SceneOpen.h"
#include "shell/AppError.h"
#include "shell/NumberFormat.h"
#include "support/CliProcess.h"
#include "support/Near.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// A projectile under g: O at (4 m, 15 m) from the canvas corner, v0 = (8, 10)
// m/s, dt = 0.01 s, law 8, drawing area 1000..11700 x 900..7200 canvas units
// at 1 cm for 1 m. It leaves the area through the bottom (18.46 m) after
// 2.3403 s, so 234 points count.
const QByteArray kProjectile =
    "1000,11700,7200,900,65535\r\n"
    ".00256410256410256,.0128205128205128,25.6410256410256,.00256410256410256\r\n"
    "0,0,0,0\r\n"
    "4,15,65535,0,0,8,10,16711680\r\n"
    "0,0,0,0,0,-9.81,0,16776960\r\n"
    "0,0,0,0,0\r\n"
    ".00256410256410256,.0128205128205128,.00256410256410256,25.6410256410256\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    ",,,,0\r\n"
    ",,,0\r\n"
    "0,0,0\r\n"
    ",,,,0\r\n"
    "1,.01,1.6E-19,9.81,8000,8\r\n"
    "0,20,0,0\r\n"
    "0,0,0,0,0,0\r\n"
    "\"\",\"\",\"\"\r\n";

// This is the projectile scene with only the last two values of the row holding .01 changed, so
// all other rows are shared.
QByteArray pendulumScene()
{
    QByteArray b = kProjectile;
    return b.replace("1,.01,1.6E-19,9.81,8000,8", "1,.01,1.6E-19,9.81,500,7");
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runsAProjectileScene();
    void runsAPendulumSceneWithItsWire();
    void opensATrajectoryLongerThanTheStartUpMaximum();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void reportsFileErrors_data();
    void reportsFileErrors();
    void exportsAsTheWindowWrites_data();
    void exportsAsTheWindowWrites();
    void exportsAStillSceneWithoutRunning();
    void neverWritesOverTheScene_data();
    void neverWritesOverTheScene();
    void argumentErrorsTakeOneLine_data();
    void argumentErrorsTakeOneLine();
    void tellsItsVersion();
    void runsASceneWithALatin1Name();

private:
    // Writes the bytes under that name in the temporary folder and returns the full path. If the
    // open fails, nothing is written, but the path is still returned.
    QString put(const QString& name, const QByteArray& bytes);
    // One folder serves the whole class, so files written by one test remain for the next.
    // QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir dir_;
};

QString TestCli::put(const QString& name, const QByteArray& bytes)
{
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return f.fileName();
}

void TestCli::initTestCase()
{
    // Every test starts the built binary, so the run stops at once if the binary is absent.
    QVERIFY2(QFileInfo::exists(QStringLiteral(VORTILO_BIN_DIR "/vortilo-cli")),
             "build the vortilo-cli target first");
    put(QStringLiteral("projectile.dat"), kProjectile);
    put(QStringLiteral("pendule.dat"), pendulumScene());
    // Half of the projectile bytes, which gives a scene cut off partway through its rows.
    put(QStringLiteral("coupe.dat"), kProjectile.left(kProjectile.size() / 2));
    put(QStringLiteral("notes.txt"), "rien");
    // A named pipe and a link to /dev/zero are inputs that never end; reportsFileErrors uses them.
    QCOMPARE(mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("tube.dat"))).constData(), 0600),
             0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir_.filePath(QStringLiteral("zero.dat"))));
}

void TestCli::runsAProjectileScene()
{
    const CliOutcome o = runCli({"run", "projectile.dat", "-o", "tir.tra"}, dir_.path());
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.contains(QStringLiteral("234 points")), qPrintable(o.out));

    auto s = std::make_unique<Session>();
    emptyTrajectoryForOpen(*s);
    readScene(*s, dir_.filePath(QStringLiteral("tir.tra")));
    // Point arrays are indexed from 1, so x[234] is the last point counted.
    QCOMPARE(s->trajectory.pointCount, 234);
    QCOMPARE(s->forces.law, ForceLaw::UniformGravity);
    QCOMPARE(s->initialVelocity.vx, 8.0);
    // Constant acceleration: Runge-Kutta is exact.
    const double t = 234 * 0.01;
    // At t = 2.34 s, x = 4 + 18.72 = 22.72 m and y = 15 - 23.4 + 26.86 = 18.46 m. Since y grows
    // downward, that is just past the bottom edge given in the scene comment.
    VERIFY_NEAR(s->trajectory.x[234], 4 + 8 * t, 1e-9);
    VERIFY_NEAR(s->trajectory.y[234], 15 - 10 * t + 4.905 * t * t, 1e-9);
    VERIFY_NEAR(s->trajectory.vy[234], 10 - 9.81 * t, 1e-9);
}

void TestCli::runsAPendulumSceneWithItsWire()
{
    const CliOutcome o =
        runCli({"run", "pendule.dat", "-o", "pendule.tra", "--pendulum", "0.5,10"}, dir_.path());
    QCOMPARE(o.status, 0);
    auto s = std::make_unique<Session>();
    emptyTrajectoryForOpen(*s);
    readScene(*s, dir_.filePath(QStringLiteral("pendule.tra")));
    QVERIFY(s->trajectory.pointCount >= 500);
    // The bob stays on its circle of 0.5 m through O's lowest point.
    for (int i = 1; i <= s->trajectory.pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The circle's centre is 0.5 m above O, at (4, 14.5), because y grows downward and O is
        // the lowest point.
        const double dx = s->trajectory.x[k] - 4, dy = s->trajectory.y[k] - (15 - 0.5);
        VERIFY_NEAR(std::hypot(dx, dy), 0.5, 1e-9);
        // The swing stays within 10 degrees of the vertical, so |dx| is at most 0.5 sin 10° ≈
        // 0.087 m. The 1e-6 of slack absorbs the rounded pi.
        QVERIFY(std::abs(dx) <= 0.5 * std::sin(10 * 3.14159 / 180) + 1e-6);
    }
}

// The window sizes its arrays with the N chosen before Ouvrir; the command
// line has none, and must still open any trajectory it wrote itself.
void TestCli::opensATrajectoryLongerThanTheStartUpMaximum()
{
    QByteArray fine = kProjectile;
    // With a step 100 times smaller and a larger point limit, the same flight of about 2.34 s now
    // takes 23402 points instead of 234.
    put(QStringLiteral("fin.dat"),
        fine.replace("1,.01,1.6E-19,9.81,8000,8", "1,.0001,1.6E-19,9.81,100000,8"));
    QCOMPARE(runCli({"run", "fin.dat", "-o", "fin.tra"}, dir_.path()).status, 0);
    // The second run reads the .tra written by the first, so opening it must take every one of its
    // points.
    const CliOutcome o = runCli({"run", "fin.tra", "-o", "fin2.tra"}, dir_.path());
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.contains(QStringLiteral("23402 points")), qPrintable(o.out + o.err));
}

void TestCli::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Each row gives the arguments and a part of the message expected on standard error.
    QTest::newRow("nothing") << QStringList{} << "commande manquante";
    QTest::newRow("unknown command") << QStringList{"lance"} << "commande inconnue";
    QTest::newRow("no output") << QStringList{"run", "projectile.dat"}
                               << "fichier de sortie manquant";
    QTest::newRow("no scene") << QStringList{"run", "-o", "x.tra"} << "fichier de scène manquant";
    QTest::newRow("-o without a name")
        << QStringList{"run", "projectile.dat", "-o"} << "valeur manquante";
    QTest::newRow("output not .tra")
        << QStringList{"run", "projectile.dat", "-o", "x.dat"} << "doit se terminer par « tra »";
    QTest::newRow("unknown option")
        << QStringList{"run", "projectile.dat", "-o", "x.tra", "-v"} << "option inconnue";
    QTest::newRow("unknown file kind")
        << QStringList{"run", "notes.txt", "-o", "x.tra"} << "ne correspond pas à des données";
    QTest::newRow("pendulum without its wire")
        << QStringList{"run", "pendule.dat", "-o", "x.tra"} << "demande l'option --pendulum";
    QTest::newRow("wire on a projectile")
        << QStringList{"run", "projectile.dat", "-o", "x.tra", "--pendulum", "0.5,10"}
        << "ne vaut que pour une scène de pendule";
    // The value is written with a comma inside and a semicolon between the two values, so it is
    // rejected.
    QTest::newRow("unreadable wire")
        << QStringList{"run", "pendule.dat", "-o", "x.tra", "--pendulum", "0,5;10"}
        << "valeurs du pendule illisibles";
    QTest::newRow("export without a format")
        << QStringList{"export", "projectile.dat", "-o", "x.tra"} << "format manquant";
    QTest::newRow("unknown format")
        << QStringList{"export", "projectile.dat", "--format", "csv", "-o", "x.tra"}
        << "format inconnu : csv";
    // --run is accepted only by the export command.
    QTest::newRow("--run belongs to export")
        << QStringList{"run", "projectile.dat", "-o", "x.tra", "--run"}
        << "option inconnue : --run";
    QTest::newRow("wire without --run")
        << QStringList{"export", "pendule.dat", "--format",   "xls",
                       "-o",     "x.tra",       "--pendulum", "0.5,10"}
        << "ne vaut qu'avec --run";
    // The same pendulum scene that runs with a 0.5 m wire is refused with 3 m.
    QTest::newRow("wire too long")
        << QStringList{"run", "pendule.dat", "-o", "x.tra", "--pendulum", "3,10"}
        << "Longueur du fil trop grande";
}

void TestCli::refusesBadArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliOutcome o = runCli(args, dir_.path());
    // Status 2 means a refused command line. The check on x.tra confirms that no output is left
    // behind.
    QCOMPARE(o.status, 2);
    QVERIFY2(o.err.contains(message), qPrintable(o.err));
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("x.tra"))));
}

void TestCli::reportsFileErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing scene")
        << QStringList{"run", "absente.dat", "-o", "x.tra"} << "Fichier introuvable (erreur 53)";
    QTest::newRow("truncated scene") << QStringList{"run", "coupe.dat", "-o", "x.tra"}
                                     << "Entrée au-delà de la fin du fichier (erreur 62)";
    // A pipe or a device never ends: refused at once.
    QTest::newRow("named pipe as scene") << QStringList{"run", "tube.dat", "-o", "x.tra"}
                                         << "Erreur d'E/S du périphérique (erreur 57)";
    QTest::newRow("link to a device as scene") << QStringList{"run", "zero.dat", "-o", "x.tra"}
                                               << "Erreur d'E/S du périphérique (erreur 57)";
    // The folder named absent does not exist in the temporary folder, so the output cannot be
    // created there.
    QTest::newRow("missing output folder")
        << QStringList{"run", "projectile.dat", "-o", "absent/x.tra"}
        << "Chemin d'accès introuvable (erreur 76)";
}

void TestCli::reportsFileErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliOutcome o = runCli(args, dir_.path());
    // Status 1 means the arguments were accepted but a file could not be read or written.
    QCOMPARE(o.status, 1);
    QVERIFY2(o.err.contains(message), qPrintable(o.err));
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("x.tra"))));
}

void TestCli::exportsAsTheWindowWrites_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");  // 0: the clipboard text
    // Kinds 1 to 4 are passed to ExportFormat as its numeric value, while kind 0 takes the
    // clipboard path.
    QTest::newRow("Excel") << "xls" << 1;
    QTest::newRow("Regressi pour Dos") << "rrr" << 2;
    QTest::newRow("Regressi pour Windows") << "rw3" << 3;
    QTest::newRow("Synchronie") << "txt" << 4;
    QTest::newRow("clipboard") << "clip" << 0;
}

// The export of a run trajectory, as the window writes it: from the ".tra",
// and from the ".dat" run first.
void TestCli::exportsAsTheWindowWrites()
{
    QFETCH(QString, format);
    QFETCH(int, kind);
    // tir.tra is written first, so each row exports a freshly run trajectory.
    QCOMPARE(runCli({"run", "projectile.dat", "-o", "tir.tra"}, dir_.path()).status, 0);
    const CliOutcome o =
        runCli({"export", "tir.tra", "--format", format, "-o", "tir.out"}, dir_.path());
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.contains(QStringLiteral("234 points")), qPrintable(o.out));

    auto s = std::make_unique<Session>();
    // The expected bytes use the system's decimal separator, so the comparison holds only if the
    // binary uses the same one.
    s->decimalComma = systemUsesDecimalComma();
    *s = readSceneForOpen(*s, dir_.filePath(QStringLiteral("tir.tra")));
    finishSceneOpen(*s);
    // Clipboard text is compared as UTF-8. File kinds use the main window's table for that format.
    const QByteArray expected =
        kind == 0 ? clipboardText(mainWindowClipboardTable(*s), s->decimalComma).toUtf8()
                  : exportFileBytes(ExportFormat(kind), mainWindowFileTable(*s, ExportFormat(kind)),
                                    s->decimalComma);
    QFile written(dir_.filePath(QStringLiteral("tir.out")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);

    const CliOutcome ran = runCli(
        {"export", "projectile.dat", "--run", "--format", format, "-o", "tir2.out"}, dir_.path());
    QCOMPARE(ran.status, 0);
    // The same rows: the ".tra" keeps 15 digits, so only the last digit of a
    // plain number may differ.
    QFile again(dir_.filePath(QStringLiteral("tir2.out")));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll().count('\n'), expected.count('\n'));
}

void TestCli::exportsAStillSceneWithoutRunning()
{
    const CliOutcome o =
        runCli({"export", "projectile.dat", "--format", "rw3", "-o", "vide.rw3"}, dir_.path());
    QCOMPARE(o.status, 0);
    QFile f(dir_.filePath(QStringLiteral("vide.rw3")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Without --run, the scene's empty trajectory is exported, so the file ends with the VALEUR
    // VAR block and one row of zeros.
    QVERIFY(f.readAll().endsWith("&0 VALEUR VAR\r\n  0  0  0\r\n"));
}

void TestCli::neverWritesOverTheScene_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("run, same name") << QStringList{"run", "garde.tra", "-o", "garde.tra"};
    QTest::newRow("run, ./ name") << QStringList{"run", "garde.tra", "-o", "./garde.tra"};
    QTest::newRow("run, symbolic link") << QStringList{"run", "garde.tra", "-o", "lien.tra"};
    QTest::newRow("run, hard link") << QStringList{"run", "dur.tra", "-o", "garde.tra"};
    QTest::newRow("export, same name")
        << QStringList{"export", "garde.tra", "--format", "xls", "-o", "garde.tra"};
    QTest::newRow("export, through the parent folder")
        << QStringList{"export", "garde.tra", "--format", "clip", "-o", "../X"};
}

// The output is refused as the input itself, however it is spelt, before
// anything is written: the scene stays whole.
void TestCli::neverWritesOverTheScene()
{
    QFETCH(QStringList, args);
    // The temporary folder's name is known only at run time, so ../X is expanded here to reach the
    // scene through the parent folder.
    args.replaceInStrings(QStringLiteral("../X"),
                          "../" + QFileInfo(dir_.path()).fileName() + "/garde.tra");
    // The scene is written again for each row. Links left by an earlier row are removed first so
    // that creating them again succeeds.
    QCOMPARE(runCli({"run", "projectile.dat", "-o", "garde.tra"}, dir_.path()).status, 0);
    const QString scene = dir_.filePath(QStringLiteral("garde.tra"));
    QFile::remove(dir_.filePath(QStringLiteral("lien.tra")));
    QFile::remove(dir_.filePath(QStringLiteral("dur.tra")));
    QVERIFY(QFile::link(scene, dir_.filePath(QStringLiteral("lien.tra"))));
    // The hard link shares the scene's inode, so its path looks unrelated even though it is the
    // same file.
    QCOMPARE(::link(QFile::encodeName(scene).constData(),
                    QFile::encodeName(dir_.filePath(QStringLiteral("dur.tra"))).constData()),
             0);
    QFile before(scene);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();

    const CliOutcome o = runCli(args, dir_.path());
    // The command must be refused as a bad command line, and the scene's bytes must match those
    // read just before.
    QCOMPARE(o.status, 2);
    QVERIFY2(o.err.contains(QStringLiteral("est le fichier lu")), qPrintable(o.err));
    QFile after(scene);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == bytes);
}

void TestCli::argumentErrorsTakeOneLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");
    QTest::newRow("file name starting with a dash")
        << QStringList{"probe", "-x.mp4"}
        << QStringLiteral("option inconnue : -x.mp4 (pour un fichier de ce nom, écrivez ./-x.mp4)");
    QTest::newRow("long option misspelt")
        << QStringList{"export", "projectile.dat", "--formt", "xls", "-o", "x.xls"}
        << QStringLiteral("option inconnue : --formt");
    QTest::newRow("no output") << QStringList{"run", "projectile.dat"}
                               << QStringLiteral("fichier de sortie manquant (-o)");
}

// One line saying what is wrong, then where the help is: not the whole usage.
void TestCli::argumentErrorsTakeOneLine()
{
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    const CliOutcome o = runCli(args, dir_.path());
    QCOMPARE(o.status, 2);
    // The whole of standard error is compared, so it must hold the problem line and the hint to
    // --help, and nothing else.
    QCOMPARE(o.err, "vortilo-cli : " + problem + "\nEssayez « vortilo-cli --help ».\n");
    QVERIFY(o.out.isEmpty());
}

void TestCli::tellsItsVersion()
{
    const CliOutcome o = runCli({"--version"});
    QCOMPARE(o.status, 0);
    // The output must be the name followed by two or three dot-separated numbers on a single line.
    QVERIFY2(QRegularExpression("^vortilo-cli \\d+\\.\\d+(\\.\\d+)?\n$").match(o.out).hasMatch(),
             qPrintable(o.out));
}

// An old Latin-1 name, not UTF-8: found and read all the same.
void TestCli::runsASceneWithALatin1Name()
{
    // The name is built from raw bytes and created with open(2), so Qt's file-name conversion
    // plays no part in writing it.
    const QByteArray name = QFile::encodeName(dir_.filePath(QStringLiteral("sc"))) + "\xe8ne.dat";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, kProjectile.constData(), size_t(kProjectile.size())),
             ssize_t(kProjectile.size()));
    ::close(fd);
    const CliOutcome o =
        runCliWithRawName({"run", "@RAW@", "-o", "latin.tra"}, "sc\\350ne.dat", dir_.path());
    QCOMPARE(o.status, 0);
    // A count of 234 points shows the scene was read as fully as projectile.dat.
    QVERIFY2(o.out.contains(QStringLiteral("234 points")), qPrintable(o.out + o.err));
}

// No GUI application is needed, since the tests only start processes and read files.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
