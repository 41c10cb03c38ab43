/*
 * Drives the video measurement window end to end, using scripted dialogs and synthetic clicks on a
 * generated ball film, and checks what lands in the shared Session. Each test builds a Fixture,
 * which wires a launcher, a trajectory window and the video commands into a scripted main window.
 * The test then calls openVideo before anything else, because the menus and pointing act on the
 * opened film. Most pointing tests also call setScale, since clicks record nothing until a scale
 * exists. Dialog answers are queued before the action that asks for them, and the recorded calls
 * and messages are inspected afterwards.
 */
#include "acquisition/AcquisitionExport.h"
#include "acquisition/PictureFit.h"
#include "acquisition/VideoPointing.h"
#include "export/ExportWriters.h"
#include "media/VideoFileNames.h"
#include "shell/NumberFormat.h"
#include "support/FileBytes.h"
#include "support/Near.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/support/ScriptedWindow.h"
#include "ui/video/BallVideo.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"
#include "ui/video/trajectory/TrajectoryFiles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vortilo;
using testing::BallVideo;
using M = VideoMenuId;

namespace {

// The main window with the video command, its video opened on a ball film;
// the scale is 1 m per 100 picture pixels once setScale() has run.
struct Fixture : testing::ScriptedWindow {
    // Set once in the constructor and then shared by every helper and test; the tests reach the
    // launcher, commands and video window only through these.
    LauncherWindow* launcher = nullptr;
    VideoCommands* commands = nullptr;
    VideoWindow* video = nullptr;
    // Holds the film path and every exported or saved file; the constructor checks that it is
    // valid.
    QTemporaryDir dir;

