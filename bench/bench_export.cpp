/*
 * Measures exporting a million-point long run in three ways. The first writes a file per format
 * through writeExportFile, the second builds clipboard text, and the third writes the same bytes
 * with fopen and fwrite as the floor. Every benchmark reads the one Session that longRun builds on
 * first use, so the building is not timed. Each runs exactly three iterations.
 */
#include "LongRun.h"
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
#include "shell/Session.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace vortilo;

namespace {

constexpr int kPoints = 1000000;

// The long run of LongRun.h, seen from an origin at its first point.
const Session& longRun()
{
    // Built once, on the first call, and then shared by all benchmarks. dt = 1e-4 matches the 0.1
    // ms spacing fillLongRun uses.
    static const auto session = [] {
        auto s = std::make_unique<Session>();
        s->frame.originX = 4;
        s->frame.originY = 15;
        s->params.dt = 1e-4;
        bench::fillLongRun(s->trajectory, kPoints);
        return s;
    }();
    return *session;
}

// The whole export of a file item: the rows, the bytes, the file written.
void exportToFile(benchmark::State& state)
{
    // DenseRange(1, 4) below gives formats 1 to 4.
    const auto format = ExportFormat(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.out"));
    for (auto _ : state)
        writeExportFile(path, format, mainWindowFileTable(longRun(), format), true);
    // Bytes are iterations × the size of the file left after the last iteration.
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void clipboardCopy(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString text = clipboardText(mainWindowClipboardTable(longRun()), true);
        // Counts QString characters, which are UTF-16 units, not encoded bytes.
        bytes += text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(bytes);
}

// The floor: the same bytes as the largest export written with a plain fwrite.
void plainFwrite(benchmark::State& state)
{
    const auto format = ExportFormat(state.range(0));
    // The bytes are produced once, outside the loop, so each iteration times only the open, the
    // write and the close.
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
