// The automatic tracking on 720p pictures of a thrown ball, decoding left
// out, beside the decoder's next-image time on the same pictures encoded in
// H.264: the tracking must never be what holds the window back. The video is
// made with the ffmpeg command once, in /tmp/vortilo-bench-tracking.

#include "media/VideoFile.h"
#include "tracking/PointTracker.h"
#include "tracking/ThrownBall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace vortilo;
using vortilo::test::ThrownBallScene;

namespace {

const QString kFolder = QStringLiteral("/tmp/vortilo-bench-tracking");

ThrownBallScene scene720()
{
    ThrownBallScene s;
    s.size = QSize(1280, 720);
    s.radius = 30;
    s.frames = 60;
    s.blurSamples = 3;
    s.noise = 6;
    return s;
}

// The pictures, drawn once for every benchmark of the run.
const std::vector<QImage>& pictures()
{
    static const std::vector<QImage> all = [] {
        const ThrownBallScene s = scene720();
        const QImage background = test::thrownBallBackground(s);
        std::vector<QImage> out;
        for (int n = 0; n < s.frames; ++n) out.push_back(test::thrownBallImage(s, background, n));
        return out;
    }();
    return all;
}

QString encodedVideo()
{
    const QString out = kFolder + QStringLiteral("/ball720.mp4");
    if (QFileInfo(out).size() > 0) return out;
    QDir().mkpath(kFolder);
    const auto& all = pictures();
    for (std::size_t n = 0; n < all.size(); ++n)
        all[n].save(kFolder + QStringLiteral("/f%1.png").arg(n, 3, 10, QLatin1Char('0')));
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-framerate", "30", "-i",
             kFolder + QStringLiteral("/f%03d.png"), "-c:v", "libx264", "-preset", "veryfast",
             "-crf", "20", "-pix_fmt", "yuv420p", out});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    return out;
}

// One point followed over the whole flight, again and again: images per second.
void BM_TrackImage720p(benchmark::State& state)
{
    const auto& all = pictures();
    const ThrownBallScene s = scene720();
    PointTracker tracker;
    int n = 0;
    for (auto _ : state) {
        if (n == 0) tracker.start(all[0], s.centre(0));
        const TrackStep step = tracker.track(all[std::size_t(n + 1)]);
        if (!step.found) {
            state.SkipWithError("the ball was lost");
            return;
        }
        benchmark::DoNotOptimize(step);
        n = (n + 1) % (s.frames - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackImage720p)->Unit(benchmark::kMillisecond);

// The decoder's next image of the same pictures, as the window steps on.
// The decoder keeps the frames it decoded: it is opened again for each pass
// so that every image is really decoded.
void BM_DecodeNextImage720p(benchmark::State& state)
{
    const QString path = encodedVideo();
    std::unique_ptr<VideoFile> video;
    int n = 0;
    for (auto _ : state) {
        if (!video || n == video->frameCount()) {
            state.PauseTiming();
            VideoOpenResult opened = VideoFile::open(path);
            video = std::move(opened.video);
            n = 0;
            state.ResumeTiming();
            if (!video) {
                state.SkipWithError("no test video (ffmpeg with libx264 is needed)");
                return;
            }
        }
        if (!video->seek(n)) {
            state.SkipWithError("a frame could not be decoded");
            return;
        }
        benchmark::DoNotOptimize(video->currentPicture());
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeNextImage720p)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