    // frames is the number of images the ball opener generates, so a test that needs the film to
    // end early, or to exceed the image store, passes its own count.
    explicit Fixture(int frames = 40)
    {
        // The decimal comma is set before anything is shown, which is why every expected number in
        // this file uses commas, e.g. dt = 33,333 ms.
        window->session().decimalComma = true;
        launcher = new LauncherWindow(*window);
        auto* trajectory = new VideoTrajectoryWindow(*window);
        // The video commands take the launcher and trajectory window by reference and the ball
        // opener in place of a real decoder; the video window is then reached through them.
        commands = &window->addCommands<VideoCommands>(*launcher, *trajectory,
                                                       testing::ballOpener(frames));
        video = &commands->videoWindow();
        // Shows the window at a fixed size so the picture-to-screen mapping is repeatable; the
        // test fails here if it cannot be shown.
        QVERIFY(showAt(1280, 770));
        QVERIFY(dir.isValid());
    }
    Session& session() { return window->session(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The file answer must be queued before the main window's video command fires, because that
    // command's file dialog takes the queued path.
    void openVideo(const QString& name = QStringLiteral("chute.mp4"))
    {
        dialogs->queueFile(path(name));
        window->action(MenuId::mnuvideo).trigger();
    }
    void trigger(M id) { video->action(id).trigger(); }
    // Echelle then asks for a length; queueing '1' before the drag makes the 1500-unit span from
    // 150 to 1650 measure 1 m, giving metresPerUnit 1/1500.
    void setScale()
    {
        trigger(M::echelle);
        dialogs->queueInput(QStringLiteral("1"));
        video->pressAt({150, 150});
        video->releaseAt({1650, 150});
    }
    void click(QPointF units)
    {
        // Press and release at the same spot count as one click; positions are picture units, not
        // screen pixels.
        video->pressAt(units);
        video->releaseAt(units);
    }
    // Clicks the ball on the image shown, images first..last.
    void pointBall(int first, int last)
    {
        // Each click records the shown image and, in one-point mode, moves the picture on, so
        // first must be the image currently shown.
        for (int n = first; n <= last; ++n) click(BallVideo::ballUnits(n));
    }
    // Labels 0 and 1 show the coordinates and label 2 the time, as the tests below read them.
    QString value(int i) const { return video->valueLabel(i).text(); }
    // Image i's point 1 in picture units (the scale is 1 m per 1500 units).
    QPointF pointedUnits(int i)
    {
        // Inverts the 1/1500 scale: a stored x1 of 0.4 m maps back to 600 units.
        return QPointF(session().measuredPoints.at(i).x1 * 1500,
                       session().measuredPoints.at(i).y1 * 1500);
    }
    // Runs the tracking driver until it stops (at most `ticks` passes of the
    // event loop); the progress messages shown meanwhile.
    QStringList runTracking(int ticks = 1000)
    {
        QStringList shown;
        // Serves as the connection's context, so the lambda that captures the local list is
        // disconnected when this function returns.
        QObject guard;
        QObject::connect(&video->statusBar(), &QStatusBar::messageChanged, &guard,
                         [&shown](const QString& m) {
                             // Clearing the status bar emits an empty message; skipping it keeps
                             // only real progress texts.
                             if (!m.isEmpty()) shown << m;
                         });
        // Stops as soon as tracking ends, so a small tick count lets a test interrupt the run
        // midway, as the Escape test does with 3.
        for (int t = 0; t < ticks && video->tracking(); ++t) QCoreApplication::processEvents();
        return shown;
    }
    // Converts picture units to metres under the 1500-units-per-metre scale set by setScale; 3000
    // units is 2 m.
    double metres(double units) { return units / 1500; }
};

}  // namespace

// Each private slot is one QtTest case; each _data slot feeds the case of the same name one row at
// a time through QFETCH.
class TestVideoWindow : public QObject {
    Q_OBJECT
private slots:
    void menuCaptions();
    void videoCommandOpensTheWindow_data();
    void videoCommandOpensTheWindow();
    void undecodableFileChangesNothing();
    void variableRateUsesTheMeanInterval();
    void sceneOpenShowsTheVideo();
    void scaleThenTenClicks();
    void mouseClickOnThePicture();
    void twoPointsAdvanceAfterPoint2();
    void reviewingCorrectsWithoutAdvancing();
    void clickPastTheEndRecordsNothing();
    void questions_data();
    void questions();
    void stiffnessCancelLeavesConstantForces();
    void handOver_data();
    void handOver();
    void secondPointUsesTheSameOrigin();
    void exportFileAndClipboard();
    void savesNeverReplaceTheOpenVideo_data();
    void savesNeverReplaceTheOpenVideo();
    void storeBoundRefusesTheClick();
    void comments_data();
    void comments();
    void missingEditorIsAskedFor();
    void tableurShowsTheLauncher();
    void trackingFollowsTheBallToTheEnd();
    void escapeStopsTrackingAndTheEdgeStopsIt();
};

void TestVideoWindow::menuCaptions()
{
    Fixture f;
    QStringList shown;
    // Walks menu titles, their items and one level of submenus. Items are indented by two spaces,
    // submenu entries by four, and separators are written as '-'. Deeper menus would not appear in
    // the list.
    for (QAction* title : f.video->menuBar().actions()) {
        shown << title->text();
        if (QMenu* m = title->menu())
            for (QAction* item : m->actions()) {
                shown << QStringLiteral("  ") + (item->isSeparator() ? "-" : item->text());
                if (QMenu* sub = item->menu())
                    for (QAction* leaf : sub->actions())
                        shown << QStringLiteral("    ") + leaf->text();
            }
    }
    const QStringList expected = {"&Ouvrir",
                                  "&Initialiser",
                                  "  &Echelle",
                                  "  &Origine",
                                  "  &Orientation",
                                  "    y vers le &Haut",
                                  "    y vers le &Bas",
                                  "  &Nombre de points",
                                  "    &1 point",
                                  "    &2 points",
                                  "  &Intervalle de temps",
                                  "  &Paramètres",
                                  "    &m",
                                  "    &k",
                                  "  &Options",
                                  "  &Réinitialiser",
                                  "  -",
                                  "  Suivi &automatique",
                                  "&Aligner",
                                  "  Axe &x",
                                  "  Axe &y",
                                  "&Fenêtre",
                                  "  &Trajectoire",
                                  "  &Commentaires",
                                  "  &Loupe\tL",
                                  "E&xporter",
                                  "  &Excel",
                                  "  Regressi pour DOS/&Généris",
                                  "  &Regressi pour Windows",
                                  "  &Synchronie",
                                  "  -",
                                  "  &Autre tableur / presse-papier",
                                  "&Tableur",
                                  "&Retour",
                                  "  &Premier point",
                                  "  &Second point",
                                  "&Fermer",
                                  "&?"};
    // Any added, removed or reordered entry, accelerator or shortcut text breaks this comparison.
    QCOMPARE(shown, expected);

    f.openVideo();
    // Right after opening, alignment is disabled, y upward and one point per image are the checked
    // defaults, and the second-point hand-over is hidden.
    QVERIFY(!f.video->action(M::aligner).isEnabled());
    QVERIFY(f.video->action(M::yhaut).isChecked());
    QVERIFY(f.video->action(M::unpoint).isChecked());
    QVERIFY(!f.video->action(M::secondpoint).isVisible());
    // Switching to two points reveals the second-point entry under Retour, unchecks one point and
    // updates status panel 4.
    f.trigger(M::deuxpoints);
    QVERIFY(f.video->action(M::secondpoint).isVisible());
    QVERIFY(!f.video->action(M::unpoint).isChecked());
    QCOMPARE(f.video->statusPanel(4).text(), QStringLiteral("2 points"));
    QCOMPARE(f.video->previousButton().toolTip(), QStringLiteral("Image précédente"));
    QCOMPARE(f.video->nextButton().toolTip(), QStringLiteral("Image suivante"));
}

void TestVideoWindow::videoCommandOpensTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frameStep");
    QTest::addColumn<QString>("dtPanel");
    // dt from the film's own 30 images/s, not the 25 of the old files.
    QTest::newRow("phone film") << "chute.mp4" << 1 << "dt = 33,333 ms";
    // Reading one frame in three makes dt 3/30 s, shown as 100 ms.
    QTest::newRow("MPEG-1 reads one frame in three") << "chute.mpg" << 3 << "dt = 100 ms";
}

void TestVideoWindow::videoCommandOpensTheWindow()
{
    QFETCH(QString, name);
    QFETCH(int, frameStep);
    QFETCH(QString, dtPanel);
    Fixture f;
    Session& s = f.session();
    // Stale trajectory state before opening, so the test can see that a successful open resets the
    // count to 0 and sizes storage to maxPoints.
    s.trajectory.resize(10);
    s.trajectory.pointCount = 7;
    f.openVideo(name);

    // The first dialog call is the file chooser, and its filter must be exactly videoFileFilter().
    QCOMPARE(f.dialogs->calls.front().kind, ScriptedDialogs::Kind::OpenFile);
    const QString filter = f.dialogs->calls.front().text;
    QCOMPARE(filter, videoFileFilter());
    QVERIFY(filter.startsWith(QStringLiteral("Fichiers vidéo (*.avi;*.mpg;*.m1v;*.mp4;")));
    QVERIFY(f.dialogs->messages().empty());
    QVERIFY(f.video->isVisible());
    QCOMPARE(s.commandCode, 100);
    QCOMPARE(s.settings.exportKind, 4);
    QVERIFY(s.trajectory.measured);
    QCOMPARE(s.trajectory.pointCount, 0);
    QCOMPARE(s.trajectory.capacity(), int(s.params.maxPoints));
    QCOMPARE(s.acquisition.acquisitionFile, f.path(name));
    QCOMPARE(s.acquisition.frameStep, frameStep);
    // dt is frameStep times the 1/30 s frame time: 1/30 s for the phone film, 0.1 s for the MPEG-1
    // one.
    VERIFY_NEAR(s.params.dt, frameStep / 30.0, 1e-12);
    QCOMPARE(f.video->statusPanel(0).text(), f.path(name));
    QCOMPARE(f.video->statusPanel(1).text(), dtPanel);
    QCOMPARE(f.video->statusPanel(3).text(), QStringLiteral("y vers le haut"));
    QCOMPARE(f.video->statusPanel(4).text(), QStringLiteral("1 point"));
    // Before any point, the first value reads zero and its label stays disabled, while the main
    // prompt sends the user to the scale first.
    QCOMPARE(f.value(0), QStringLiteral("0,00E0"));
    QVERIFY(!f.video->valueLabel(0).isEnabled());
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral(
                 "Utiliser le menu 'Initialiser>Echelle' pour définir l'échelle du mouvement"));
    // A first frame is decoded and shown at once.
    QVERIFY(!f.video->picture().picture().isNull());

