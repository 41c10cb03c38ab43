// The full scene redraw with a million stored points, on the screen image,
// for each of the eight marker styles.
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
    const double u = s.frame.metresPerUnit;
    s.frame.originX = 1200 * u;
    s.frame.originY = 6800 * u;
    s.frame.axesDrawn = true;
    s.initialVelocity.vx = 3;
    s.initialVelocity.vy = 4;
    s.forces.gravityY = -9.81;
    s.params.maxPoints = kPoints;
    s.trajectory.resize(kPoints);
    for (int i = 1; i <= kPoints; ++i) {
        const double f = double(i) / kPoints;
        s.trajectory.x[i] = (1200 + 10000 * f) * u;
        s.trajectory.y[i] = (6800 - 22000 * f * (1 - f)) * u;
        s.trajectory.vx[i] = 3;
        s.trajectory.vy[i] = 4 - 9.81 * f;
    }
    s.trajectory.pointCount = kPoints;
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
