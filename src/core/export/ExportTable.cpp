/*
 * Checks an exportKind against the enum's numbers 1 to 4, and names each format's file extension.
 */
#include "export/ExportTable.h"

namespace vortilo {

bool isExportFormat(int exportKind) { return exportKind >= 1 && exportKind <= 4; }

QString exportExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Excel: return QStringLiteral("xls");
    case ExportFormat::RegressiDos: return QStringLiteral("rrr");
    case ExportFormat::RegressiWindows: return QStringLiteral("rw3");
    case ExportFormat::Synchronie: return QStringLiteral("txt");
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace vortilo