    // A cancelled dialog ends the command quietly.
    f.dialogs->calls.clear();
    // No file is queued, so the scripted dialog cancels, and no error message may follow.
    f.window->action(MenuId::mnuvideo).trigger();
    QVERIFY(f.dialogs->messages().empty());
}

void TestVideoWindow::undecodableFileChangesNothing()
{
    Fixture f;
    Session& s = f.session();
    // Preset values that a failed open must leave untouched.
    s.trajectory.resize(10);
    s.trajectory.pointCount = 7;
    s.params.dt = 0.01;
    // The opener rejects this name, so the open stops at one message and the window stays hidden.
    f.openVideo(QStringLiteral("abime.bad"));
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, QStringLiteral("Ce fichier n'est pas une vidéo lisible."));
    QVERIFY(!f.video->isVisible());
    QCOMPARE(s.trajectory.pointCount, 7);
    QCOMPARE(s.params.dt, 0.01);
    QVERIFY(s.acquisition.acquisitionFile.isEmpty());

    // The window's own "&Ouvrir" keeps the film already there.
    f.openVideo();
    f.setScale();
    // A scale and three points exist before the second open attempt, so the test can see that they
    // survive it.
    f.pointBall(0, 2);
    f.dialogs->queueFile(f.path(QStringLiteral("autre.bad")));
    f.trigger(M::ouvrir);
    QCOMPARE(s.acquisition.acquisitionFile, f.path(QStringLiteral("chute.mp4")));
    QCOMPARE(s.trajectory.pointCount, 3);
    QVERIFY(s.acquisition.scaleSegment.exists());
}

void TestVideoWindow::variableRateUsesTheMeanInterval()
{
    Fixture f;
    VideoProbe probe;
    // Wraps the ball opener, marks its probe as variable-rate and keeps a copy, so the expected
    // warning can be built from the same probe.
    f.video->setOpener([&probe](const QString& path) {
        OpenedVideo v = testing::ballOpener()(path);
        v.probe.variableRate = true;
        v.probe.meanIntervalSeconds = 0.035;
        v.probe.intervalSpreadPercent = 40;
        probe = v.probe;
        return v;
    });
    f.openVideo();
    // dt takes the probe's mean interval, 0.035 s, rather than the nominal 1/30 s.
    VERIFY_NEAR(f.session().params.dt, 0.035, 1e-12);
    const QString warning = variableRateMessage(probe);
    const auto messages = f.dialogs->messages();
    // A dialog is expected only when variableRateMessage returns text for this probe; an empty
    // text means no dialog at all.
    QCOMPARE(messages.size(), std::size_t(warning.isEmpty() ? 0 : 1));
    if (!warning.isEmpty()) QCOMPARE(messages[0].text, warning);
}

// "&Ouvrir" of the main window hands a video to the same window.
void TestVideoWindow::sceneOpenShowsTheVideo()
{
    testing::ScriptedWindow w;
    w.window->session().decimalComma = true;
    // installAll wires every command group, so here the main window's own load command reaches the
    // video window instead of the Fixture's direct wiring.
    CommandGroups& groups = w.installAll();
    VideoWindow& video = groups.video.videoWindow();
    // Set after installation and before the open, so the film comes from the ball generator.
    video.setOpener(testing::ballOpener());
    QVERIFY(w.showAt(1280, 770));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chute.avi"));
    w.dialogs->queueFile(path);
    w.window->action(MenuId::mnucharge).trigger();
    QVERIFY(video.isVisible());
    QCOMPARE(w.window->session().acquisition.acquisitionFile, path);
    // An .avi goes through the same opener, and dt still follows the film's 30 images/s.
    QCOMPARE(video.statusPanel(1).text(), QStringLiteral("dt = 33,333 ms"));
}

