// The drawing tools' costs: the full redraw of a million-point trajectory
// with every annotation store full against the same trajectory alone, and one
// move of the circle gesture's rubber band (erase, draw, labels).
#include "LongRun.h"
#include "shell/ScriptedDialogs.h"
#include "ui/app/CommandGroups.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MenuId.h"

#include "WindowBenchMain.h"
#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vortilo;

namespace {

// Number of trajectory points. fillParabolaAcrossTheArea also writes it into params.maxPoints.
constexpr int kPoints = 1000000;

// canvas points into the command groups installed on window. It is not owned here.
struct DrawingWindow {
    std::unique_ptr<MainWindow> window;
    CanvasInteraction* canvas = nullptr;
};

// Builds the window with scripted dialogs and installs the command groups. It then shows the
// window at 1280 × 770 and spins the event loop until the status bar is visible, so that each
// benchmark starts on a window that is already on screen.
DrawingWindow makeWindow()
{
    DrawingWindow w;
    w.window = std::make_unique<MainWindow>(std::make_unique<ScriptedDialogs>());
    w.canvas = &installCommandGroups(*w.window).shared.canvas;
    w.window->resize(1280, 770);
    w.window->show();
    while (!w.window->statusBar()->isVisible()) QApplication::processEvents();
    return w;
}

// A parabola across the drawing area, in the continuous-line style.
void fillTrajectory(Session& s)
{
    bench::fillParabolaAcrossTheArea(s, kPoints);
    s.runOptions.markerStyle = 2;
}

// Every store full, objects spread over the drawing area in several colours.
void fillStores(Session& s)
{
    AnnotationStores& a = s.annotations;
    const ColourNumber colours[] = {255, 65280, 16711680, 0, 16711935};
    auto& segments = a.segments;
    // Fills kSlots - 1 entries, indices 0 to count - 1. For example, segment 3 runs from (1100,
    // 1000) to (1400, 6000).
    segments.count = segments.kSlots - 1;
    for (int i = 0; i < segments.count; ++i)
        segments.items[i] = {500.0 + 200 * i, 1000, 800.0 + 200 * i, 6000, int(colours[i % 5])};
    auto& boxes = a.rectangles;
    boxes.count = boxes.kSlots - 1;
    for (int i = 0; i < boxes.count; ++i)
        boxes.items[i] = {600.0 + 400 * i, 1500, 900.0 + 400 * i, 2500, int(colours[i % 5])};
    auto& circles = a.circles;
    circles.count = circles.kSlots - 1;
    for (int i = 0; i < circles.count; ++i) {
        CircleShape& c = circles.items[i];
        c.centreX = 1000 + 900 * i;
        c.centreY = 4000;
        // The radius is 300 canvas units converted to metres through metresPerUnit.
        c.radius = float(300 * s.frame.metresPerUnit);
        c.colour = float(colours[i % 5]);
        // kind cycles through -1, 0 and 1 as i goes 0, 1, 2.
        c.kind = i % 3 - 1;
        c.endAngle = 2.5;
    }
    auto& texts = a.texts;
    texts.count = texts.kSlots - 1;
    for (int i = 0; i < texts.count; ++i) {
        TextShape& t = texts.items[i];
        t.x = 700 + 500 * i;
        t.y = 3000 + 100 * (i % 7);
        t.text = QStringLiteral("Texte %1").arg(i);
        t.bold = i % 2;
        // bold alternates with i, and fontSize cycles through 9 to 14.
        t.fontSize = 9 + i % 6;
        t.colour = int(colours[i % 5]);
    }
}

// The window is a function-local static, so it is built once and shared by the Arg(0) and Arg(1)
// runs and by every repetition. The trajectory is refilled and the stores are reset to defaults
// each time, so that the Arg(0) run never sees objects left by an earlier Arg(1) run.
void redrawMillionPoints(benchmark::State& state)
{
    static DrawingWindow w = makeWindow();
    Session& s = w.window->session();
    fillTrajectory(s);
    s.annotations = AnnotationStores{};
    if (state.range(0)) fillStores(s);
    // Only redrawScene is timed. The filling above stays outside the measure.
    for (auto _ : state) w.window->redrawScene();
    state.SetLabel(state.range(0) ? "every store full" : "no objects");
}

// This static is separate from the one in redrawMillionPoints. The menu action arms the circle
// gesture, the press fixes the centre, each iteration moves the rubber band, and the release after
// the loop ends the gesture.
void circleRubberBandMove(benchmark::State& state)
{
    static DrawingWindow w = makeWindow();
    w.window->action(MenuId::mnucerclecomplet).trigger();
    const QPointF centre(5000, 4000);
    w.canvas->press(centre, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // step cycles 1, 2, …, 199, 0. The x offset 100 + 10·step therefore ranges from 100 to
        // 2090 units, and each move differs from the previous one.
        step = (step + 1) % 200;
        w.canvas->move(centre + QPointF(100 + 10 * step, 0), Qt::LeftButton);
    }
    w.canvas->release(centre + QPointF(500, 0), Qt::LeftButton);
}

}  // namespace

BENCHMARK(redrawMillionPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(circleRubberBandMove)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
