#pragma once

#include "shell/Dialogs.h"
#include <QString>

namespace vortilo {

// What the exports leave for the analysis-program launcher, and the main
// window's export dialog.
struct ExportState {
    QString lastExportFile;         // full name of the file written last
    bool launchWithoutFile = true;  // the launcher starts a program alone
    // The exports keep a dialog of their own: sharing the scene's would give
    // the scene the export's name (status bar, next Enregistrer).
    FileDialogState dialog;
    // The scene's name when the last export was chosen: a scene named since
    // then gives the next proposed name.
    QString sceneNameAtExport;
};

}  // namespace vortilo