void TestVideoWindow::scaleThenTenClicks()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    // 1 m over 1500 units, exactly the value setScale aims for.
    QCOMPARE(s.frame.metresPerUnit, 1.0 / 1500);
    QCOMPARE(f.video->statusPanel(2).text(), QStringLiteral("Echelle : 1,0 m"));
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour sélectionner une option."));

    // Ten clicks on images 0 to 9 leave the picture on image 10, with the image number box showing
    // 10.
    f.pointBall(0, 9);
    QCOMPARE(s.trajectory.pointCount, 10);
    QCOMPARE(s.measuredPoints.currentImage, 10);
    QCOMPARE(f.video->pointing().position, 10);
    QCOMPARE(f.video->imageNumberBox().text(), QStringLiteral("10"));
    // Every stored point, in metres, must equal the ball position in units divided by 1500.
    for (int n = 0; n < 10; ++n) {
        const PointedImage p = s.measuredPoints.at(n);
        VERIFY_NEAR(p.x1, f.metres(BallVideo::ballUnits(n).x()), 1e-12);
        VERIFY_NEAR(p.y1, f.metres(BallVideo::ballUnits(n).y()), 1e-12);
    }
    // Image 9: 72 px right of image 0 and 40.5 px lower, y shown upwards.
    QCOMPARE(f.value(0), QStringLiteral("7,20E-1"));
    QCOMPARE(f.value(1), QStringLiteral("-4,05E-1"));
    // 3,00E-1 is image 9's time, 9/30 s.
    QCOMPARE(f.value(2), QStringLiteral("3,00E-1"));
    QVERIFY(f.video->valueLabel(2).isEnabled());
    QVERIFY(f.video->action(M::aligner).isEnabled());
    // With points recorded, orientation is locked and alignment becomes available.
    QVERIFY(!f.video->action(M::orientation).isEnabled());
    // The picture moved on to frame 10: the ball is there.
    const QPointF ball = BallVideo::ballPixel(10);
    // Reads the displayed picture itself, so a view that failed to advance to frame 10 would show
    // the wrong pixel there.
    QCOMPARE(f.video->picture().picture().pixelColor(ball.toPoint()), QColor(Qt::white));
}

void TestVideoWindow::mouseClickOnThePicture()
{
    Fixture f;
    f.openVideo();
    f.setScale();
    ZoomView& picture = f.video->picture();
    QWidget* port = picture.viewport();
    // Maps the ball's picture units to a viewport pixel, so the click goes through the real mouse
    // path, including the zoom mapping.
    const QPoint at = picture.viewportPixelOf(BallVideo::ballUnits(0));
    QTest::mouseClick(port, Qt::LeftButton, {}, at);
    const PointedImage p = f.session().measuredPoints.at(0);
    // Within half a screen pixel of the ball, whatever the window's size.
    const double pixelsPerScreenPixel = 1 / picture.zoom().scale();
    VERIFY_NEAR(p.x1, f.metres(BallVideo::ballUnits(0).x()), 0.005 * pixelsPerScreenPixel + 1e-12);
    VERIFY_NEAR(p.y1, f.metres(BallVideo::ballUnits(0).y()), 0.005 * pixelsPerScreenPixel + 1e-12);
    // Beside the picture nothing is recorded.
    if (picture.zoom().shownRect().left() >= 2) {
        // Clicks at x = 0 midway down, inside that margin; the count must stay at the one point
        // already recorded.
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(0, port->height() / 2));
        QCOMPARE(f.session().trajectory.pointCount, 1);
    }
}

void TestVideoWindow::twoPointsAdvanceAfterPoint2()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    // Chosen before pointing, so every image takes two clicks.
    f.trigger(M::deuxpoints);
    f.setScale();
    f.pointBall(0, 0);
    // Point 2 of image 0, at (3000, 1500) units; only after it does the picture move to image 1.
    f.click({3000, 1500});
    f.click(BallVideo::ballUnits(1));
    // After point 1 the picture waits for point 2; t already shows the image's time.
    QCOMPARE(f.video->pointing().position, 1);
    QCOMPARE(f.value(2), QStringLiteral("3,33E-2"));
    f.click({3000, 1800});
    QCOMPARE(f.video->pointing().position, 2);
    QCOMPARE(s.trajectory.pointCount, 2);
    const PointedImage p = s.measuredPoints.at(1);
    VERIFY_NEAR(p.x1, f.metres(BallVideo::ballUnits(1).x()), 1e-12);
    // 1800 units gives y2 = 1.2 m.
    VERIFY_NEAR(p.y2, f.metres(1800), 1e-12);
    // Point 2 is shown from point 1 of image 0.
    QCOMPARE(f.value(0), QStringLiteral("1,60E0"));
}

