#pragma once

#include "shell/Dialogs.h"

namespace vortilo {

struct Session;

// "&Enregistrer" and "&Ouvrir" of the video trajectory window, through the
// window's own file dialog. A cancelled dialog ends the command. The errors of
// the short file table (52, 64, 68, 71) show their message and the command
// goes on; a damaged file also says that it is not one of ours; the others
// show the error table's message, whose Retry runs the step again.

// Writes the acquisition; false when nothing was written. The file written
// becomes the acquisition file.
bool saveAcquisitionFile(Session& session, Dialogs& dialogs, FileDialogState& dialog,
                         bool relativeView);

// Reads a .vid file into the session; false (the session untouched) when
// nothing was read.
bool openAcquisitionFile(Session& session, Dialogs& dialogs, FileDialogState& dialog);
// The same without the dialog: the file named (a file opened from the
// command line).
bool readAcquisitionFile(Session& session, Dialogs& dialogs, const QString& path);

}  // namespace vortilo
