// What leaves the video window: exports, the launcher, the hand-over to the
// main window, the comment file, and closing.
#include "ui/video/VideoWindow.h"

#include "acquisition/AcquisitionExport.h"
#include "acquisition/HandOver.h"
#include "acquisition/TrajectoryView.h"
#include "acquisition/VideoFileNames.h"
#include "export/ExportWriters.h"
#include "render/Surface.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "ui/export/FileExport.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vortilo {

namespace {

// The desktop opens the comment file in the user's text editor.
const QString kDesktopOpener = QStringLiteral("xdg-open");

// A program counts as found when it is on the search path or is itself an executable file.
bool programFound(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty() || QFileInfo(program).isExecutable();
}

}  // namespace

// Redraws the trajectory, stores the origin it gives as the session's anchor, then builds the
// table from image 0 to pointCount - 1 relative to that origin; with no points, lastImage is -1.
ExportTable VideoWindow::exportRows()
{
    Session& s = w_.session();
    trajectory_.redessine();
    const QPointF origin = acquisitionOrigin(s);
    s.acquisition.anchorX = origin.x();
    s.acquisition.anchorY = origin.y();
    AcquisitionRows rows;
    rows.source = ExportSource::VideoWindow;
    rows.lastImage = s.trajectory.pointCount - 1;
    rows.dt = s.params.dt;
    rows.referenceX = origin.x();
    rows.referenceY = origin.y();
    return acquisitionTable(s.measuredPoints, s.acquisition, rows);
}

void VideoWindow::exportFile(ExportFormat format)
{
    Session& s = w_.session();
    // The format is stored in the settings before the request reads exportKind from them.
    s.settings.exportKind = int(format);
    // The request carries a callback, so exportRows runs only when exportToFile asks for the rows.
    const FileExportRequest request{exportDialog_,
                                    exportDialog_.fileTitle,
                                    s.settings.exportKind,
                                    s.decimalComma,
                                    [this](ExportFormat) { return exportRows(); },
                                    s.acquisition.openMedia()};
    const QString written = exportToFile(w_.dialogs(), request);
    // An empty path means nothing was written; the last export file and the launch flag change
    // only on success.
    if (written.isEmpty()) return;
    s.exports.lastExportFile = written;
    s.exports.launchWithoutFile = false;
}

void VideoWindow::copyToClipboard()
{
    const Session& s = w_.session();
    // The clipboard gets the same rows as a file export, in the session's decimal style.
    vortilo::copyToClipboard(*QGuiApplication::clipboard(),
                             clipboardText(exportRows(), s.decimalComma));
    w_.dialogs().message(
        QStringLiteral("Ouvrir le tableur puis coller les données copiées dans le presse-papier."),
        QStringLiteral("Exportation des données"), MessageIcon::Information);
}

void VideoWindow::showLauncher()
{
    w_.restoreDefaultPrompt();
    // Both acquisition windows are minimized before the launcher shows with its measurement-file
    // entry enabled.
    showMinimized();
    trajectory_.showMinimized();
    launcher_.setMeasurementFileEnabled(true);
    launcher_.showLauncher();
}

void VideoWindow::handOver(PointChoice which)
{
    Session& s = w_.session();
    const bool first = which == PointChoice::First;
    // Both points are measured from the same origin, the one the exports use.
    if (first) trajectory_.redessine();
    const QPointF origin = acquisitionOrigin(s);
    s.acquisition.anchorX = origin.x();
    s.acquisition.anchorY = origin.y();
    // Handing over point 2 skips the redraw and leaves the trajectory window shown.
    if (first) trajectory_.hide();
    w_.restoreDefaultPrompt();

    // The main window's origin is zeroed and the trajectory marked as measured before the
    // positions arrive.
    s.frame.originX = s.frame.originY = 0;
    s.trajectory.measured = true;
    // A new measurement: the reference of a comparison was the one before.
    s.comparison = {};
    // The chosen point's positions, taken relative to the origin, are handed over with the
    // session's dt.
    handOverPositions(
        s.trajectory,
        relativePositions(s.measuredPoints, which, s.trajectory.pointCount, origin.x(), origin.y()),
        s.params.dt);
    if (first)
        w_.setStatusPrompt(QStringLiteral(
            "L'axe Oy est orienté vers le haut dans le module principal de Vortilo : Les "
            "composantes selon cet axe seront de signe opposées à leurs valeurs précédemment "
            "affichées."));
    showMinimized();
    trajectory_.showMinimized();
    // The main window's surface is cleared down to a box drawn from the area bounds in the frame
    // colour.
    Surface& canvas = w_.surface();
    canvas.clear();
    const WorldFrame& f = s.frame;
    canvas.box({f.areaLeft, f.areaTop}, {f.areaRight, f.areaBottom}, s.colours.frame);
}

void VideoWindow::openComments()
{
    Session& s = w_.session();
    Dialogs& d = w_.dialogs();
    // With no acquisition file there is no comment file to open.
    if (s.acquisition.acquisitionFile.isEmpty()) return;
    QString& chosen = s.acquisition.commentEditor;
    // With no editor chosen yet, the desktop opener is tried.
    QString editor = chosen.isEmpty() ? kDesktopOpener : chosen;
    if (!programFound(editor)) {
        d.message(QStringLiteral("Sélectionner l'éditeur de texte (gedit, mousepad, kate...)"),
                  QStringLiteral("Chemin de l'éditeur de texte"), MessageIcon::Information);
        // A failing file dialog throws AppError; its number goes to the file error report and the
        // command ends.
        try {
            editorDialog_.filter = QStringLiteral("Tous fichiers (*.*)|*");
            d.openFile(editorDialog_);
        } catch (const AppError& e) {
            reportFileError(d, e.number());
            return;
        }
        if (editorDialog_.fileName.isEmpty()) return;
        // The picked editor is kept in the session, so the question is skipped next time while
        // that program is found.
        editor = chosen = editorDialog_.fileName;
    }

    const QString path = commentFilePath(s.acquisition.acquisitionFile);
    if (!QFileInfo::exists(path)) {
        const QString question =
            QStringLiteral("Le fichier ") + path +
            QStringLiteral(" n'est pas dans le dossier courant. Voulez-vous le créer ?");
        if (d.message(question, QStringLiteral("Commentaires"), MessageIcon::Question,
                      MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        // Opening for writing creates an empty file, which QFile closes when it goes out of scope.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            reportFileError(d, errors::BadFileName);
            return;
        }
    }
    // starter_ returns false when the editor cannot be started.
    if (!starter_(editor, {path}))
        d.message(QStringLiteral("Editeur de texte introuvable"), QString::fromUtf8(errorTitle),
                  MessageIcon::Information);
}

void VideoWindow::closeWindows()
{
    w_.session().settings.exportKind = 4;
    // Both windows are hidden, not closed.
    hide();
    trajectory_.hide();
}

}  // namespace vortilo
