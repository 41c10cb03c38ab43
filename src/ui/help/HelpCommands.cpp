/*
 * Sets up the help menu. The help, model and About windows are created as children of the main
 * window, hidden when it is minimised and closed when it quits, and three menu ids are bound to
 * their commands. Opening the documentation runs three steps in order: find a browser, asking the
 * user if the settings give none; find the index, asking if none is found; then start the browser
 * on the index through starter_, which defaults to QProcess::startDetached. Answers from the two
 * asks are written to the settings file, so the next call finds them without asking.
 */
#include "ui/help/HelpCommands.h"

#include "help/BuildInfo.h"
#include "help/DocumentationPath.h"
#include "shell/AppError.h"
#include "shell/CommandSteps.h"
#include "shell/SettingsFile.h"
#include "ui/help/AboutWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ModelWindow.h"
#include "ui/shell/MainWindow.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace vortilo {

namespace {

const char* const kBrowserTitle = "Chemin du Navigateur";
const char* const kDocumentationTitle = "Chemin de DocVortilo";
const char* const kBrowserFilter = "Tous fichiers (*.*)|*.*";
const char* const kDocumentationFilter =
    "Fichiers html (*.htm;*.html)|*.htm;*.html|Tous fichiers (*.*)|*.*";

// Show, raise and activate together, so a window that is already open but lies behind the main
// window still comes to the front.
template <class W>
void bringUp(W& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

HelpCommands::HelpCommands(MainWindow& window)
    : w_(window), starter_([](const QString& program, const QStringList& args) {
          return QProcess::startDetached(program, args);
      }),
      fallbacks_(defaultDocumentationIndexes(QCoreApplication::applicationDirPath()))
{
    // Windows of the main window, which owns them.
    help_ = new HelpWindow(&window);
    model_ = new ModelWindow(&window);
    // The About window receives a lambda rather than a fixed path, so it always sees the current
    // settings and fallbacks_, including any set later.
    about_ = new AboutWindow(
        window, [this] { return documentationIndex(); }, buildinfo::contactEmail());
    for (QWidget* w : {static_cast<QWidget*>(help_), static_cast<QWidget*>(model_),
                       static_cast<QWidget*>(about_)}) {
        // Minimising hides the helper windows instead of closing them, so they keep their state.
        // Quitting closes them.
        connect(&window, &MainWindow::minimised, w, &QWidget::hide);
        connect(&window, &MainWindow::quitting, w, &QWidget::close);
    }

    window.bind(MenuId::mnualgorithmes, this, &HelpCommands::showModel);
    window.bind(MenuId::mnusommaire, this, &HelpCommands::openDocumentation);
    window.bind(MenuId::mnuapropos, this, &HelpCommands::showAbout);
}

// The help opens on the command chosen last.
void HelpCommands::showHelp() { help_->openOn(w_.commandCode()); }

void HelpCommands::showModel() { bringUp(*model_); }

void HelpCommands::showAbout() { bringUp(*about_); }

QString HelpCommands::documentationIndex() const
{
    return findDocumentationIndex(w_.session().settings.documentationPath, fallbacks_);
}

QString HelpCommands::askBrowser()
{
    Dialogs& d = w_.dialogs();
    d.message(QStringLiteral("Sélectionner xdg-open, situé probablement dans le dossier\n"
                             "/usr/bin\n\nou\n\n"
                             "le programme d'un navigateur (firefox, chromium...), "
                             "situé probablement dans le même dossier"),
              QString::fromUtf8(kBrowserTitle), MessageIcon::Information);
    dialog_.filter = QString::fromUtf8(kBrowserFilter);
    dialog_.filterIndex = 1;
    // xdg-open is preselected because it hands the page to the desktop's own browser.
    dialog_.fileName = QStringLiteral("/usr/bin/xdg-open");
    d.openFile(dialog_);  // a cancel ends the command
    Settings& settings = w_.session().settings;
    settings.browserPath = dialog_.fileName;
    // Saving right away lets the next documentation request skip this question.
    writeSettings(d, settings);
    return settings.browserPath;
}

QString HelpCommands::askDocumentation()
{
    // The installed place first: that is where it probably is.
    const QString likely = fallbacks_.isEmpty()
                               ? QStringLiteral("/usr/share/doc/vortilo/html/index.html")
                               : fallbacks_.first();
    const QString folder = QFileInfo(likely).absolutePath();
    Dialogs& d = w_.dialogs();
    d.message(QStringLiteral("Sélectionner index.html, situé probablement dans le dossier\n%1")
                  .arg(folder),
              QString::fromUtf8(kDocumentationTitle), MessageIcon::Information);
    dialog_.filter = QString::fromUtf8(kDocumentationFilter);
    dialog_.filterIndex = 1;
    dialog_.fileName = likely;
    d.openFile(dialog_);
    Settings& settings = w_.session().settings;
    // The chosen path is stored without being checked here. documentationIndex checks it on later
    // calls.
    settings.documentationPath = dialog_.fileName;
    writeSettings(d, settings);
    return settings.documentationPath;
}

void HelpCommands::openDocumentation()
{
    Dialogs& d = w_.dialogs();
    QString browser, index;
    StepPolicy policy;
    // Error numbers raised inside the steps are reported through reportFileError on the same
    // dialogs.
    policy.ownReport = [&d](int number) { return reportFileError(d, number); };
    runSteps(
        d,
        {
            [&] {
                browser = findBrowserProgram(w_.session().settings.browserPath);
                // The answer goes back through findBrowserProgram, so a chosen file that is not
                // accepted leaves browser empty.
                if (browser.isEmpty()) browser = findBrowserProgram(askBrowser());
            },
            [&] {
                index = documentationIndex();
                if (index.isEmpty()) index = askDocumentation();
            },
            [&] {
                // If either lookup came back empty, the command ends without a further message.
                if (browser.isEmpty() || index.isEmpty()) return;
                // The index path is the browser's only argument.
                if (!starter_(browser, {index}))
                    d.message(
                        QStringLiteral("Le navigateur n'a pas pu être lancé : %1").arg(browser),
                        QString::fromUtf8(kBrowserTitle), MessageIcon::Information);
            },
        },
        policy);
}

}  // namespace vortilo
