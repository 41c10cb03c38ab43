/*
 * Builds the tab-separated clipboard text that compares the measured motion with a model. It
 * writes one line per row from comparisonRows, through an ExportText that appends each Latin-1
 * piece to a QString.
 */
#include "export/ComparisonExport.h"

#include "analysis/ModelComparison.h"
#include "export/ExportText.h"
#include "shell/Session.h"
#include <cmath>

namespace vortilo {

QString comparisonClipboardText(const Session& s, bool decimalComma)
{
    const std::vector<ComparisonRow> rows = comparisonRows(s);
    QString text;
    text.reserve(qsizetype(rows.size()) * 10 * 11 + 96);
    // The pieces are Latin-1 bytes: "\xE9" is the "é" of "écart".
    ExportText out([&text](QByteArrayView piece) { text.append(QLatin1StringView(piece)); });
    out.text(
        "t(s)\tx(m)\ty(m)\tvx(m/s)\tvy(m/s)\tax(m/s2)\tay(m/s2)\txmod(m)\tymod(m)\t\xE9"
        "cart(m)");
    for (const ComparisonRow& r : rows) {
        out.endLine("\n");
        out.value(r.t, decimalComma);
        for (double v : {r.x, r.y, r.vx, r.vy, r.ax, r.ay, r.modelX, r.modelY, r.deviation}) {
            out.text("\t");
            // A NaN or infinite value, as past the model's end, leaves its cell empty, while the
            // TAB before it keeps the columns in place.
            if (std::isfinite(v)) out.shortValue(v, decimalComma);
        }
    }
    out.finish();
    return text;
}

}  // namespace vortilo
