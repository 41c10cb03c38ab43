// The measuring tools on a million points: the nearest-point search of a
// click, and the values table shown for the whole trajectory (the model
// built, the table placed and painted once).
#include "analysis/ToolResults.h"
#include "shell/ScriptedDialogs.h"
#include "ui/analysis/table/ValuesTable.h"
#include "ui/analysis/table/ValuesTableCommand.h"
#include "ui/analysis/table/ValuesTableModel.h"
#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"

#include "WindowBenchMain.h"
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QStatusBar>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

// A spiral through the drawing area, 1 m per 390 units as after Nouveau.
void fillSpiral(TrajectoryStore& t, int n)
{
    t.resize(n);
    t.pointCount = n;
    for (int i = 1; i <= n; ++i) {
        const double a = i * 1e-4;
        const double r = 3 + 4.0 * i / n;
        const auto k = std::size_t(i);
        t.x[k] = 16 + r * std::cos(a);
        t.y[k] = 10 + r * std::sin(a);
        t.vx[k] = -r * std::sin(a);
        t.vy[k] = r * std::cos(a);
        t.ax[k] = -r * std::cos(a);
        t.ay[k] = -r * std::sin(a);
    }
}

void nearestPoint(benchmark::State& state)
{
    TrajectoryStore t;
    fillSpiral(t, kPoints);
    const double s = 1 / 390.0;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(
            nearestTrajectoryPoint(t, s, flip ? 6000 : 5000, flip ? 4000 : 3500));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

struct TableWindow {
    std::unique_ptr<MainWindow> window;
    ValuesTableCommand* command = nullptr;

    TableWindow()
    {
        window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
        command = &installCommandGroups(*window).valuesTable;
        window->resize(1280, 770);
        window->show();
        while (!window->statusBar()->isVisible()) QApplication::processEvents();
        // A redraw keeps no more points than a run may store.
        window->session().params.maxPoints = kPoints;
        fillSpiral(window->session().trajectory, kPoints);
    }
};

// Resident memory of the process, in MB.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096 / 1e6;
}

void valuesTableShown(benchmark::State& state)
{
    TableWindow w;
    const double before = residentMegabytes();
    for (auto _ : state) {
        w.window->action(MenuId::mnuvaleurs).trigger();
        // The first paint of the cells in view.
        benchmark::DoNotOptimize(w.command->table().grab());
    }
    // What the table holds beyond the trajectory itself.
    state.counters["extra_MB"] = residentMegabytes() - before;
    state.counters["rows"] = w.command->model() ? w.command->model()->rowCount() : 0;
}

void valuesTableScrolledToTheEnd(benchmark::State& state)
{
    TableWindow w;
    w.window->action(MenuId::mnuvaleurs).trigger();
    ValuesTable& table = w.command->table();
    bool end = false;
    for (auto _ : state) {
        end = !end;
        if (end)
            table.scrollToBottom();
        else
            table.scrollToTop();
        benchmark::DoNotOptimize(table.grab());
    }
}

void valuesTableModel(benchmark::State& state)
{
    Session s;
    fillSpiral(s.trajectory, kPoints);
    for (auto _ : state) {
        ValuesTableModel model(s);
        benchmark::DoNotOptimize(model.cellText(kPoints, 6));
    }
}

}  // namespace

BENCHMARK(nearestPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(valuesTableShown)->Unit(benchmark::kMillisecond);
BENCHMARK(valuesTableScrolledToTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(valuesTableModel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
