/*
 * Qt Test cases for starting the program with a file named on its command line.
 * parseStartArguments is checked on its own against argument lists. The other cases write a scene,
 * a picture, a measurement file or a video into a temporary folder, build a fully installed
 * scripted window and pass the path to openStartFile. They then check what the session, the
 * windows and the scripted dialogs show. A refused file must raise exactly one message and leave
 * the session, the scene name and the image window as they were.
 */
#include "acquisition/VidFile.h"
#include "media/VideoMaker.h"
#include "scene/SceneFile.h"
#include "ui/app/CommandLine.h"
#include "ui/images/ImageWindow.h"
#include "ui/support/ScriptedWindow.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;
using vortilo::testing::ScriptedWindow;

// `vortilo FICHIER`: the arguments, then each kind of file opened as the
// window's own commands open it, and the files it refuses.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void opensScene();
    void opensPicture();
    void opensMeasurements();
    void opensVideo_data();
    void opensVideo();
    void refusedFile_data();
    void refusedFile();

private:
    // One temporary folder serves the whole test object, so files written by one case stay in
    // place for the cases and data rows that follow.
    QTemporaryDir dir_;
};

namespace {

struct Window : ScriptedWindow {
    CommandGroups& all;
    // installAll sets up every command group before the window is shown at 1280 × 770. open goes
    // through the same openStartFile path as a real start.
    Window() : all(installAll()) { showAt(1280, 770); }
    Session& session() { return window->session(); }
    ImageWindow* images() const { return window->findChild<ImageWindow*>(); }
    void open(const QString& path) { openStartFile(*window, all, path); }
};

// A launch from O at (6, 9) m/s under g.
void writeProjectile(const QString& path)
{
    Session s;
    s.initialVelocity.vx = 6;
    s.initialVelocity.vy = 9;
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = -9.81;
    writeScene(s, path, savesTrajectory(path));
}

}  // namespace

void TestCommandLine::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    // In Error rows the third column holds the expected error text; in all other rows it holds the
    // expected file name, empty when none is given. arguments compares it against parsed.error or
    // parsed.file accordingly.
    const int start = int(StartAction::Start), error = int(StartAction::Error);
    QTest::newRow("nothing") << QStringList{"vortilo"} << start << QString();
    QTest::newRow("a file") << QStringList{"vortilo", "tir.tra"} << start << "tir.tra";
    // "--" ends the options, so a name beginning with '-' is still taken as the file.
    QTest::newRow("a name like an option")
        << QStringList{"vortilo", "--", "-chute.vid"} << start << "-chute.vid";
    QTest::newRow("--help") << QStringList{"vortilo", "--help"} << int(StartAction::Help)
                            << QString();
    // Answered before Qt takes its own options off the line.
    QTest::newRow("-h beside a Qt option") << QStringList{"vortilo", "-platform", "offscreen", "-h"}
                                           << int(StartAction::Help) << QString();
    QTest::newRow("--version") << QStringList{"vortilo", "--version"} << int(StartAction::Version)
                               << QString();
    QTest::newRow("unknown option")
        << QStringList{"vortilo", "--plein-ecran"} << error << "option inconnue : --plein-ecran";
    QTest::newRow("two files") << QStringList{"vortilo", "a.tra", "b.tra"} << error
                               << "un seul fichier à la fois";
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    const StartArguments parsed = parseStartArguments(arguments);
    QCOMPARE(int(parsed.action), action);
    QCOMPARE(action == int(StartAction::Error) ? parsed.error : parsed.file, file);
}

// A relative name is taken from the folder the program was started in, and
// the scene opens as "&Ouvrir" opens it, dialog left out.
void TestCommandLine::opensScene()
{
    writeProjectile(dir_.filePath(QStringLiteral("tir.tra")));
    Window w;
    const QString before = QDir::currentPath();
    // The relative name resolves against the current directory. The directory is switched to the
    // temporary folder and then restored, so later cases are not affected.
    QDir::setCurrent(dir_.path());
    w.open(QStringLiteral("tir.tra"));
    QDir::setCurrent(before);

    const QString path = dir_.filePath(QStringLiteral("tir.tra"));
    // The scene name shows the full path, not the relative name that was passed.
    QCOMPARE(w.window->sceneNameText(), path);
    QCOMPARE(int(w.session().forces.law), int(ForceLaw::UniformGravity));
    QCOMPARE(w.session().initialVelocity.vy, 9.0);
    QVERIFY(w.window->action(MenuId::mnufenetres).isEnabled());  // a ".tra" file
    // The next "&Ouvrir" and "&Enregistrer" start from it.
    QCOMPARE(w.session().mainDialog.fileName, path);
    // No file dialog or other scripted dialog was called.
    QVERIFY(w.dialogs->calls.empty());
}

