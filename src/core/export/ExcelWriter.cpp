/*
 * Writes the ".xls" text as CR LF lines of comma-separated quoted items: a header, the main
 * window's zero row, then every table row, each cell a V text.
 */
#include "export/ExportText.h"
#include "export/ExportWriters.h"

namespace vortilo {

void writeExcel(ExportText& out, const ExportTable& table, bool decimalComma)
{
    const int columns = table.twoPoints() ? 5 : 3;
    if (table.twoPoints())
        out.quoted("t(s)").quoted("x1(m)").quoted("y1(m)").quoted("x2(m)").quoted("y2(m)");
    else
        out.quoted("t(s)").quoted("x(m)").quoted("y(m)");
    out.endLine();
    if (table.zeroRow()) {
        // quotedValue adds the commas, so with decimalComma a one-point zero row reads
        // "0,00E0","0,00E0","0,00E0".
        for (int c = 0; c < columns; ++c) out.quotedValue(0, decimalComma);
        out.endLine();
    }
    for (qsizetype i = 0; i < table.rowCount(); ++i) {
        const double* row = table.row(i);
        for (int c = 0; c < columns; ++c) out.quotedValue(row[c], decimalComma);
        out.endLine();
    }
}

}  // namespace vortilo
