/*
 * Picks the format's writer and sends its text either into memory or into a QSaveFile, a piece at
 * a time.
 */
#include "export/ExportWriters.h"

#include "export/ExportFile.h"
#include "shell/AppError.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vortilo {

void writeExport(ExportText& out, ExportFormat format, const ExportTable& table, bool decimalComma)
{
    switch (format) {
    case ExportFormat::Excel: writeExcel(out, table, decimalComma); return;
    case ExportFormat::RegressiDos: writeRegressiDos(out, table); return;
    case ExportFormat::RegressiWindows: writeRegressiWindows(out, table); return;
    case ExportFormat::Synchronie: writeSynchronie(out, table, decimalComma); return;
    }
}

QByteArray exportFileBytes(ExportFormat format, const ExportTable& table, bool decimalComma)
{
    // A row of P texts takes up to about 19 characters a value.
    ExportText out(table.fileRowCount() * (table.twoPoints() ? 5 : 3) * 19 + 512);
    writeExport(out, format, table, decimalComma);
    return out.take();
}

void writeExportFile(const QString& path, ExportFormat format, const ExportTable& table,
                     bool decimalComma)
{
    checkExportTarget(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count of that write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw AppError(errors::DeviceIo);
    // Any throw from the writers, such as AppError 61 on a short write, discards the temporary
    // file before it passes on, so the target is left untouched.
    try {
        ExportText out(file);
        writeExport(out, format, table, decimalComma);
        out.finish();
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    // commit puts the finished file in place of the target.
    if (!file.commit()) throw AppError(errors::DeviceIo);
}

}  // namespace vortilo
