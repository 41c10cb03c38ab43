// Takes the pictures of the user guide from the real windows: the main window
// built as the program builds it, driven through the same functions as the
// menus, with its own film (made with the ffmpeg command) and its own picture
// sequence in a temporary folder. Each picture is the window's own drawing
// (QWidget::grab), reduced to a palette so that the guide stays small.
//
//   vortilo-doc-shots OUTPUT_FOLDER   (scripts/doc-screenshots.sh runs it)

#include "acquisition/MeasuredPoints.h"
#include "shell/ScriptedDialogs.h"
#include "ui/analysis/graphs/GraphCommands.h"
#include "ui/analysis/graphs/QuantityGraphWindow.h"
#include "ui/app/CommandGroups.h"
#include "ui/app/CommandLine.h"
#include "ui/images/ImageWindow.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace vortilo;

namespace {

QString outputFolder;
int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "vortilo-doc-shots : %s\n", qPrintable(what));
    ++failures;
}

// Lets the windows lay out and paint.
void settle(int ms = 150)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// The widget as it draws itself, `crop` in its own pixels (all of it when
// empty), saved with a palette of at most 256 colours.
void shoot(QWidget& widget, const QString& name, QRect crop = {})
{
    settle();
    QImage image = widget.grab(crop.isEmpty() ? QRect(QPoint(0, 0), widget.size()) : crop)
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(outputFolder).filePath(name);
    if (!image.save(path, "PNG", 9))
        fail(QStringLiteral("impossible d'écrire ") + path);
    else
        std::printf("%s\n", qPrintable(path));
}

struct Program {
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
    std::optional<CommandGroups> groups;

    Program()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window = std::make_unique<MainWindow>(std::move(scripted));
        groups.emplace(installCommandGroups(*window));
        window->session().decimalComma = true;  // the guide is French
        groups->shared.canvas.setBeep({});
        groups->shared.canvas.setPopupShown(false);
        window->move(0, 0);
        window->resize(1100, 700);
        window->show();
        settle(300);
    }
    Session& session() { return window->session(); }
    void trigger(MenuId id) { window->action(id).trigger(); }

    void mouse(QEvent::Type type, QPointF user, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        CanvasWidget* c = window->canvas();
        const QPointF pixel = c->toPixel(user);
        QMouseEvent event(type, pixel, c->mapToGlobal(pixel), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(c, &event);
    }
    void click(QPointF user)
    {
        mouse(QEvent::MouseButtonPress, user, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, user, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // "&Nouveau" and one of the presets: 1 Projectile, 3 Satellite.
    void newScene(int preset)
    {
        trigger(MenuId::mnunouveau);
        window->findChild<QRadioButton*>(QStringLiteral("Optparam%1").arg(preset))->click();
        window->findChild<QPushButton*>(QStringLiteral("Cmdokpar"))->click();
    }
    QPointF placeOrigin(QPointF at)
    {
        trigger(MenuId::mnupos);
        click(at);
        const WorldFrame& f = session().frame;
        return {f.originX / f.metresPerUnit, f.originY / f.metresPerUnit};
    }
    // "&Tracé" until the run ends.
    void trace()
    {
        session().runOptions.temporisationOn = false;
        QAction& action = window->action(MenuId::mnutrace);
        action.trigger();
        if (!waitUntil([&] { return action.isEnabled(); }, 120000)) fail("le tracé ne finit pas");
    }
    // Canvas point of stored point i.
    QPointF pointAt(int i) const
    {
        const Session& s = window->session();
        return {s.trajectory.x[std::size_t(i)] / s.frame.metresPerUnit,
                s.trajectory.y[std::size_t(i)] / s.frame.metresPerUnit};
    }
};

// Nouveau > Projectile, Origine, Vitesse > Définir, Champ > g, Tracé, then the
// velocity tool on one point.
void projectile()
{
    Program p;
    p.newScene(1);
    const QPointF o = p.placeOrigin({1500, 6800});
    p.trigger(MenuId::mnuvitdefin);
    p.drag(o + QPointF(100, -100), o + QPointF(470, -780));  // about 6 and 10 m/s
    p.trigger(MenuId::mnug);
    p.trace();
    p.trigger(MenuId::mnuvite);
    p.click(p.pointAt(60));
    shoot(*p.window, QStringLiteral("projectile.png"));
}

// Nouveau > Satellite, Origine, Vitesse > Définir, Forces > Définir > Force
// centrale > Newton with the proposed Earth, Tracé.
void satellite()
{
    Program p;
    p.newScene(3);
    const QPointF o = p.placeOrigin({5500, 1500});
    // 1 cm for 1000 m/s: 3,65 cm give the circular speed at 30 000 km.
    p.trigger(MenuId::mnuvitdefin);
    p.drag(o + QPointF(200, 0), o + QPointF(1423, 0));
    for (const char* answer : {"6,38E6", "5,98E24", "00E0", "-3E7"})
        p.dialogs->queueInput(QString::fromUtf8(answer));
    p.trigger(MenuId::mnunewton);
    p.trace();
    shoot(*p.window, QStringLiteral("satellite.png"));
}

// A ball thrown sideways against a dark wall, with a 1 m ruler on the floor.
constexpr int kFilmImages = 16;
QPointF ballPixel(int n) { return {40.0 + 15 * n, 40 + 1.1 * n * n}; }
QImage ballPicture(int n)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(40, 48, 60));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 280, 400, 20, QColor(90, 80, 70));
    painter.setPen(QPen(QColor(250, 230, 120), 3));
    painter.drawLine(100, 270, 300, 270);  // the ruler: 200 pixels for 1 m
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 110, 60));
    painter.drawEllipse(ballPixel(n), 8, 8);
    return image;
}