void TestVideoWindow::reviewingCorrectsWithoutAdvancing()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    f.pointBall(0, 2);
    // Stepping back from image 3 to image 2 puts the pointing in review: image 2 is current, and a
    // click replaces its point without moving on.
    f.video->previousButton().click();
    QCOMPARE(s.measuredPoints.currentImage, 2);
    QCOMPARE(f.video->pointing().position, 2);
    // 2000 units, stored as 2000/1500 m.
    f.click({2000, 2000});
    // Image 2 corrected, the picture stays.
    QCOMPARE(f.video->pointing().position, 2);
    QCOMPARE(s.trajectory.pointCount, 3);
    VERIFY_NEAR(s.measuredPoints.at(2).x1, f.metres(2000), 1e-12);
    // The first image not pointed yet resumes the normal advance.
    f.video->nextButton().click();
    QCOMPARE(s.measuredPoints.currentImage, 3);
    f.pointBall(3, 3);
    QCOMPARE(f.video->pointing().position, 4);
    QCOMPARE(s.trajectory.pointCount, 4);

    // "N°" goes straight to an image.
    f.video->imageNumberBox().setText(QStringLiteral("1"));
    // Return commits the typed number; the time label then shows image 1's 1/30 s.
    QTest::keyClick(&f.video->imageNumberBox(), Qt::Key_Return);
    QCOMPARE(f.video->pointing().position, 1);
    QCOMPARE(s.measuredPoints.currentImage, 1);
    QCOMPARE(f.value(2), QStringLiteral("3,33E-2"));
}

void TestVideoWindow::clickPastTheEndRecordsNothing()
{
    // Only three frames, so after images 0 to 2 the pointing sits at 3, past the last frame.
    Fixture f(3);
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    f.pointBall(0, 2);
    QCOMPARE(f.video->pointing().position, 3);  // past the last frame
    f.click({3000, 3000});
    // Neither the count nor the store grows from the extra click.
    QCOMPARE(s.trajectory.pointCount, 3);
    QCOMPARE(s.measuredPoints.size(), 3);
    QCOMPARE(f.video->pointing().position, 3);
    // Before a scale exists clicks record nothing either.
    Fixture g;
    g.openVideo();
    g.click(BallVideo::ballUnits(0));
    QCOMPARE(g.session().measuredPoints.size(), 0);
    // Nor on a frame before image 0.
    g.setScale();
    // Two steps forward before pointing make frame 2 the first pointed frame, which is image 0 of
    // the measurement.
    g.video->nextButton().click();
    g.video->nextButton().click();
    g.pointBall(2, 2);
    QCOMPARE(g.video->pointing().firstFrame, 2);
    g.video->previousButton().click();
    g.video->previousButton().click();
    // Back on frame 0, before firstFrame, the image number box is disabled and the click is
    // ignored; the single stored point still holds frame 2's ball.
    QVERIFY(!g.video->imageNumberBox().isEnabled());
    g.click({3000, 3000});
    QCOMPARE(g.session().trajectory.pointCount, 1);
    VERIFY_NEAR(g.session().measuredPoints.at(0).x1, g.metres(BallVideo::ballUnits(2).x()), 1e-12);
}

void TestVideoWindow::questions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("messageTitle");  // empty: accepted
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("step");
    // Each row types one answer into one menu item. It then gives the expected message title
    // (empty when accepted) and the resulting interval and frame step. Rows that keep 1/30 and
    // step 1 show the answer was not applied.
    QTest::newRow("interval 0") << "mnuintervalle"
                                << "0"
                                << "Saisie incorrecte" << 1 / 30.0 << 1;
    QTest::newRow("interval 1,5") << "mnuintervalle"
                                  << "1,5"
                                  << "Intervalle de temps" << 1 / 30.0 << 1;
    // With the decimal comma on, a number written with a point is refused under the
    // regional-settings title.
    QTest::newRow("interval with a point") << "mnuintervalle"
                                           << "0.02"
                                           << "Paramètres régionaux" << 1 / 30.0 << 1;
    QTest::newRow("interval 0,02") << "mnuintervalle"
                                   << "0,02"
                                   << "" << 0.02 << 1;
    QTest::newRow("frequency 31") << "mnuoptions"
                                  << "31"
                                  << "Fréquence de lecture" << 1 / 30.0 << 1;
    QTest::newRow("frequency 0") << "mnuoptions"
                                 << "0"
                                 << "Saisie incorrecte" << 1 / 30.0 << 1;
    // 2,7 is accepted and ends with a frame step of 2, so dt becomes 2/30 s.
    QTest::newRow("frequency 2,7") << "mnuoptions"
                                   << "2,7"
                                   << "" << 1 / 30.0 << 2;
    QTest::newRow("frequency with a point") << "mnuoptions"
                                            << "2.7"
                                            << "Fréquence de lecture" << 1 / 30.0 << 1;
}

void TestVideoWindow::questions()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, messageTitle);
    QFETCH(double, interval);
    QFETCH(int, step);
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    // Drops the open dialog's call, so messages() holds only the outcome of this question.
    f.dialogs->calls.clear();
    f.dialogs->queueInput(typed);
    // Finds the action by its table name; a name missing from the table would trigger nothing and
    // fail the comparisons.
    for (const VideoMenuEntry& e : videoMenuTable())
        if (QString::fromUtf8(e.name) == item) f.video->action(e.id).trigger();
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.empty() ? QString() : messages[0].title, messageTitle);
    VERIFY_NEAR(s.acquisition.frameInterval, interval, 1e-12);
    QCOMPARE(s.acquisition.frameStep, step);
    // dt follows both, here and in the main window.
    VERIFY_NEAR(s.params.dt, interval * step, 1e-12);
    // The main window's dt row must show the same dt, formatted with the parameter format and the
    // session's decimal comma.
    QCOMPARE(f.valueRow(ValueRow::Dt),
             formatNumber(s.params.dt, s.formats.parameterFormat, s.decimalComma));
}

