// The full scene redraw with a million stored points, on the screen image,
// for each of the eight marker styles.
#include "LongRun.h"
#include "shell/ScriptedDialogs.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"

#include "WindowBenchMain.h"
#include <QApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

std::unique_ptr<MainWindow> sceneWindow()
{
    auto window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
    window->addCommands<SceneRedraw>();
    window->resize(1280, 770);
    window->show();
    while (!window->statusBar()->isVisible()) QApplication::processEvents();

    // A parabola across the drawing area, with the usual scene around it.
    Session& s = window->session();
    bench::fillParabolaAcrossTheArea(s, kPoints);
    s.frame.axesDrawn = true;
    s.initialVelocity.vx = 3;
    s.initialVelocity.vy = 4;
    s.forces.gravityY = -9.81;
    return window;
}

void redrawMillionPoints(benchmark::State& state)
{
    static std::unique_ptr<MainWindow> window = sceneWindow();
    window->session().runOptions.markerStyle = int(state.range(0));
    for (auto _ : state) window->redrawScene();
    state.SetItemsProcessed(state.iterations() * kPoints);
}

}  // namespace

BENCHMARK(redrawMillionPoints)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
