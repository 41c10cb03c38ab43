/*
 * Builds one "&Chemin " item and one icon per analysis program, in the arrays indexed by program.
 * It also wires the launcher to the main window's minimise and quit. A launch is run as steps
 * through runSteps: first make sure a program path exists, asking for one if needed, then start
 * the command detached, then close. Failures go through launcherReport, which turns FileNotFound
 * into the program's own message. Every path choice is written to the settings file at once. All
 * three dialogs share dialog_, and each one resets its filter, index and name first.
 */
#include "ui/launcher/LauncherWindow.h"

#include "shell/AppError.h"
#include "shell/CommandSteps.h"
#include "shell/ErrorReport.h"
#include "shell/SettingsFile.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QToolButton>
#include <QVBoxLayout>

namespace vortilo {

namespace {

// A path names a program when a file is there.
bool programThere(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

LauncherWindow::LauncherWindow(MainWindow& window)
    : QWidget(&window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      w_(window)
{
    setObjectName(QStringLiteral("multitab"));
    setWindowTitle(QStringLiteral("Tableur"));

    auto* bar = new QMenuBar(this);
    QMenu* paths = bar->addMenu(QStringLiteral("&Chemin "));
    for (AnalysisProgram p : kAnalysisPrograms) {
        QAction* item = paths->addAction(QString::fromUtf8(programTexts(p).caption));
        connect(item, &QAction::triggered, this, [this, p] { choosePath(p); });
        pathItems_[std::size_t(p)] = item;
    }
    paths->addSeparator();
    measurementFile_ = paths->addAction(QStringLiteral("&Fichier de mesures"));
    connect(measurementFile_, &QAction::triggered, this, &LauncherWindow::chooseMeasurementFile);
    close_ = bar->addAction(QStringLiteral("&Fermer"));
    connect(close_, &QAction::triggered, this, &QWidget::close);

    auto* row = new QHBoxLayout;
    for (AnalysisProgram p : kAnalysisPrograms) {
        const AnalysisProgramTexts& t = programTexts(p);
        auto* button = new QToolButton(this);
        QString caption = QString::fromUtf8(t.caption);
        // Ampersands mark menu shortcuts, so they are removed from the button text; caption is
        // changed in place.
        button->setText(caption.remove(QLatin1Char('&')));
        button->setToolTip(QString::fromUtf8(t.tip));
        // 1200 × 900 twips, turned into pixels.
        button->setMinimumSize(shell::twipsToPixels(1200), shell::twipsToPixels(900));
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, [this, p] { launch(p); });
        row->addWidget(button);
        icons_[std::size_t(p)] = button;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(row);
    // Fixed size, no minimise or maximise button.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&window, &MainWindow::minimised, this, &QWidget::hide);
    connect(&window, &MainWindow::quitting, this, &QWidget::close);
}

void LauncherWindow::showLauncher()
{
    show();
    raise();
    activateWindow();
}

void LauncherWindow::setMeasurementFileEnabled(bool enabled)
{
    measurementFile_->setEnabled(enabled);
}

bool LauncherWindow::launcherReport(AnalysisProgram program, int number)
{
    // A missing program gets its own notFound text and counts as reported; any other number goes
    // to the common file-error report.
    if (number == errors::FileNotFound) {
        w_.dialogs().message(QString::fromUtf8(programTexts(program).notFound),
                             QString::fromUtf8(errorTitle), MessageIcon::Information);
        return true;
    }
    return reportFileError(w_.dialogs(), number);
}

ProgramCommand LauncherWindow::commandFor(AnalysisProgram program) const
{
    const Session& s = w_.session();
    const QString& path = programPath(s.settings, program);
    // With launchWithoutFile set, the program starts with no file argument.
    const QString file = s.exports.launchWithoutFile ? QString() : s.exports.lastExportFile;
    if (program != AnalysisProgram::Excel) return programCommand(path, file, winePath);
    // Excel is started alone, as it always was; by default the system's
    // spreadsheet stands in for it.
    if (path.isEmpty()) return spreadsheetCommand(file, findInstalledProgram);
    return programCommand(path, QString(), winePath);
}

void LauncherWindow::askForMissingProgram(AnalysisProgram program)
{
    const AnalysisProgramTexts& t = programTexts(program);
    Dialogs& d = w_.dialogs();
    d.message(QString::fromUtf8(t.missing), QString::fromUtf8(t.missingTitle),
              MessageIcon::Information);
    dialog_.filter = programPathFilter;
    dialog_.filterIndex = 1;
    dialog_.fileName = QString::fromUtf8(t.launchName);
    d.openFile(dialog_);
    QString& path = programPath(w_.session().settings, program);
    // A cancelled or empty choice stores the program's launch name as its path.
    path = dialog_.fileName.isEmpty() ? QString::fromUtf8(t.launchName) : dialog_.fileName;
    writeSettings(d, w_.session().settings);
}

void LauncherWindow::launch(AnalysisProgram program)
{
    Settings& settings = w_.session().settings;
    StepPolicy policy;
    policy.ownReport = [this, program](int number) { return launcherReport(program, number); };
    ProgramCommand command;
    runSteps(w_.dialogs(),
             {
                 [&] {
                     const QString& path = programPath(settings, program);
                     // Excel without a path does not prompt when a system spreadsheet was found.
                     const bool systemSpreadsheet = program == AnalysisProgram::Excel &&
                                                    path.isEmpty() &&
                                                    !commandFor(program).isEmpty();
                     if (!systemSpreadsheet && !programThere(path)) askForMissingProgram(program);
                 },
                 [&] {
                     // The command is built again here, because the first step may have changed
                     // the path. Both an empty command and a failed start are raised as
                     // FileNotFound.
                     command = commandFor(program);
                     if (command.isEmpty() ||
                         !QProcess::startDetached(command.program, command.arguments))
                         throw AppError(errors::FileNotFound);
                 },
                 [&] { close(); },
             },
             policy);
}

void LauncherWindow::choosePath(AnalysisProgram program)
{
    const QString proposed = QString::fromUtf8(programTexts(program).pathName);
    StepPolicy policy;
    policy.ownReport = [this](int number) { return reportFileError(w_.dialogs(), number); };
    runSteps(w_.dialogs(), {[&] {
                 dialog_.filter = programPathFilter;
                 dialog_.filterIndex = 1;
                 dialog_.fileName = proposed;
                 w_.dialogs().openFile(dialog_);
                 // A cancelled or empty choice stores the proposed path name.
                 programPath(w_.session().settings, program) =
                     dialog_.fileName.isEmpty() ? proposed : dialog_.fileName;
                 writeSettings(w_.dialogs(), w_.session().settings);
             }},
             policy);
}

void LauncherWindow::chooseMeasurementFile()
{
    ExportState& e = w_.session().exports;
    StepPolicy policy;
    policy.ownReport = [this](int number) { return reportFileError(w_.dialogs(), number); };
    runSteps(w_.dialogs(), {[&] {
                 dialog_.filter = programPathFilter;
                 // The measurement files show at once rather than the programs.
                 dialog_.filterIndex = 2;
                 dialog_.fileName = e.lastExportFile;
                 w_.dialogs().openFile(dialog_);
                 // Cancelling keeps the last export file unchanged.
                 if (!dialog_.fileName.isEmpty()) e.lastExportFile = dialog_.fileName;
             }},
             policy);
}

}  // namespace vortilo
