/*
 * Runs a file export in guarded stages, each under runSteps: the save dialog with a name, filter
 * and extension proposed from the format asked, then the checks on the chosen path, then the
 * building and writing of the table. The request holds references into the caller's dialog state
 * and format, so the file chosen and the filter picked come back to the caller through it. The
 * clipboard copy is a separate helper.
 */
#include "ui/export/FileExport.h"

#include "export/ExportDialog.h"
#include "export/ExportWriters.h"
#include "scene/SceneFile.h"
#include "shell/CommandSteps.h"
#include "shell/FileIdentity.h"
#include <QClipboard>
#include <QFileInfo>
#include <optional>

namespace vortilo {

QString exportToFile(Dialogs& dialogs, const FileExportRequest& request)
{
    FileDialogState& dialog = request.dialog;
    // A stored kind that is not a format falls back to Excel, so the proposed filter and extension
    // are always those of a real format.
    const ExportFormat asked = isExportFormat(request.exportKind) ? ExportFormat(request.exportKind)
                                                                  : ExportFormat::Excel;
    const bool chosen = runSteps(dialogs, {[&] {
                                     dialog.filter = exportSaveFilter;
                                     dialog.filterIndex = int(asked);
                                     dialog.defaultExt = exportExtension(asked);
                                     dialog.fileName = proposedExportName(request.previousTitle,
                                                                          exportExtension(asked));
                                     dialogs.saveFile(dialog);
                                 }});
    // A false result from runSteps and an empty file title both end the export with nothing
    // written.
    if (!chosen || dialog.fileTitle.isEmpty()) return {};

    const QString path = dialog.fileName;
    // Writing over one of the open videos or pictures is refused before the replace question is
    // asked.
    if (!inputWrittenOver(path, request.openInputs).isEmpty()) {
        dialogs.message(openInputRefusal(dialog.fileTitle), openInputTitle, MessageIcon::Warning);
        return {};
    }
    if (QFileInfo::exists(path) &&
        dialogs.message(overwriteQuestion(dialog.fileTitle), overwriteTitle, MessageIcon::Question,
                        MessageButtons::YesNo) != MessageAnswer::Yes)
        return {};

    // The filter chosen in the dialog decides the format written.
    if (isExportFormat(dialog.filterIndex)) request.exportKind = dialog.filterIndex;
    const ExportFormat format = ExportFormat(request.exportKind);
    // The table is built in its own step; the write step checks it, so an empty optional leaves no
    // file written.
    std::optional<ExportTable> table;
    bool written = false;
    runSteps(dialogs, {
                          [&] { table = request.rows(format); },
                          [&] {
                              if (!table) return;
                              writeExportFile(path, format, *table, request.decimalComma);
                              written = true;
                          },
                      });
    // written is set only after writeExportFile returns, so an abandoned step gives an empty
    // result.
    return written ? path : QString();
}

void copyToClipboard(QClipboard& clipboard, const QString& text)
{
    clipboard.clear();
    clipboard.setText(text);
}

}  // namespace vortilo
