#pragma once

#include "export/ExportTable.h"
#include <QObject>

namespace vortilo {

class LauncherWindow;
class MainWindow;

// The main window's "&Tableau" > "&Exporter" items and "&Fichier" >
// "&Tableur": the trajectory of TrajectoryStore to a file of the four
// formats or to the clipboard, and the launcher of the analysis programs.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(MainWindow& window, LauncherWindow& launcher);

    // "&Excel", "Regressi pour Dos/&Généris", "&Regressi pour Windows",
    // "&Synchronie": the file, then the launcher shown on it.
    void exportFile(ExportFormat format);
    // "&Autre tableur / presse-papier".
    void copyToClipboard();
    // "&Tableur": the launcher, to start a program alone.
    void showLauncher();

private:
    MainWindow& w_;
    LauncherWindow& launcher_;
};

}  // namespace vortilo
