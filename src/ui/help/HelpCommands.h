#pragma once

#include "shell/Dialogs.h"
#include <QObject>
#include <QStringList>
#include <functional>

namespace vortilo {

class AboutWindow;
class HelpWindow;
class MainWindow;
class ModelWindow;

// The "&?" menu and the About item: the contextual help (F1, "&Aide
// contextuelle" and the "&?" of the acquisition windows all arrive through
// MainWindow::helpRequested), the model window, the About window and the
// documentation in the browser.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    // Starts an outside program without waiting; false when it could not start.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& args)>;

    explicit HelpCommands(MainWindow& window);

    void showHelp();  // on the command chosen last
    void showModel();
    void showAbout();
    // "&Documentation": the browser of the settings file on the documentation
    // index, asking for either when it cannot be found.
    void openDocumentation();

    // Where the documentation index is: the settings' path when the file
    // exists, else the first existing default; empty when none exists.
    QString documentationIndex() const;

    HelpWindow& helpWindow() const { return *help_; }
    ModelWindow& modelWindow() const { return *model_; }
    AboutWindow& aboutWindow() const { return *about_; }
    void setProgramStarter(ProgramStarter starter) { starter_ = std::move(starter); }
    // The places looked at after the settings' path (tests put theirs).
    void setDocumentationFallbacks(QStringList paths) { fallbacks_ = std::move(paths); }

private:
    QString askBrowser();
    QString askDocumentation();

    MainWindow& w_;
    HelpWindow* help_ = nullptr;
    ModelWindow* model_ = nullptr;
    AboutWindow* about_ = nullptr;
    ProgramStarter starter_;
    QStringList fallbacks_;
    FileDialogState dialog_;
};

}  // namespace vortilo
