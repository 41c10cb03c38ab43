/*
 * Measures a scene file holding a million-point trajectory in three ways: encoded to bytes in
 * memory, saved to a file, and read back. The three benchmarks share one session, built on first
 * use by longRun. readLongTrajectory writes its file once before timing, then parses it into a new
 * Session on each iteration. Each benchmark reports its throughput in bytes.
 */
#include "LongRun.h"
#include "scene/SceneFile.h"
#include "shell/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

// The long run of LongRun.h, as a computed ".tra" holds it.
const Session& longRun()
{
    // The lambda runs once, on the first call, so the million points are filled only once for all
    // three benchmarks.
    static const auto session = [] {
        auto s = std::make_unique<Session>();
        s->params.maxPoints = kPoints;
        s->params.dt = 1e-4;
        bench::fillLongRun(s->trajectory, kPoints);
        return s;
    }();
    return *session;
}

void writeLongTrajectory(benchmark::State& state)
{
    const Session& s = longRun();
    qint64 bytes = 0;
    for (auto _ : state) {
        // The byte sizes are summed across iterations, so bytes processed is exact even if the
        // output length varied.
        const QByteArray out = sceneFileBytes(s, true);
        bytes += out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.SetBytesProcessed(bytes);
}

// The same, written to a file as Enregistrer and the command-line program do.
void saveLongTrajectory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.tra"));
    for (auto _ : state) writeScene(longRun(), path, true);
    // The file written by the last iteration stands for every iteration's size.
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void readLongTrajectory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.tra"));
    writeScene(longRun(), path, true);
    const qint64 size = QFile(path).size();
    for (auto _ : state) {
        // A new Session each pass keeps points from the previous read from carrying over;
        // maxPoints is set before the trajectory is emptied and the file is read.
        auto s = std::make_unique<Session>();
        s->params.maxPoints = kPoints;
        emptyTrajectoryForOpen(*s);
        readScene(*s, path);
        benchmark::DoNotOptimize(s->trajectory.pointCount);
    }
    state.SetBytesProcessed(state.iterations() * size);
}

}  // namespace

BENCHMARK(writeLongTrajectory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(saveLongTrajectory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(readLongTrajectory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_MAIN();