void TestVideoWindow::stiffnessCancelLeavesConstantForces()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    // Newton is set by hand so that the cancel's switch to constant forces is visible.
    s.forces.law = ForceLaw::Newton;
    f.trigger(M::raideur);  // cancelled
    QCOMPARE(s.forces.law, ForceLaw::ConstantForces);
    f.dialogs->queueInput(QStringLiteral("25"));
    // With 25 queued, the stiffness item selects the spring law and stores 25 as its constant.
    f.trigger(M::raideur);
    QCOMPARE(s.forces.law, ForceLaw::Spring);
    QCOMPARE(s.forces.lawConstant, 25.0);
    f.dialogs->queueInput(QStringLiteral("0,2"));
    // Mass takes a comma decimal: 0,2 stores 0.2.
    f.trigger(M::masse);
    QCOMPARE(s.params.mass, 0.2);
}

void TestVideoWindow::handOver_data()
{
    QTest::addColumn<bool>("pickOrigin");
    QTest::newRow("point 1 of image 0 is O") << false;
    QTest::newRow("origin picked on the picture") << true;
}

void TestVideoWindow::handOver()
{
    QFETCH(bool, pickOrigin);
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    // A picked origin in picture units, away from the ball, so the two data rows give different
    // positions.
    const QPointF origin(300, 3000);
    if (pickOrigin) {
        f.trigger(M::origine);
        // This click sets the origin and records no measured point.
        f.click(origin);
        QCOMPARE(s.measuredPoints.size(), 0);
    }
    f.pointBall(0, 3);
    // A comparison with an earlier measurement ends with the new one.
    s.comparison.active = true;
    s.comparison.reference.resize(2);
    f.trigger(M::premierpoint);
    QVERIFY(!s.comparison.active);
    QVERIFY(s.comparison.reference.empty());

    // O is the picked origin or, without one, image 0's ball.
    const QPointF o = pickOrigin ? origin : BallVideo::ballUnits(0);
    QCOMPARE(s.trajectory.pointCount, 4);
    QVERIFY(s.trajectory.measured);
    // Positions are already relative to O, so the frame's own origin is reset to 0.
    QCOMPARE(s.frame.originX, 0.0);
    QCOMPARE(s.frame.originY, 0.0);
    // Trajectory index i holds image i-1, offset by O and converted at 1500 units per metre.
    for (int i = 1; i <= 4; ++i) {
        const QPointF p = BallVideo::ballUnits(i - 1) - o;
        VERIFY_NEAR(s.trajectory.x[std::size_t(i)], f.metres(p.x()), 1e-12);
        VERIFY_NEAR(s.trajectory.y[std::size_t(i)], f.metres(p.y()), 1e-12);
    }
    // 8 px = 0.08 m per image, 30 images/s; index 1 has its forward difference.
    VERIFY_NEAR(s.trajectory.vx[1], 0.08 * 30, 1e-9);
    // y falls 0.005 m per image, so vy is -0.15 m/s with y upward.
    VERIFY_NEAR(s.trajectory.vy[1], -0.005 * 30, 1e-9);
    QVERIFY(
        f.window->statusPrompt().startsWith(QStringLiteral("L'axe Oy est orienté vers le haut")));
    // The hand-over minimizes the video window and leaves a prompt about the y axis in the main
    // window.
    QVERIFY(f.video->isMinimized());
}

void TestVideoWindow::secondPointUsesTheSameOrigin()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    f.trigger(M::deuxpoints);
    f.setScale();
    // Point 2 is placed 1500 units, 1 m, right of point 1 on each image.
    for (int n = 0; n < 3; ++n) {
        f.click(BallVideo::ballUnits(n));
        f.click(BallVideo::ballUnits(n) + QPointF(1500, 0));
    }
    // Hands over point 2's trajectory, measured from point 1 of image 0.
    f.trigger(M::secondpoint);
    QCOMPARE(s.trajectory.pointCount, 3);
    // Point 2 sits 1 m right of point 1 on every image, O being point 1 of image 0.
    VERIFY_NEAR(s.trajectory.x[1], 1.0, 1e-12);
    VERIFY_NEAR(s.trajectory.y[1], 0.0, 1e-12);
    // Image 2's ball is 16 px, 0.16 m, right of image 0's; adding the 1 m offset gives 1.16.
    VERIFY_NEAR(s.trajectory.x[3], 1.16, 1e-12);
}

void TestVideoWindow::exportFileAndClipboard()
{
    Fixture f;
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    f.pointBall(0, 2);
    const QString file = f.path(QStringLiteral("chute.rw3"));
    f.dialogs->queueFile(file);
    // The Regressi Windows export writes the queued file and records it as the last export.
    f.trigger(M::regressiwin);
    QCOMPARE(s.settings.exportKind, 3);
    QCOMPARE(s.exports.lastExportFile, file);
    QVERIFY(!s.exports.launchWithoutFile);
    // The raw bytes are read back, so line endings count: the expected header line ends in CRLF.
    const QByteArray written = testing::readFileBytes(file);
    QVERIFY(written.contains("&2 VALEUR VAR\r\n"));
    // Rebuilds the expected table independently from images 0 to 2, the session dt and image 0's
    // point as reference.
    AcquisitionRows rows;
    rows.lastImage = 2;
    rows.dt = s.params.dt;
    rows.referenceX = s.measuredPoints.at(0).x1;
    rows.referenceY = s.measuredPoints.at(0).y1;
    QCOMPARE(written,
             exportFileBytes(ExportFormat::RegressiWindows,
                             acquisitionTable(s.measuredPoints, s.acquisition, rows), true));
    // Exporting leaves the measured count alone.
    QCOMPARE(s.trajectory.pointCount, 3);

    // A cancelled export keeps the count too.
    f.trigger(M::excel);
    QCOMPARE(s.trajectory.pointCount, 3);

    f.dialogs->calls.clear();
    f.trigger(M::pressepapier);
    // The clipboard export uses no file. Its text, split on newlines, gives four pieces: the
    // header, then image 0 at zero time and position, since image 0 is the reference.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("t(s)\tx(m)\ty(m)"));
    QCOMPARE(lines[1], QStringLiteral("0,00E0\t0,00E0\t0,00E0"));
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // A single message with the export title confirms the copy.
    QCOMPARE(messages[0].title, QStringLiteral("Exportation des données"));
}

