#include "scene/SceneFile.h"
#include "shell/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

// A long projectile run with a little drag: every coordinate needs its 15
// digits, as in a computed ".tra".
const Session& longRun()
{
    static const auto session = [] {
        auto s = std::make_unique<Session>();
        s->params.maxPoints = kPoints;
        s->params.dt = 1e-4;
        TrajectoryStore& t = s->trajectory;
        t.resize(kPoints);
        for (int i = 1; i <= kPoints; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double time = i * 1e-4;
            const double drag = std::exp(-0.05 * time);
            t.x[k] = 4 + 8 * time * drag;
            t.y[k] = 15 - 10 * time + 4.905 * time * time;
            t.vx[k] = 8 * drag;
            t.vy[k] = 10 - 9.81 * time;
            t.ax[k] = -0.4 * drag;
            t.ay[k] = -9.81;
        }
        t.pointCount = kPoints;
        return s;
    }();
    return *session;
}

void writeLongTrajectory(benchmark::State& state)
{
    const Session& s = longRun();
    qint64 bytes = 0;
    for (auto _ : state) {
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
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void readLongTrajectory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.tra"));
    writeScene(longRun(), path, true);
    const qint64 size = QFile(path).size();
    for (auto _ : state) {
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
