/*
 * Proposes the save dialog's file name from the title the main window used last.
 */
#include "export/ExportDialog.h"

namespace vortilo {

QString proposedExportName(const QString& previousTitle, const QString& extension)
{
    if (previousTitle.size() < 4) return {};
    return previousTitle.left(previousTitle.size() - 4) + QLatin1Char('.') + extension;
}

QString previousExportTitle(const Session& session)
{
    const ExportState& e = session.exports;
    // The scene's title is used until an export has a title, and again once the scene's file name
    // differs from the one recorded at the last export.
    if (e.dialog.fileTitle.isEmpty() || session.mainDialog.fileName != e.sceneNameAtExport)
        return session.mainDialog.fileTitle;
    return e.dialog.fileTitle;
}

}  // namespace vortilo
