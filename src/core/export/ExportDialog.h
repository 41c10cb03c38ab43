#pragma once

#include "shell/Session.h"
#include <QString>

namespace vortilo {

inline const QString exportSaveFilter = QStringLiteral(
    "Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour Windows (*.rw3)|*.rw3|"
    "Synchronie (*.txt)|*.txt");

// The name the save dialog proposes: the previous title without its last
// four characters (its extension), then the extension ("chute.dat" and "rw3"
// give "chute.rw3"); nothing when the title is shorter than four characters.
QString proposedExportName(const QString& previousTitle, const QString& extension);

// The main window's previous title: that of its last file dialog, the
// scene's (Ouvrir, Enregistrer) or the last export's, whichever came last.
QString previousExportTitle(const Session& session);

}  // namespace vortilo
