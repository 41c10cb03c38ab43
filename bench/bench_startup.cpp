// Start-up of the main window: built, settings read, resetScene, first resize
// and first redraw done; and a redraw on its own, with a stored trajectory.
#include "shell/ScriptedDialogs.h"
#include "ui/shell/MainWindow.h"

#include "WindowBenchMain.h"
#include <QApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vortilo;

namespace {

std::unique_ptr<MainWindow> startWindow()
{
    auto window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
    window->resize(1280, 770);
    window->show();
    // The first resize of the client area runs the resize handling and the redraw.
    while (!window->statusBar()->isVisible()) QApplication::processEvents();
    return window;
}

void startUp(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = startWindow();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void redrawWithTrajectory(benchmark::State& state)
{
    auto window = startWindow();
    Session& s = window->session();
    const int n = int(state.range(0));
    s.trajectory.resize(n);
    for (int i = 1; i <= n; ++i) {
        s.trajectory.x[i] = (1000 + 10000.0 * i / n) / 390.0;
        s.trajectory.y[i] = (7000 - 6000.0 * i / n) / 390.0;
    }
    s.trajectory.pointCount = n;
    for (auto _ : state) window->redrawScene();
}

}  // namespace

BENCHMARK(startUp)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawWithTrajectory)->Arg(8000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
