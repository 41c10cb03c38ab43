#include "support/Near.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/support/ScriptedWindow.h"
#include "ui/video/BallVideo.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

using namespace vortilo;
using testing::BallVideo;
using M = VideoMenuId;

namespace {

// The video window on a ball film, its scale 1 m per 100 picture pixels.
struct Fixture : testing::ScriptedWindow {
    VideoWindow* video = nullptr;
    QTemporaryDir dir;

    explicit Fixture(int frames = 40)
    {
        window->session().decimalComma = true;
        auto* launcher = new LauncherWindow(*window);
        auto* trajectory = new VideoTrajectoryWindow(*window);
        video =
            &window->addCommands<VideoCommands>(*launcher, *trajectory, testing::ballOpener(frames))
                 .videoWindow();
        QVERIFY(showAt(1000, 700));
    }
    Session& session() { return window->session(); }
    ZoomView& picture() { return video->picture(); }
    void open()
    {
        dialogs->queueFile(dir.filePath(QStringLiteral("chute.mp4")));
        window->action(MenuId::mnuvideo).trigger();
    }
    void openWithScale()
    {
        open();
        video->action(M::echelle).trigger();
        dialogs->queueInput(QStringLiteral("1"));
        video->pressAt({150, 150});
        video->releaseAt({1650, 150});
    }
    void click(QPointF units)
    {
        video->pressAt(units);
        video->releaseAt(units);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&picture(), k, m); }
    QPointF point1(int i) const
    {
        const PointedImage p = window->session().measuredPoints.at(i);
        return {p.x1, p.y1};
    }
};

constexpr double kMetresPerPixel = 0.01;

}  // namespace

class TestVideoZoom : public QObject {
    Q_OBJECT

private slots:
    // The arrows move the point just recorded, 1/4 pixel (Shift: 1), the
    // labels with it; the point stays on the picture; Enter ends it.
    void arrowsMoveThePointJustRecorded()
    {
        Fixture f;
        f.openWithScale();
        f.click(BallVideo::ballUnits(0));
        f.click(BallVideo::ballUnits(1));
        const QPointF before = f.point1(1);
        const QString label = f.video->valueLabel(0).text();
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Up, Qt::ShiftModifier);
        VERIFY_NEAR(f.point1(1), before + QPointF(0.5, -1) * kMetresPerPixel, 1e-12);
        VERIFY_NEAR(f.point1(0), BallVideo::ballUnits(0) / 1500, 1e-12);  // image 0 kept
        QVERIFY(f.video->valueLabel(0).text() != label);
        VERIFY_NEAR(f.session().frame.originX, f.point1(1).x(), 1e-12);

        // Against the picture's edge the point stops short of 0, which
        // would read as "not pointed".
        f.click({3, 200});
        for (int i = 0; i < 5; ++i) f.key(Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(f.session().measuredPoints.at(2).hasPoint1());
        QVERIFY(f.point1(2).x() < 0.001 * kMetresPerPixel);

        QTest::keyClick(f.video, Qt::Key_Return);
        const QPointF ended = f.point1(2);
        f.key(Qt::Key_Right);
        QCOMPARE(f.point1(2), ended);
    }

    // The point found last by "Suivi automatique" takes the arrows too.
    void arrowsMoveATrackedPoint()
    {
        Fixture f(6);
        f.openWithScale();
        f.click(BallVideo::ballUnits(0));
        f.video->action(M::suiviauto).trigger();
        for (int t = 0; t < 1000 && f.video->tracking(); ++t) QCoreApplication::processEvents();
        const int last = f.session().trajectory.pointCount - 1;
        QVERIFY(last >= 4);
        const QPointF tracked = f.point1(last);
        f.key(Qt::Key_Down);
        VERIFY_NEAR(f.point1(last), tracked + QPointF(0, 0.25) * kMetresPerPixel, 1e-12);
    }

    // The marks are drawn over the video picture at its zoom: image 0's
    // cross lies on the ball of image 0 at zoom 4.
    void marksFollowTheZoom()
    {
        Fixture f;
        f.openWithScale();
        f.click(BallVideo::ballUnits(0));
        f.click(BallVideo::ballUnits(1));
        ZoomView& picture = f.picture();
        picture.zoomTo(4, {0, 0});
        picture.centreOn(BallVideo::ballUnits(0));
        const QImage screen = picture.viewport()->grab().toImage();
        // The arms of image 0's cross, on the row and the column of the
        // ball's pixel (image 1's cross is 32 screen pixels to the right, the
        // "0" above and to the right).
        const QPoint ball = picture.viewportPixelOf(BallVideo::ballUnits(0));
        const QRgb yellow = qRgb(255, 255, 0);
        QRect arms;
        for (int d = -12; d <= 12; ++d) {
            if (screen.pixel(ball + QPoint(d, 0)) == yellow)
                arms |= QRect(ball + QPoint(d, 0), QSize(1, 1));
            if (screen.pixel(ball + QPoint(0, d)) == yellow)
                arms |= QRect(ball + QPoint(0, d), QSize(1, 1));
        }
        VERIFY_NEAR(QRectF(arms).center(), QPointF(ball) + QPointF(0.5, 0.5), 1.0);
        // The cross keeps its size on the screen: 100 twips each side.
        QVERIFY(arms.width() >= 13 && arms.width() <= 15);
        QVERIFY(arms.height() >= 13 && arms.height() <= 15);
    }

    void loupeFromTheMenuOrTheKey()
    {
        Fixture f;
        f.open();
        QAction& item = f.video->action(M::loupe);
        QVERIFY(f.video->menu(M::fenetre).actions().contains(&item));
        item.trigger();
        QVERIFY(f.picture().loupe());
        f.key(Qt::Key_L);
        QVERIFY(!f.picture().loupe());
        QVERIFY(!item.isChecked());
    }

    // The window opens as large as it may beside the trajectory window, the
    // picture in the film's proportions, and says how to zoom once.
    void opensAtTheFilmsProportionsAndSaysHowToZoom()
    {
        Fixture f;
        f.open();
        const QSize room = f.picture().viewport()->size();
        QVERIFY2(std::abs(room.width() * 3 - room.height() * 4) <= 4,
                 qPrintable(QStringLiteral("%1 x %2").arg(room.width()).arg(room.height())));
        const QRect screen = f.video->screen()->availableGeometry();
        QVERIFY(screen.contains(f.video->geometry()));
        QCOMPARE(f.picture().zoom().scale(), f.picture().zoom().fitScale());
        QCOMPARE(f.video->statusBar().currentMessage(), ZoomView::zoomHelp());
        f.video->statusBar().clearMessage();
        f.open();
        QVERIFY(f.video->statusBar().currentMessage().isEmpty());
    }
};

QTEST_MAIN(TestVideoZoom)
#include "tst_videozoom.moc"
