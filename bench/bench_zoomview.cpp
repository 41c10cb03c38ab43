// The acquisition picture of a 2160p film: a repaint of the fitted view, of
// the view at zoom 4 panned a little before each paint, and of the loupe,
// with a film's worth of marks drawn over the picture.
#include "render/acquisition/ImageMarks.h"
#include "ui/acquisition/ZoomView.h"

#include "WindowBenchMain.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace vortilo;

namespace {

const QSize kFilm(3840, 2160);
const QSize kRoom(1280, 720);  // the picture's room in a window beside the trajectory
constexpr int kMarks = 120;    // four seconds pointed at 30 images/s

QImage filmPicture(int n)
{
    QImage image(kFilm, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, kFilm.width(), kFilm.height());
    g.setColorAt(0, QColor(30, 90, 160));
    g.setColorAt(1, QColor(220, 200, 120));
    p.fillRect(image.rect(), g);
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(400 + 40 * n, 300 + 20 * n), 30, 30);
    return image;
}

std::unique_ptr<ZoomView> makeView()
{
    auto view = std::make_unique<ZoomView>();
    view->resize(kRoom);
    view->setPicture(filmPicture(0));
    view->setMarksPainter([](Surface& s, const MarkView& v) {
        for (int i = 0; i < kMarks; ++i)
            drawPointMark(s, QPointF(400 + 28 * i, 300 + 0.1 * i * i) * 15 * 480 / 2160,
                          rgbColour(255, 0, 0), v.unitsPerTwip);
    });
    return view;
}

// The viewport painted as on the screen.
void repaint(ZoomView& view, QImage& target)
{
    view.viewport()->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
}

void BM_FittedRepaint(benchmark::State& state)
{
    auto view = makeView();
    QImage target(view->viewport()->size(), QImage::Format_RGB32);
    repaint(*view, target);  // the reduced picture, made once per image
    for (auto _ : state) repaint(*view, target);
}

// The first paint of a new image at the fit: the picture is reduced then.
void BM_FittedNewImage(benchmark::State& state)
{
    auto view = makeView();
    QImage target(view->viewport()->size(), QImage::Format_RGB32);
    const QImage a = filmPicture(1), b = filmPicture(2);
    bool flip = false;
    for (auto _ : state) {
        view->setPicture((flip = !flip) ? a : b);
        repaint(*view, target);
    }
}

void BM_ZoomPanRepaint(benchmark::State& state)
{
    auto view = makeView();
    const double scale = double(state.range(0));
    view->zoomTo(scale, QPointF(kRoom.width(), kRoom.height()) / 2);
    QImage target(view->viewport()->size(), QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        // A drag's worth of movement between two paints, back and forth.
        const double step = (i++ / 40) % 2 ? -7 : 7;
        view->centreOn(
            view->unitsAt(QPointF(kRoom.width(), kRoom.height()) / 2 + QPointF(step, step / 2)));
        repaint(*view, target);
    }
}

void BM_LoupeRepaint(benchmark::State& state)
{
    auto view = makeView();
    view->show();
    view->setLoupe(true);
    QImage target(view->viewport()->size(), QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(300 + (i++ % 200), 300), QPointF(),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        repaint(*view, target);
    }
}

}  // namespace

BENCHMARK(BM_FittedRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FittedNewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomPanRepaint)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoupeRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