bool makeFilm(const QString& folder, const QString& film)
{
    for (int n = 0; n < kFilmImages; ++n)
        if (!ballPicture(n).save(
                QDir(folder).filePath(QStringLiteral("f%1.png").arg(n, 3, 10, QChar('0')))))
            return false;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-framerate", "25", "-i",
                  QDir(folder).filePath(QStringLiteral("f%03d.png")), "-c:v", "mjpeg", "-q:v", "3",
                  film});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// The video window: the scale on the ruler, then one click per image; the
// trajectory window beside it; the hand-over and the x(t) graph.
void video(const QString& folder)
{
    const QString film = QDir(folder).filePath(QStringLiteral("chute.avi"));
    if (!makeFilm(folder, film)) {
        fail("le film n'a pas pu être fait (commande ffmpeg)");
        return;
    }
    Program p;
    // Chosen from its own folder, so that the window names the file alone.
    QDir::setCurrent(folder);
    p.dialogs->queueFile(QStringLiteral("chute.avi"));
    p.trigger(MenuId::mnuvideo);
    VideoWindow& v = p.groups->video.videoWindow();
    if (!v.hasVideo()) {
        fail("le film ne s'ouvre pas");
        return;
    }
    v.move(0, 0);
    v.resize(900, 640);
    settle(300);
    constexpr double kTwips = 15;  // picture units in a pixel
    v.action(VideoMenuId::echelle).trigger();
    p.dialogs->queueInput(QStringLiteral("1"));
    v.pressAt(QPointF(100, 270) * kTwips);
    v.releaseAt(QPointF(300, 270) * kTwips);
    for (int n = 0; n < 12; ++n) {
        v.pressAt(ballPixel(n) * kTwips);
        v.releaseAt(ballPixel(n) * kTwips);
    }
    shoot(v, QStringLiteral("video.png"));
    shoot(p.groups->videoTrajectory, QStringLiteral("video-trajectoire.png"));

    v.handOver(PointChoice::First);
    p.window->showNormal();
    settle(300);
    p.trigger(MenuId::mnux);
    QuantityGraphWindow& graph = p.groups->graphs.graphWindow(1);
    settle(300);
    shoot(graph, QStringLiteral("graphe-x.png"));
}

// A numbered sequence img01.bmp..img06.bmp opened as a picture: scale, origin
// on the first, one click per picture.
void pictures(const QString& folder)
{
    constexpr int kPictures = 6;
    for (int i = 0; i < kPictures; ++i)
        if (!ballPicture(2 * i).save(
                QDir(folder).filePath(QStringLiteral("img%1.bmp").arg(i + 1, 2, 10, QChar('0')))))
            fail("image non écrite");
    Program p;
    openStartFile(*p.window, *p.groups, QDir(folder).filePath(QStringLiteral("img01.bmp")));
    ImageWindow* images = p.window->findChild<ImageWindow*>();
    if (!images || !images->isVisible()) {
        fail("la fenêtre des images ne s'ouvre pas");
        return;
    }
    images->move(0, 0);
    images->resize(760, 560);
    settle(300);
    constexpr double kTwips = 15;
    p.dialogs->queueInput(QStringLiteral("1"));
    images->action(ImageMenuId::mnuechelle).trigger();
    images->pressAt(QPointF(100, 270) * kTwips);
    images->moveTo(QPointF(200, 270) * kTwips);
    images->releaseAt(QPointF(300, 270) * kTwips);
    images->action(ImageMenuId::mnuorigine).trigger();
    images->pressAt(ballPixel(0) * kTwips);
    for (int i = 1; i < 4; ++i) {
        images->action(ImageMenuId::mnusuivant).trigger();
        images->pressAt(ballPixel(2 * i) * kTwips);
    }
    shoot(*images, QStringLiteral("images.png"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortilo"));
    if (argc != 2) {
        std::fputs("Utilisation : vortilo-doc-shots DOSSIER\n", stderr);
        return 2;
    }
    outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outputFolder);
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;

    projectile();
    satellite();
    video(scratch.path());
    pictures(scratch.path());
    return failures == 0 ? 0 : 1;
}
