#include "export/ExportText.h"
#include "export/ExportWriters.h"

namespace vortilo {

namespace {

void header(ExportText& out, std::initializer_list<const char*> names)
{
    bool first = true;
    for (const char* n : names) {
        if (!first) out.text("\t");
        out.text(n);
        first = false;
    }
}

}  // namespace

QString clipboardText(const ExportTable& table, bool decimalComma)
{
    const int columns = table.columnCount();
    // Built a piece at a time straight into the text, with room for about 11
    // characters a cell: a long trajectory's text is large.
    QString text;
    text.reserve(table.rowCount() * columns * 11 + 64);
    ExportText out([&text](QByteArrayView piece) { text.append(QLatin1StringView(piece)); });
    switch (table.columns) {
    case ExportTable::Columns::Motion:
        header(out, {"t(s)", "x(m)", "y(m)", "vx(m/s)", "vy(m/s)", "ax(m/s2)", "ay(m/s2)"});
        break;
    case ExportTable::Columns::TwoPoints:
        header(out, {"t(s)", "x1(m)", "y1(m)", "x2(m)", "y2(m)"});
        break;
    case ExportTable::Columns::OnePoint: header(out, {"t(s)", "x(m)", "y(m)"}); break;
    }
    // The main window gives positions, velocities and accelerations with one
    // decimal; the acquisition windows give positions with two. In 1-point
    // mode with the y axis down, their rows have always ended with a TAB.
    const bool motion = table.columns == ExportTable::Columns::Motion;
    const bool trailingTab = table.columns == ExportTable::Columns::OnePoint &&
                             table.source != ExportSource::MainWindow && table.yAxisDown;
    for (qsizetype i = 0; i < table.rowCount(); ++i) {
        out.endLine("\n");
        const double* row = table.row(i);
        out.value(row[0], decimalComma);
        for (int c = 1; c < columns; ++c) {
            out.text("\t");
            if (motion)
                out.shortValue(row[c], decimalComma);
            else
                out.value(row[c], decimalComma);
        }
        if (trailingTab) out.text("\t");
    }
    out.finish();
    return text;
}

}  // namespace vortilo
