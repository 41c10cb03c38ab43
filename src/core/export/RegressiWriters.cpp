/*
 * Writes the two Regressi text formats from an ExportTable through ExportText: a fixed header
 * naming the variables and their units, then one text line per row. The header depends on whether
 * the table holds two points. The DOS header also picks its ordinate label from the table's source
 * and y orientation. Both formats share one row writer, so their numbers are identical, with an
 * all-zero line first when the table asks for one.
 */
#include "export/ExportText.h"
#include "export/ExportWriters.h"

#include <algorithm>

namespace vortilo {

namespace {

// The rows of both Regressi files: each value preceded by a blank.
void plainRows(ExportText& out, const ExportTable& table)
{
    // Five columns (t x1 y1 x2 y2) with two points, otherwise three (t x y); only that many values
    // are read from each row.
    const int columns = table.twoPoints() ? 5 : 3;
    // The zero row does not come from the table. It is written ahead of row 0 with the same column
    // count.
    if (table.zeroRow()) {
        for (int c = 0; c < columns; ++c) out.text(" ").plain(0);
        out.endLine();
    }
    for (qsizetype i = 0; i < table.rowCount(); ++i) {
        const double* row = table.row(i);
        for (int c = 0; c < columns; ++c) out.text(" ").plain(row[c]);
        out.endLine();
    }
}

// Each text goes on its own line, in the order given.
void lines(ExportText& out, std::initializer_list<const char*> texts)
{
    for (const char* t : texts) out.text(t).endLine();
}

}  // namespace

void writeRegressiDos(ExportText& out, const ExportTable& table)
{
    lines(out, {"EVARISTE REGRESSI 2.0", "Etude d'un mouvement par Vortilo"});
    if (table.twoPoints()) {
        lines(out, {" t x1 y1 x2 y2", "temps en s", "abscisse du premier point en m",
                    // The first point's axis is named downwards whatever the
                    // orientation, as the files have always said.
                    "ordonnee du premier point en m (axe vers le bas)",
                    "abscisse du second point en m", "ordonnee du second point en m",
                    "\xFB"
                    "5 UNITE VARIABLE",
                    "s", "m", "m", "m", "m", "Vortilo"});
    } else {
        // A main-window table always gets the label without a direction. Other sources name the
        // axis up or down from yAxisDown.
        const char* ordinate = table.source == ExportSource::MainWindow ? "ordonnee en m"
                               : table.yAxisDown ? "ordonnee en m (axe vers le bas)"
                                                 : "ordonnee en m (axe vers le haut)";
        lines(out, {" t x y", "temps en s", "abscisse en m", ordinate,
                    "\xFB"
                    "3 UNITE VARIABLE",
                    "s", "m", "m", "Vortilo"});
    }
    plainRows(out, table);
}

void writeRegressiWindows(ExportText& out, const ExportTable& table)
{
    // Unlike the DOS format, the descriptive comment comes after the variable blocks, in its own
    // PAGE COMMENT block.
    out.text("EVARISTE REGRESSI WINDOWS 1.0").endLine();
    if (table.twoPoints())
        lines(out, {"\xA3"
                    "5 NOM VAR",
                    "t", "x1", "y1", "x2", "y2",
                    "\xA3"
                    "5 UNITE VAR",
                    "s", "m", "m", "m", "m"});
    else
        lines(out, {"\xA3"
                    "3 NOM VAR",
                    "t", "x", "y",
                    "\xA3"
                    "3 UNITE VAR",
                    "s", "m", "m"});
    lines(out, {"\xA3"
                "1 PAGE COMMENT",
                "Etude d'un mouvement par Vortilo"});
    // The count is fileRowCount minus one, held at zero so it is never negative: 11 file rows give
    // "&10 VALEUR VAR", and 0 gives "&0".
    const qsizetype count = std::max<qsizetype>(table.fileRowCount() - 1, 0);
    out.text("&").text(QByteArray::number(count)).text(" VALEUR VAR").endLine();
    plainRows(out, table);
}

}  // namespace vortilo
