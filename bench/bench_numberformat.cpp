/*
 * Times formatNumber on 1000 values of growing magnitude with three patterns, and parseNumber
 * reading those values back from their scientific text.
 */
#include "shell/NumberFormat.h"
#include <benchmark/benchmark.h>
#include <vector>

using namespace vortilo;

namespace {

// Values spread over the magnitudes a values table shows.
std::vector<double> sampleValues()
{
    std::vector<double> values;
    // Magnitudes grow by a factor of 1.037 per step, from 1.2345e-6 to about 7e9 after 999 steps.
    // Values at even i are negative.
    double v = 1.2345e-6;
    for (int i = 0; i < 1000; ++i) {
        values.push_back(i % 2 ? v : -v);
        v *= 1.037;
    }
    return values;
}

void formatWithPattern(benchmark::State& state, const char* pattern)
{
    const std::vector<double> values = sampleValues();
    const QString text = QString::fromUtf8(pattern);
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(formatNumber(v, text, true));
    }
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}

void parseTyped(benchmark::State& state)
{
    QStringList texts;
    // The texts are formatted once, outside the timed loop, so only parsing is measured.
    for (double v : sampleValues()) texts << formatNumber(v, QStringLiteral("0.00E-0"), true);
    for (auto _ : state) {
        for (const QString& t : texts) benchmark::DoNotOptimize(parseNumber(t, true));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

}  // namespace

BENCHMARK_CAPTURE(formatWithPattern, scientific, "0.00E-0");
BENCHMARK_CAPTURE(formatWithPattern, fixed, "###0.00");
BENCHMARK_CAPTURE(formatWithPattern, angle, "##0.0 °");
BENCHMARK(parseTyped);
BENCHMARK_MAIN();
