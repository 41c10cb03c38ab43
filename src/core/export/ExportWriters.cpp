#include "export/ExportWriters.h"

namespace vortilo {

QByteArray exportFileBytes(ExportFormat format, const ExportTable& table, bool decimalComma)
{
    switch (format) {
    case ExportFormat::Excel: return excelFile(table, decimalComma);
    case ExportFormat::RegressiDos: return regressiDosFile(table);
    case ExportFormat::RegressiWindows: return regressiWindowsFile(table);
    case ExportFormat::Synchronie: return synchronieFile(table, decimalComma);
    }
    return {};
}

}  // namespace vortilo