void TestVideoWindow::savesNeverReplaceTheOpenVideo_data()
{
    QTest::addColumn<bool>("vid");  // the trajectory's .vid save, else an export
    QTest::addColumn<QString>("target");
    // Three spellings of the open video's path: the same name, a link to it, and a name with a ./
    // prefix.
    QTest::newRow("export, same name") << false << "chute.mp4";
    QTest::newRow("export, symbolic link") << false << "lien.rw3";
    QTest::newRow(".vid save, ./ name") << true << "./chute.mp4";
}

// An export or a .vid saved over the open video (under any spelling) is
// refused with a message; the video stays whole.
void TestVideoWindow::savesNeverReplaceTheOpenVideo()
{
    QFETCH(bool, vid);
    QFETCH(QString, target);
    Fixture f;
    // Known bytes written where the opened video lives, so any overwrite would show at the end.
    const QByteArray video = "pas vraiment une vidéo";
    QFile file(f.path(QStringLiteral("chute.mp4")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(video);
    file.close();
    // lien.rw3 is a link to the video file, so its name differs but it resolves to the same file.
    QVERIFY(QFile::link(file.fileName(), f.path(QStringLiteral("lien.rw3"))));
    f.openVideo();
    f.setScale();
    f.pointBall(0, 2);
    f.dialogs->calls.clear();
    const QString chosen = QDir(f.dir.path()).filePath(target);
    f.dialogs->queueFile(chosen);
    if (vid) {
        FileDialogState dialog;
        // Called directly with the queued target; it must refuse and return false.
        QVERIFY(!saveAcquisitionFile(f.session(), *f.dialogs, dialog, false));
    } else {
        f.trigger(M::regressiwin);
        // A refused export records no last export file.
        QVERIFY(f.session().exports.lastExportFile.isEmpty());
    }
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QVERIFY2(messages[0].text.contains(QStringLiteral("est la vidéo ou l'image ouverte")),
             qPrintable(messages[0].text));
    // The video file still holds exactly the bytes written before.
    QCOMPARE(testing::readFileBytes(file.fileName()), video);
}

void TestVideoWindow::storeBoundRefusesTheClick()
{
    // Ten frames more than the store holds, so the film cannot end before the bound is reached.
    Fixture f(MeasuredPoints::kMaxImages + 10);
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    f.pointBall(0, 0);
    // Jumps straight to the last storable image, kMaxImages-1, and points it, which fills the
    // store to kMaxImages entries.
    f.video->imageNumberBox().setText(QString::number(MeasuredPoints::kMaxImages - 1));
    QTest::keyClick(&f.video->imageNumberBox(), Qt::Key_Return);
    f.click({3000, 3000});
    QCOMPARE(s.measuredPoints.size(), MeasuredPoints::kMaxImages);
    f.dialogs->calls.clear();
    // The picture now sits at kMaxImages; this click is refused with one message and stores
    // nothing.
    f.click({3000, 3000});
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text, tooManyImagesMessage());
    QCOMPARE(s.measuredPoints.size(), MeasuredPoints::kMaxImages);
    QCOMPARE(f.video->pointing().position, MeasuredPoints::kMaxImages);
}

void TestVideoWindow::comments_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("created on request") << true;
    QTest::newRow("not created") << false;
}

void TestVideoWindow::comments()
{
    QFETCH(bool, create);
    Fixture f;
    f.openVideo(QStringLiteral("chute.mp4"));
    QStringList started;
    // Replaces program launching with a recorder of the program and its arguments that reports
    // success.
    f.video->setProgramStarter([&started](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    // An editor named true, kept as given.
    f.session().acquisition.commentEditor = QStringLiteral("true");
    // The comment file does not exist yet, so the window asks once whether to create it; the
    // queued answer decides.
    f.dialogs->queueMessage(create ? MessageAnswer::Yes : MessageAnswer::No);
    f.trigger(M::commentaires);
    // The comment file takes the video's base name with .txt, in the same directory.
    const QString comment = f.path(QStringLiteral("chute.txt"));
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].title, QStringLiteral("Commentaires"));
    QCOMPARE(messages[0].text, QStringLiteral("Le fichier ") + comment +
                                   QStringLiteral(" n'est pas dans le dossier courant. Voulez-vous "
                                                  "le créer ?"));
    // The file exists only when the answer was Yes, and only then is the editor started with its
    // path.
    QCOMPARE(QFileInfo::exists(comment), create);
    const QStringList expected = create ? QStringList{QStringLiteral("true"), comment}
                                        : QStringList();
    QCOMPARE(started, expected);
}

