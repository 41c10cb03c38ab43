// The image window on a sequence of 12-megapixel phone photos: the next
// picture shown when the read-ahead had the time the user takes to point,
// the same read without it, and a click recorded and drawn.
#include "acquisition/ImagePointing.h"
#include "media/PictureSequence.h"
#include "render/acquisition/ImageMarks.h"
#include "render/acquisition/PictureSurface.h"
#include "shell/Session.h"

#include "WindowBenchMain.h"
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <thread>

using namespace vortilo;

namespace {

constexpr int kPhotos = 4;
const QSize kPhoto(4000, 3000);
const QSize kRoom(1200, 850);  // the picture's room in a maximised window

// Photos IMG_0001.jpg.. with a gradient and a ball, made once.
const QTemporaryDir& photos()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int i = 1; i <= kPhotos; ++i) {
            QImage image(kPhoto, QImage::Format_RGB32);
            QPainter p(&image);
            QLinearGradient g(0, 0, kPhoto.width(), kPhoto.height());
            g.setColorAt(0, QColor(30, 90, 160));
            g.setColorAt(1, QColor(220, 200, 120));
            p.fillRect(image.rect(), g);
            p.setBrush(Qt::red);
            p.drawEllipse(QPointF(400 + 800 * i, 500 + 100 * i * i), 60, 60);
            p.end();
            image.save(dir.filePath(QString("IMG_%1.jpg").arg(i, 4, 10, QChar('0'))), "jpeg", 90);
        }
        made = true;
    }
    return dir;
}

SequenceName firstPhoto() { return parseSequenceName(photos().filePath("IMG_0001.jpg")); }

// "&Suivant" after the user pointed: the next photo was read ahead.
void BM_NextPictureReadAhead(benchmark::State& state)
{
    PictureSequence seq(firstPhoto(), kRoom);
    int n = 1;
    seq.show(n);
    for (auto _ : state) {
        state.PauseTiming();
        if (n == kPhotos) seq.show(n = 1);
        // The user points the photo shown meanwhile (well over 0.2 s).
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        state.ResumeTiming();
        benchmark::DoNotOptimize(seq.show(++n).shown.constBits());
    }
}
BENCHMARK(BM_NextPictureReadAhead)->Unit(benchmark::kMillisecond)->Iterations(12);

// The same photo read at the size it is shown, without read-ahead.
void BM_ReadPhotoAtShownSize(benchmark::State& state)
{
    const QString path = firstPhoto().pathOf(2);
    for (auto _ : state) benchmark::DoNotOptimize(readPicture(path, kRoom).shown.constBits());
}
BENCHMARK(BM_ReadPhotoAtShownSize)->Unit(benchmark::kMillisecond);

// What the window did before: the whole photo decoded, then scaled.
void BM_ReadWholePhotoThenScale(benchmark::State& state)
{
    const QString path = firstPhoto().pathOf(2);
    for (auto _ : state) {
        const QImage whole(path);
        benchmark::DoNotOptimize(
            whole.scaled(kRoom, Qt::KeepAspectRatio, Qt::SmoothTransformation).constBits());
    }
}
BENCHMARK(BM_ReadWholePhotoThenScale)->Unit(benchmark::kMillisecond);

// A click on the photo shown, 100 images already pointed: recorded, then
// the picture drawn again with every mark.
void BM_ClickRecordedAndDrawn(benchmark::State& state)
{
    Session s;
    s.params.dt = 0.04;
    ImagePointing pointing(s);
    pointing.open(firstPhoto());
    pointing.setScale({1e-4, "1"}, {15000, 45000, 40000, 40000});
    PictureFiles always{[](int) { return true; }, [](int) { return false; }};
    pointing.startOrigin();
    pointing.press({6000, 7500});
    for (int i = 1; i < 100; ++i) {
        pointing.next(always);
        pointing.press({6000.0 + 500 * i, 7500.0 + 3 * i * i});
    }
    PictureSurface surface;
    surface.setPicture(readPicture(firstPhoto().pathOf(1), kRoom).shown, QSizeF(kPhoto) * 15);
    const double twip = surface.unitsPerShownTwip();
    for (auto _ : state) {
        pointing.previous(always);  // arms one click, on the picture before
        pointing.press({7000, 8000});
        surface.clear();
        drawPictureAxesSign(surface, s.acquisition.yAxisDown);
        drawScaleSegment(surface, s.acquisition, s.colours.tool, twip);
        ImageMarksView view;
        view.lastIndex = pointing.lastIndex();
        view.current = pointing.currentImage();
        view.metresPerUnit = s.frame.metresPerUnit;
        view.unitsPerTwip = twip;
        drawImageMarks(surface, s.measuredPoints, view, {s.colours.field, s.colours.velocity, 0});
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_ClickRecordedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
