/*
 * Writes the Synchronie text format: a title, the variable names and units with a zone between
 * them, then one line of values per row, led by a line of zeros when the table asks for one.
 * Values go through ExportText::value, so decimalComma chooses the decimal separator.
 */
#include "export/ExportText.h"
#include "export/ExportWriters.h"

namespace vortilo {

namespace {

// One print line of texts, a zone between two.
void zoned(ExportText& out, std::initializer_list<const char*> texts)
{
    // A zone goes only between two texts, never before the first or after the last.
    bool first = true;
    for (const char* t : texts) {
        if (!first) out.zone();
        out.text(t);
        first = false;
    }
    out.endLine();
}

void valueLine(ExportText& out, const double* values, int count, bool decimalComma)
{
    for (int c = 0; c < count; ++c) {
        if (c > 0) out.zone();
        out.value(values[c], decimalComma);
    }
    out.endLine();
}

}  // namespace

void writeSynchronie(ExportText& out, const ExportTable& table, bool decimalComma)
{
    const int columns = table.twoPoints() ? 5 : 3;
    out.text("Etude d'un mouvement par Vortilo").endLine();
    if (table.twoPoints()) {
        zoned(out, {"temps", "x1", "y1", "x2", "y2"});
        zoned(out, {"s", "m", "m", "m", "m"});
    } else {
        // Only the one-point header has an empty line between the title and the names.
        out.endLine();
        zoned(out, {"temps", "x", "y"});
        zoned(out, {"s", "m", "m"});
    }
    if (table.zeroRow()) {
        out.endLine();
        // Five zeros cover both column counts; valueLine reads only the first `columns`. An empty
        // line comes before this zero row.
        const double zeros[5] = {};
        valueLine(out, zeros, columns, decimalComma);
    }
    for (qsizetype i = 0; i < table.rowCount(); ++i)
        valueLine(out, table.row(i), columns, decimalComma);
}

}  // namespace vortilo
