#pragma once

#include "export/AnalysisPrograms.h"
#include "export/ProgramLaunch.h"
#include "shell/Dialogs.h"
#include <QWidget>
#include <array>

class QAction;
class QToolButton;

namespace vortilo {

class MainWindow;

// multitab, "Tableur": starts Généris, Regressi, Synchronie or Excel on the
// last exported file, and lets the user choose each program's path and the
// measurement file. The paths are fields 1 to 4 of the settings file.
// Modeless; hidden when the main window is minimised, closed by Quit.
class LauncherWindow : public QWidget {
    Q_OBJECT

public:
    explicit LauncherWindow(MainWindow& window);

    // Shows the window in front.
    void showLauncher();
    // "&Fichier de mesures": enabled by the exports, disabled by "&Tableur".
    void setMeasurementFileEnabled(bool enabled);

    // A click on a program's icon.
    void launch(AnalysisProgram program);
    // Its "&Chemin " item.
    void choosePath(AnalysisProgram program);
    // "&Fichier de mesures".
    void chooseMeasurementFile();

    QToolButton* icon(AnalysisProgram program) const { return icons_[std::size_t(program)]; }
    QAction* pathItem(AnalysisProgram program) const { return pathItems_[std::size_t(program)]; }
    QAction* measurementFileItem() const { return measurementFile_; }
    QAction* closeItem() const { return close_; }

    // The command a launch would start (tests, and the launch itself).
    ProgramCommand commandFor(AnalysisProgram program) const;

private:
    // The settings' path, asked for when no program is there.
    void askForMissingProgram(AnalysisProgram program);
    bool launcherReport(AnalysisProgram program, int number);

    MainWindow& w_;
    FileDialogState dialog_;  // Dialogue1 of the launcher
    std::array<QToolButton*, 4> icons_{};
    std::array<QAction*, 4> pathItems_{};
    QAction* measurementFile_ = nullptr;
    QAction* close_ = nullptr;
};

}  // namespace vortilo