void TestCommandLine::opensPicture()
{
    const QString path = dir_.filePath(QStringLiteral("chute01.png"));
    // A plain 160 × 120 white picture is enough to be opened as an image.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(path));
    Window w;
    w.open(path);
    QVERIFY(w.images() && w.images()->isVisible());
    QCOMPARE(w.session().acquisition.acquisitionFile, path);
    // Opening the picture records it as the acquisition file and marks the trajectory as measured,
    // without any message.
    QVERIFY(w.session().trajectory.measured);
    QVERIFY(w.dialogs->messages().empty());
}

// A ".vid" file goes to the video trajectory window, shown with its points.
void TestCommandLine::opensMeasurements()
{
    VidContents vid;
    vid.dt = 0.1;
    vid.pointCount = 2;
    // Three image records are written, the last one empty. measuredPoints.at(1).x1 reads back
    // 0.03, the first value of the second record.
    vid.images = {{0.01, 0.02, 0, 0}, {0.03, 0.04, 0, 0}, {}};
    const QString path = dir_.filePath(QStringLiteral("chute.vid"));
    writeVidFile(vid, path);
    Window w;
    // The spy requires acquisitionFileRead to fire exactly once for one open.
    QSignalSpy read(&w.all.videoTrajectory, &VideoTrajectoryWindow::acquisitionFileRead);
    w.open(path);
    QCOMPARE(read.count(), 1);
    QVERIFY(w.all.videoTrajectory.isVisible());
    QCOMPARE(w.session().trajectory.pointCount, 2);
    QCOMPARE(w.session().measuredPoints.at(1).x1, 0.03);
    QCOMPARE(w.session().params.dt, 0.1);
    QVERIFY(w.dialogs->calls.empty());
}

// The old AVI name through "&Ouvrir", a phone's film through "&Vidéo":
// both end in the video window.
void TestCommandLine::opensVideo_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("avi") << "film.avi";
    QTest::newRow("mp4") << "film.mp4";
}

void TestCommandLine::opensVideo()
{
    QFETCH(QString, name);
    // Without the ffmpeg command there is no test video, so the case is skipped rather than
    // failed.
    if (!vortilo::test::haveFfmpeg()) QSKIP("the ffmpeg command makes the test video");
    const QString path = dir_.filePath(name);
    // The same mpeg4 bar clip is written under either name, and both names must end in the video
    // window.
    QVERIFY(vortilo::test::ffmpeg(vortilo::test::barSource(6, 10) + QStringList{"-c:v", "mpeg4"},
                                  path));
    Window w;
    w.open(path);
    QVERIFY(w.dialogs->messages().empty());
    QVERIFY(w.all.video.videoWindow().isVisible());
    QCOMPARE(w.session().acquisition.acquisitionFile, path);
    QVERIFY(w.session().trajectory.measured);
}

// Nothing changes before the file is known to be readable: no picture or
// video step has emptied the scene.
void TestCommandLine::refusedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("answer");
    // Each row gives the file name, the message it must raise and the answer queued for that
    // message.
    QTest::newRow("missing") << "absent.png"
                             << "Fichier introuvable" << int(MessageAnswer::Cancel);
    QTest::newRow("folder") << "dossier.tra"
                            << "Erreur d'E/S du périphérique" << int(MessageAnswer::Abort);
    QTest::newRow("unknown kind") << "notes.txt" << unknownFormatMessage << int(MessageAnswer::Ok);
}

void TestCommandLine::refusedFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, answer);
    // The folder named like a scene file gives the I/O error row. On later rows mkdir finds the
    // folder already there, and its result is not checked.
    QDir(dir_.path()).mkdir(QStringLiteral("dossier.tra"));
    QFile notes(dir_.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("x\n");
    notes.close();

    Window w;
    Session& s = w.session();
    s.initialVelocity.vx = 3;
    // vx = 3 and the current scene name are the state a refused open must leave unchanged.
    const QString sceneName = w.window->sceneNameText();
    w.dialogs->queueMessage(MessageAnswer(answer));
    w.open(dir_.filePath(name));
    const auto messages = w.dialogs->messages();
    // Exactly one message is expected, whatever answer is queued.
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages.front().text, message);
    QCOMPARE(s.initialVelocity.vx, 3.0);
    QVERIFY(!s.trajectory.measured);
    QCOMPARE(w.window->sceneNameText(), sceneName);
    // The image window may never have been created, so either its absence or its being hidden
    // passes.
    QVERIFY(!w.images() || !w.images()->isVisible());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
