// A whole "Tracé" in the main window, driven by its timer as the user would
// run it: engine steps, markers on the screen image and the live labels.
// The window is built once; each iteration runs the trajectory again.
#include "shell/ScriptedDialogs.h"
#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/RunCommands.h"
#include "ui/simulation/RunDriver.h"

#include "WindowBenchMain.h"
#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

using namespace vortilo;

namespace {

struct Window {
    std::unique_ptr<MainWindow> window;
    RunCommands* run = nullptr;

    Window()
    {
        window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
        window->resize(1280, 770);
        window->show();
        while (!window->statusBar()->isVisible()) QApplication::processEvents();
        const SharedPieces pieces = makeSharedPieces(*window);
        run = &window->addCommands<RunCommands>(pieces.canvas, pieces.magneticFrame);
    }
};

std::unique_ptr<Window> shared;

Window& sharedWindow()
{
    if (!shared) shared = std::make_unique<Window>();
    return *shared;
}

// A uniform motion that stays inside the drawing area for 80 s, in N steps.
void setUp(Session& s, int points, int style)
{
    s.frame.originX = 2000 * s.frame.metresPerUnit;
    s.frame.originY = 6500 * s.frame.metresPerUnit;
    s.initialVelocity.vx = 0.25;
    s.initialVelocity.vy = 0.1;
    s.forces.law = ForceLaw::ConstantForces;
    s.params.maxPoints = points;
    s.params.dt = 80.0 / points;
    s.runOptions.markerStyle = style;
    s.runOptions.temporisationOn = false;
}

void wholeTrace(benchmark::State& state)
{
    Window& w = sharedWindow();
    const int points = int(state.range(0));
    setUp(w.window->session(), points, int(state.range(1)));
    QAction* trace = &w.window->action(MenuId::mnutrace);
    for (auto _ : state) {
        trace->trigger();
        while (w.run->driver().isRunning() || !trace->isEnabled())
            QApplication::processEvents(QEventLoop::AllEvents);
    }
    if (w.window->session().trajectory.pointCount != points)
        state.SkipWithError("the run did not store every point");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

// Style 0 (small crosses) goes through the fast marker path; style 2
// (continuous line) draws a line per point.
BENCHMARK(wholeTrace)
    ->Args({8000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 2})
    ->ArgNames({"points", "style"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] { shared.reset(); });  // before the application goes
}
