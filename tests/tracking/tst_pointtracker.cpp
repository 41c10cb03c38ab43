// The tracker on thrown-ball pictures whose true centres are known: drawn
// with QPainter, and once through an H.264 video made with ffmpeg.
#include "ThrownBall.h"
#include "media/VideoFile.h"
#include "media/VideoMaker.h"
#include "tracking/PointTracker.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;
using vortilo::test::ThrownBallScene;

namespace {

struct Run {
    int tracked = 0;      // images after image 0 with a position
    int withinPixel = 0;  // ... within 1 pixel of the drawn centre
    double worst = 0;     // largest distance, pixels
    TrackStep last;       // the step that ended the run
    int stoppedAt = -1;   // image of the stop, -1 when it went to the end
};

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Image 0 pointed at the drawn centre, then every next image tracked.
template <typename Picture>
Run trackAll(const ThrownBallScene& scene, int frames, Picture picture)
{
    Run run;
    PointTracker tracker;
    if (!tracker.start(picture(0), scene.centre(0))) return run;
    for (int n = 1; n < frames; ++n) {
        run.last = tracker.track(picture(n));
        if (!run.last.found) {
            run.stoppedAt = n;
            break;
        }
        const double d = distance(run.last.centre, scene.centre(n));
        ++run.tracked;
        if (d <= 1.0) ++run.withinPixel;
        run.worst = std::max(run.worst, d);
    }
    return run;
}

}  // namespace

class TestPointTracker : public QObject {
    Q_OBJECT

private slots:
    void followsDrawnBall_data();
    void followsDrawnBall();
    void stopsBehindPanel();
    void stopsWhenLeavingPicture();
    void followsEncodedVideo();
};

void TestPointTracker::followsDrawnBall_data()
{
    QTest::addColumn<int>("blur");
    QTest::addColumn<int>("noise");
    QTest::addColumn<double>("growth");
    QTest::addColumn<double>("post");
    QTest::newRow("net") << 1 << 0 << 0.0 << 0.0;
    QTest::newRow("grain") << 1 << 12 << 0.0 << 0.0;
    QTest::newRow("motion blur") << 5 << 6 << 0.0 << 0.0;
    QTest::newRow("ball growing") << 1 << 6 << 0.2 << 0.0;
    QTest::newRow("post in front") << 3 << 6 << 0.0 << 14.0;
    QTest::newRow("everything") << 5 << 10 << 0.15 << 12.0;
}

void TestPointTracker::followsDrawnBall()
{
    QFETCH(int, blur);
    QFETCH(int, noise);
    QFETCH(double, growth);
    QFETCH(double, post);
    ThrownBallScene scene;
    scene.blurSamples = blur;
    scene.noise = noise;
    scene.growth = growth;
    scene.postWidth = post;
    const QImage background = thrownBallBackground(scene);
    const Run run = trackAll(scene, scene.frames,
                             [&](int n) { return test::thrownBallImage(scene, background, n); });
    QCOMPARE(run.stoppedAt, -1);
    QCOMPARE(run.tracked, scene.frames - 1);
    // 98% of the images within a pixel, and never a point beside the ball.
    QVERIFY2(run.withinPixel >= std::ceil(0.98 * run.tracked),
             qPrintable(QStringLiteral("%1 of %2 within 1 pixel, worst %3")
                            .arg(run.withinPixel)
                            .arg(run.tracked)
                            .arg(run.worst)));
    QVERIFY2(run.worst < 3, qPrintable(QString::number(run.worst)));
}

void TestPointTracker::stopsBehindPanel()
{
    // The ball flies behind a panel wider than itself: a stop on the first
    // image where it cannot be seen, never a point on the panel.
    ThrownBallScene scene;
    scene.noise = 6;
    scene.panel = QRectF(360, 0, 110, 480);
    const QImage background = thrownBallBackground(scene);
    const Run run = trackAll(scene, scene.frames,
                             [&](int n) { return test::thrownBallImage(scene, background, n); });
    QVERIFY(run.stoppedAt > 0);
    QCOMPARE(run.last.stop, TrackStop::PoorMatch);
    QVERIFY2(run.worst < 1.5, qPrintable(QString::number(run.worst)));
    // Once the ball touches the panel, and at the latest when all of it is
    // behind (its centre 24 pixels past the panel's edge).
    const double x = scene.centre(run.stoppedAt).x();
    QVERIFY2(x > 360 - 24 && x < 360 + 24 + 9, qPrintable(QString::number(x)));
    QVERIFY(
        trackStopMessage(run.last.stop, run.stoppedAt).contains(QString::number(run.stoppedAt)));
}

void TestPointTracker::stopsWhenLeavingPicture()
{
    ThrownBallScene scene;
    scene.frames = 80;  // past image 65 the ball is beyond the right edge
    const QImage background = thrownBallBackground(scene);
    const Run run = trackAll(scene, scene.frames,
                             [&](int n) { return test::thrownBallImage(scene, background, n); });
    QVERIFY(run.stoppedAt > 0);
    QCOMPARE(run.last.stop, TrackStop::LeftPicture);
    QVERIFY(scene.centre(run.stoppedAt).x() > 640 - 24 - 10);
    QVERIFY2(run.worst < 1.5, qPrintable(QString::number(run.worst)));
}

void TestPointTracker::followsEncodedVideo()
{
    if (!test::haveFfmpeg() || !test::haveEncoder(QStringLiteral("libx264")))
        QSKIP("ffmpeg with libx264 is needed");
    QTemporaryDir dir;
    ThrownBallScene scene;
    scene.size = QSize(640, 360);
    scene.radius = 18;
    scene.frames = 40;
    scene.blurSamples = 3;
    scene.noise = 4;
    const QImage background = thrownBallBackground(scene);
    for (int n = 0; n < scene.frames; ++n)
        QVERIFY(test::thrownBallImage(scene, background, n)
                    .save(dir.filePath(QStringLiteral("f%1.png").arg(n, 3, 10, QLatin1Char('0')))));
    const QString video = dir.filePath(QStringLiteral("ball.mp4"));
    QVERIFY(test::ffmpeg({"-framerate", "25", "-i", dir.filePath("f%03d.png"), "-c:v", "libx264",
                          "-preset", "veryfast", "-crf", "20", "-pix_fmt", "yuv420p"},
                         video));
    VideoOpenResult opened = VideoFile::open(video);
    QVERIFY2(opened.video, qPrintable(opened.error));
    VideoFile& file = *opened.video;
    QCOMPARE(file.frameCount(), scene.frames);
    const Run run = trackAll(scene, scene.frames, [&](int n) {
        return file.seek(n) ? file.currentPicture() : QImage();
    });
    QCOMPARE(run.stoppedAt, -1);
    QVERIFY2(run.withinPixel >= std::ceil(0.98 * run.tracked),
             qPrintable(QStringLiteral("%1 of %2 within 1 pixel, worst %3")
                            .arg(run.withinPixel)
                            .arg(run.tracked)
                            .arg(run.worst)));
}

QTEST_GUILESS_MAIN(TestPointTracker)
#include "tst_pointtracker.moc"
