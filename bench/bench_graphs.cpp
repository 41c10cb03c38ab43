// The full redraw of each time-graph window (axes, scales and every marker)
// with a million stored points, for each of the eight marker styles.
#include "shell/ScriptedDialogs.h"
#include "ui/analysis/graphs/GraphCommands.h"
#include "ui/analysis/graphs/QuantityGraphWindow.h"
#include "ui/analysis/graphs/TetaGraphWindow.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"

#include "WindowBenchMain.h"
#include <QApplication>
#include <QStatusBar>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace vortilo;

namespace {

// Points in the trajectory and in the angle store, and the items counted per redraw.
constexpr int kPoints = 1000000;

struct GraphScene {
    std::unique_ptr<MainWindow> window;
    GraphCommands* graphs = nullptr;
};

// A function-local static, built on first use and shared by all 24 argument pairs. SceneRedraw is
// added before GraphCommands, because GraphCommands takes it.
GraphScene& graphScene()
{
    static GraphScene scene = [] {
        GraphScene g;
        g.window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
        auto& redraw = g.window->addCommands<SceneRedraw>();
        g.graphs = &g.window->addCommands<GraphCommands>(redraw);
        g.window->resize(1280, 770);
        g.window->show();
        while (!g.window->statusBar()->isVisible()) QApplication::processEvents();

        // A damped pendulum of a million points, 10 000 s at dt = 0.01 s.
        Session& s = g.window->session();
        const double u = s.frame.metresPerUnit;
        s.frame.originX = 6000 * u;
        s.frame.originY = 6000 * u;
        s.params.dt = 0.01;
        s.params.maxPoints = kPoints;
        s.pendulum.initialAngle = 0.5;
        // kPoints + 1 entries, so indices 1 to kPoints hold the points.
        s.pendulum.angleStore.assign(kPoints + 1, 0.0);
        s.trajectory.resize(kPoints);
        for (int i = 1; i <= kPoints; ++i) {
            const double t = i * s.params.dt;
            // The amplitude decays with a 3000 s time constant. At t = 10,000 s the envelope is
            // 0.5 × e^(−3.33), about 0.018 rad.
            const double theta = 0.5 * std::exp(-t / 3000) * std::cos(3.13 * t);
            s.pendulum.angleStore[std::size_t(i)] = theta;
            // The bob hangs on a 1 m wire from the origin. Canvas y grows downwards, hence the
            // minus.
            s.trajectory.x[i] = s.frame.originX + std::sin(theta);
            s.trajectory.y[i] = s.frame.originY - (1 - std::cos(theta));
            s.trajectory.vx[i] = -1.5 * std::sin(3.13 * t);
            s.trajectory.vy[i] = 0.3 * std::sin(6.26 * t);
        }
        s.trajectory.pointCount = kPoints;
        // Both actions are enabled before the choose calls open the windows.
        g.window->action(MenuId::mnufenetres).setEnabled(true);
        g.window->action(MenuId::mnuteta).setEnabled(true);
        g.graphs->chooseQuantity(GraphQuantity::X);
        g.graphs->chooseQuantity(GraphQuantity::Vy);
        g.graphs->chooseTeta();
        return g;
    }();
    return scene;
}

GraphWindow& graphWindow(int which)
{
    GraphCommands& graphs = *graphScene().graphs;
    // which 0 and 1 map to graphWindow(1) and graphWindow(2), and 2 maps to the téta window.
    if (which == 2) return graphs.tetaWindow();
    return graphs.graphWindow(which + 1);
}

// Arguments: the window (0 fenetre1 x(t), 1 fenetre2 vy(t), 2 téta), the
// marker style.
void redrawGraphWindow(benchmark::State& state)
{
    GraphWindow& window = graphWindow(int(state.range(0)));
    // Written to the shared session before the timed loop. It stays set for the next benchmark.
    graphScene().window->session().runOptions.markerStyle = int(state.range(1));
    for (auto _ : state) window.redrawWindow();
    state.SetItemsProcessed(state.iterations() * kPoints);
}

}  // namespace

// 3 windows × 8 marker styles gives 24 runs.
BENCHMARK(redrawGraphWindow)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Frees the window while the QApplication still exists. The static GraphScene itself is
    // destroyed only after main returns, by which point its window pointer is already empty.
    return runWindowBenchmarks(argc, argv, [] { graphScene().window.reset(); });
}
