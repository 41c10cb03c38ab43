#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
#include "shell/Session.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

// A long projectile run with a little drag: every coordinate needs its 15
// digits, as in a computed trajectory.
const Session& longRun()
{
    static const auto session = [] {
        auto s = std::make_unique<Session>();
        s->frame.originX = 4;
        s->frame.originY = 15;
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

// The whole export of a file item: the rows, the bytes, the file written.
void exportToFile(benchmark::State& state)
{
    const auto format = ExportFormat(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.out"));
    for (auto _ : state)
        writeExportFile(path, format, mainWindowFileTable(longRun(), format), true);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void clipboardCopy(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString text = clipboardText(mainWindowClipboardTable(longRun()), true);
        bytes += text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(bytes);
}

// The floor: the same bytes as the largest export written with a plain fwrite.
void plainFwrite(benchmark::State& state)
{
    const auto format = ExportFormat(state.range(0));
    const QByteArray out = exportFileBytes(format, mainWindowFileTable(longRun(), format), true);
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("plain.out")).toLocal8Bit();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.constData(), "wb");
        if (!f) {
            state.SkipWithError("fopen");
            return;
        }
        std::fwrite(out.constData(), 1, std::size_t(out.size()), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * out.size());
}

}  // namespace

BENCHMARK(exportToFile)
    ->ArgName("format")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(clipboardCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(plainFwrite)
    ->ArgName("format")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
