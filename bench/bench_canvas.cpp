// One rubber-band move on the canvas: the initial-velocity drag erases the
// last shaft, draws the new one and refreshes the value labels. Measured as
// the move event alone, and with the repaint it schedules.
#include "shell/ScriptedDialogs.h"
#include "ui/app/CommandGroups.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/shell/MainWindow.h"

#include "WindowBenchMain.h"
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vortilo;

namespace {

struct Drag {
    std::unique_ptr<MainWindow> window;
    CanvasWidget* canvas = nullptr;
    bool flip = false;

    Drag()
    {
        window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
        installCommandGroups(*window);
        window->resize(1280, 770);
        window->show();
        while (!window->statusBar()->isVisible()) QApplication::processEvents();
        canvas = window->canvas();

        // An origin in the middle, Définir armed and the drag started there.
        WorldFrame& f = window->session().frame;
        f.originX = 6000 * f.metresPerUnit;
        f.originY = 4000 * f.metresPerUnit;
        window->action(MenuId::mnuvitdefin).trigger();
        send(QEvent::MouseButtonPress, QPointF(6000, 4000), Qt::LeftButton, Qt::LeftButton);
    }
    ~Drag() { send(QEvent::MouseButtonRelease, QPointF(6000, 4000), Qt::LeftButton, {}); }

    void send(QEvent::Type type, QPointF user, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF p = canvas->toPixel(user);
        QMouseEvent event(type, p, canvas->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    // Alternates between two ends so that every move changes the vector.
    void move()
    {
        flip = !flip;
        send(QEvent::MouseMove, flip ? QPointF(9000, 2500) : QPointF(8500, 3000), Qt::NoButton,
             Qt::LeftButton);
    }
};

void rubberBandMove(benchmark::State& state)
{
    Drag drag;
    for (auto _ : state) drag.move();
    QApplication::processEvents();
}

void rubberBandMoveAndRepaint(benchmark::State& state)
{
    Drag drag;
    for (auto _ : state) {
        drag.move();
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(rubberBandMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(rubberBandMoveAndRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
