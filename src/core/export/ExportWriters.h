#pragma once

#include "export/ExportTable.h"
#include "export/ExportText.h"
#include <QByteArray>
#include <QString>

namespace vortilo {

// One writer per format: the bytes of the file for a table of rows, with the
// source's rules (zero row, orientation, one or two points). V and S texts
// take the regional decimal separator.

// ".xls": write lines of quoted texts (header, zero row, rows of V texts).
void writeExcel(ExportText& out, const ExportTable& table, bool decimalComma);
// ".rrr", Regressi for DOS and Généris: the header lines, then rows of P(v).
void writeRegressiDos(ExportText& out, const ExportTable& table);
// ".rw3", Regressi for Windows: the header lines with the row count, then
// rows of P(v).
void writeRegressiWindows(ExportText& out, const ExportTable& table);
// ".txt", Synchronie: print zones of V texts.
void writeSynchronie(ExportText& out, const ExportTable& table, bool decimalComma);

void writeExport(ExportText& out, ExportFormat format, const ExportTable& table, bool decimalComma);
// The bytes of the file, in memory.
QByteArray exportFileBytes(ExportFormat format, const ExportTable& table, bool decimalComma);
// The file written through a temporary file renamed over the target, so a
// failed export leaves any earlier file whole (errors as saveExportFile).
void writeExportFile(const QString& path, ExportFormat format, const ExportTable& table,
                     bool decimalComma);

// The clipboard text: cells joined by TAB, lines by LF, no final line end.
// The main window's table (Motion columns) takes S texts after the time.
QString clipboardText(const ExportTable& table, bool decimalComma);

}  // namespace vortilo
