/*
 * Binds the export menu items of the main window to three actions: writing the session's table to
 * a file in a chosen format, copying it to the clipboard, and showing the launcher of the analysis
 * programs. The file export records on the session whether the launcher has a file, the format
 * asked, the scene's name at that moment and the last file written. It then shows the launcher
 * whatever the dialog's outcome.
 */
#include "ui/export/ExportCommands.h"

#include "analysis/ModelComparison.h"
#include "export/ComparisonExport.h"
#include "export/ExportDialog.h"
#include "export/ExportWriters.h"
#include "export/MainWindowExport.h"
#include "ui/export/FileExport.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/shell/MainWindow.h"
#include <QGuiApplication>

namespace vortilo {

ExportCommands::ExportCommands(MainWindow& window, LauncherWindow& launcher)
    : w_(window), launcher_(launcher)
{
    // The four file formats share exportFile; each lambda passes only its format.
    window.bind(MenuId::mnuexcel, this, [this] { exportFile(ExportFormat::Excel); });
    window.bind(MenuId::mnuregressidos, this, [this] { exportFile(ExportFormat::RegressiDos); });
    window.bind(MenuId::mnuregressiwin, this,
                [this] { exportFile(ExportFormat::RegressiWindows); });
    window.bind(MenuId::mnusynchronie, this, [this] { exportFile(ExportFormat::Synchronie); });
    window.bind(MenuId::mnupressepapier, this, &ExportCommands::copyToClipboard);
    window.bind(MenuId::mnutableur, this, &ExportCommands::showLauncher);
}

void ExportCommands::exportFile(ExportFormat format)
{
    Session& s = w_.session();
    // Set before the dialog, so the launcher offers the measurement file; "&Tableur" sets both the
    // other way.
    s.exports.launchWithoutFile = false;
    launcher_.setMeasurementFileEnabled(true);
    // Stored as an int because the request binds a reference to it, and exportToFile writes the
    // filter chosen in the dialog back through that reference.
    s.settings.exportKind = int(format);
    const FileExportRequest request{
        s.exports.dialog,
        previousExportTitle(s),
        s.settings.exportKind,
        s.decimalComma,
        [&s](ExportFormat chosen) { return mainWindowFileTable(s, chosen); },
        s.acquisition.openMedia()};
    // The scene's name at this choice: a scene named later proposes its own.
    const QString sceneName = s.mainDialog.fileName;
    const QString written = exportToFile(w_.dialogs(), request);
    // The scene name is kept only when the dialog left a file title, so a cancelled dialog keeps
    // the earlier name; the path is kept only when a file was written.
    if (!s.exports.dialog.fileTitle.isEmpty()) s.exports.sceneNameAtExport = sceneName;
    if (!written.isEmpty()) s.exports.lastExportFile = written;
    launcher_.showLauncher();
}

void ExportCommands::copyToClipboard()
{
    const Session& s = w_.session();
    // A model compared with a measurement: the measured points beside it.
    const QString text = comparisonShowsModel(s)
                             ? comparisonClipboardText(s, s.decimalComma)
                             : clipboardText(mainWindowClipboardTable(s), s.decimalComma);
    // The vortilo:: qualifier is required: unqualified, the name would find this member function
    // rather than the free function.
    vortilo::copyToClipboard(*QGuiApplication::clipboard(), text);
}

void ExportCommands::showLauncher()
{
    // With no file, the launcher's measurement-file choice is disabled.
    w_.session().exports.launchWithoutFile = true;
    launcher_.setMeasurementFileEnabled(false);
    launcher_.showLauncher();
}

}  // namespace vortilo
