// The number forms: the typed-number parser, the display patterns, and the
// scene files' number text, which must always read back.

#include "FuzzSupport.h"
#include "scene/SceneNumberText.h"
#include "shell/NumberFormat.h"

#include <QString>
#include <cmath>
#include <cstdint>

using namespace vortilo;

namespace {

// The scene writer keeps 15 significant digits (7 for singles): what it
// writes must read back to a finite value that close to the original.
void checkSceneText(double v)
{
    const auto back = parseSceneNumber(sceneDoubleText(v));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::isfinite(*back));
    FUZZ_CHECK(std::fabs(*back - v) <= 1e-14 * std::fabs(v));

    const float f = static_cast<float>(v);
    if (std::isfinite(f)) {
        const auto single = parseSceneNumber(sceneSingleText(f));
        FUZZ_CHECK(single.has_value());
        FUZZ_CHECK(std::isfinite(static_cast<float>(*single)));
        FUZZ_CHECK(std::fabs(*single - f) <= 1e-6 * std::fabs(f));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool decimalComma = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The input is "text|pattern": a typed number and a display pattern.
    const qsizetype bar = bytes.indexOf('|');
    const QString text = QString::fromUtf8(bar < 0 ? bytes : bytes.left(bar));
    const QString pattern = bar < 0 ? QStringLiteral("0.00E-0")
                                    : QString::fromUtf8(bytes.mid(bar + 1));

    if (const auto typed = parseNumber(text, decimalComma)) {
        FUZZ_CHECK(std::isfinite(*typed));
        checkSceneText(*typed);
        (void)formatNumber(*typed, pattern, decimalComma);
    }
    if (const auto field = parseSceneNumber(bytes)) {
        if (std::isfinite(*field)) checkSceneText(*field);
        (void)formatNumber(*field, pattern, decimalComma);
    }
    return 0;
}