// An editor that is not there is asked for once and kept for the session.
void TestVideoWindow::missingEditorIsAskedFor()
{
    Fixture f;
    f.openVideo(QStringLiteral("chute.mp4"));
    QStringList started;
    f.video->setProgramStarter([&started](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    Session& s = f.session();
    // An editor path under a directory that does not exist.
    s.acquisition.commentEditor = f.path(QStringLiteral("absent/gedit"));
    // Answers are queued in the order asked: Ok to the missing-editor notice, the chosen editor
    // for the file dialog, then Yes to creating the comment file.
    f.dialogs->queueMessage(MessageAnswer::Ok);
    f.dialogs->queueFile(QStringLiteral("/usr/bin/true"));
    f.dialogs->queueMessage(MessageAnswer::Yes);
    f.trigger(M::commentaires);
    QCOMPARE(f.dialogs->messages().front().title, QStringLiteral("Chemin de l'éditeur de texte"));
    // The chosen editor replaces the session's setting.
    QCOMPARE(s.acquisition.commentEditor, QStringLiteral("/usr/bin/true"));
    QCOMPARE(started,
             (QStringList{QStringLiteral("/usr/bin/true"), f.path(QStringLiteral("chute.txt"))}));
}

void TestVideoWindow::tableurShowsTheLauncher()
{
    Fixture f;
    f.openVideo();
    // The launcher's measurement-file item is disabled first, so the test can see Tableur enable
    // it.
    f.launcher->setMeasurementFileEnabled(false);
    f.trigger(M::tableur);
    QVERIFY(f.launcher->isVisible());
    QVERIFY(f.launcher->measurementFileItem()->isEnabled());
    QVERIFY(f.video->isMinimized());
    // Fermer hides the window and leaves the export kind set at opening untouched.
    f.trigger(M::fermer);
    QVERIFY(!f.video->isVisible());
    QCOMPARE(f.session().settings.exportKind, 4);
}

void TestVideoWindow::trackingFollowsTheBallToTheEnd()
{
    // 18 frames: image 0 is clicked by hand, and tracking then covers images 1 to 17.
    Fixture f(18);
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    // Nothing pointed yet: the tracking says what to do first.
    f.trigger(M::suiviauto);
    QVERIFY(!f.video->tracking());
    // Exactly one message, and tracking does not start.
    QCOMPARE(f.dialogs->messages().size(), size_t(1));
    QVERIFY(f.dialogs->messages()[0].text.startsWith(QStringLiteral("Pointer d'abord")));
    f.dialogs->calls.clear();

    f.click(BallVideo::ballUnits(0));
    f.trigger(M::suiviauto);
    // Starting records the tracking command code and sets tracking().
    QCOMPARE(s.commandCode, 103);
    QVERIFY(f.video->tracking());
    const QStringList progress = f.runTracking();
    QVERIFY(!f.video->tracking());
    QVERIFY(f.dialogs->messages().empty());
    // One progress message per image, in the window's status bar.
    QCOMPARE(progress.size(), 17);
    QCOMPARE(progress.last(),
             QStringLiteral("Suivi automatique : image 17 sur 17 (Echap pour arrêter)"));
    // The status bar is cleared when tracking ends.
    QVERIFY(f.video->statusBar().currentMessage().isEmpty());
    QCOMPARE(s.trajectory.pointCount, 18);
    for (int n = 1; n < 18; ++n) {
        // Each tracked point must lie within 15 units of the true ball position.
        const QPointF d = f.pointedUnits(n) - BallVideo::ballUnits(n);
        QVERIFY2(std::hypot(d.x(), d.y()) < 15, qPrintable(QString::number(n)));
    }
    // Recorded as clicks: the labels show the last image, its mark is drawn.
    QCOMPARE(f.value(2), formatNumber(17 / 30.0, s.formats.valueFormat, true));
}

void TestVideoWindow::escapeStopsTrackingAndTheEdgeStopsIt()
{
    Fixture f(40);
    Session& s = f.session();
    f.openVideo();
    f.setScale();
    f.pointBall(0, 1);
    f.trigger(M::suiviauto);
    // Three event-loop passes let a few images be tracked before Escape.
    f.runTracking(3);
    QTest::keyClick(f.video, Qt::Key_Escape);
    QVERIFY(!f.video->tracking());
    const int stoppedAt = s.trajectory.pointCount;
    // Escape must land after image 2 and before image 10, with no message shown.
    QVERIFY(stoppedAt > 2 && stoppedAt < 10);
    QVERIFY(f.dialogs->messages().empty());

    // Started again from the last image pointed; the ball falls out of the
    // picture at image 21: a stop with its reason, no point beside the ball.
    f.trigger(M::suiviauto);
    // Runs until the tracking stops by itself.
    f.runTracking();
    QVERIFY(!f.video->tracking());
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY2(messages[0].text.contains(QStringLiteral("sort de l'image")),
             qPrintable(messages[0].text));
    // A range of 19 to 21 points rather than an exact count is accepted for where the stop lands.
    QVERIFY(s.trajectory.pointCount >= 19 && s.trajectory.pointCount <= 21);
    for (int n = 1; n < s.trajectory.pointCount; ++n) {
        const QPointF d = f.pointedUnits(n) - BallVideo::ballUnits(n);
        QVERIFY2(std::hypot(d.x(), d.y()) < 15, qPrintable(QString::number(n)));
    }
    // The image where it stopped waits for a click.
    QCOMPARE(s.measuredPoints.currentImage, s.trajectory.pointCount);
}

// Creates the application object that QtTest needs for widgets and runs every private slot in
// declaration order.
QTEST_MAIN(TestVideoWindow)
#include "tst_videowindow.moc"
