// Trajectory markers on the screen image: a run draws up to a million of them.
#include "render/ImageSurface.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace vortilo;

namespace {

constexpr int markerCount = 1'000'000;

// A projectile-like path over the default canvas: consecutive points are a
// fraction of a pixel apart, as in a long run with a small dt.
std::vector<QPointF> trajectory(int n)
{
    std::vector<QPointF> points(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        points[i] = QPointF(500 + 11000 * t, 7500 - 28000 * t * (1 - t));
    }
    return points;
}

// Points spread over the whole canvas: no marker repeats the previous one.
std::vector<QPointF> scattered(int n)
{
    std::vector<QPointF> points(n);
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65536.0;
    };
    for (int i = 0; i < n; ++i) points[i] = QPointF(12000 * next(), 8010 * next());
    return points;
}

void run(benchmark::State& state, const std::vector<QPointF>& points, MarkerShape shape,
         double half)
{
    ImageSurface surface(QSize(1600, 1000));
    surface.setCoordinates(QRectF(0, 0, 12000, 8010));
    for (auto _ : state) {
        surface.clear();
        surface.markers(shape, points.data(), qsizetype(points.size()), half, 65535);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    // Shown as time per marker.
    state.counters["per_marker"] =
        benchmark::Counter(double(points.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void crossesAlongTrajectory(benchmark::State& state)
{
    static const auto points = trajectory(markerCount);
    run(state, points, MarkerShape::Cross, 20);
}

void crossesScattered(benchmark::State& state)
{
    static const auto points = scattered(markerCount);
    run(state, points, MarkerShape::Cross, 20);
}

void largeCrossesScattered(benchmark::State& state)
{
    static const auto points = scattered(markerCount);
    run(state, points, MarkerShape::Cross, 100);
}

void squaresScattered(benchmark::State& state)
{
    static const auto points = scattered(markerCount);
    run(state, points, MarkerShape::Square, 20);
}

// The same crosses drawn stroke by stroke through the painter, for comparison
// (fewer of them: it is much slower).
void crossesThroughPainter(benchmark::State& state)
{
    static const auto points = scattered(20'000);
    ImageSurface surface(QSize(1600, 1000));
    surface.setCoordinates(QRectF(0, 0, 12000, 8010));
    for (auto _ : state) {
        surface.clear();
        surface.Surface::markers(MarkerShape::Cross, points.data(), qsizetype(points.size()), 20,
                                 65535);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["per_marker"] =
        benchmark::Counter(double(points.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(crossesAlongTrajectory)->Unit(benchmark::kMillisecond);
BENCHMARK(crossesScattered)->Unit(benchmark::kMillisecond);
BENCHMARK(largeCrossesScattered)->Unit(benchmark::kMillisecond);
BENCHMARK(squaresScattered)->Unit(benchmark::kMillisecond);
BENCHMARK(crossesThroughPainter)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
