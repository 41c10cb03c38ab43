/*
 * Runs the scene file commands. save writes the scene using the shared file dialog state. open
 * routes the chosen file by kind: scenes are read here, while videos and images go to their
 * windows through signals once dt is set and the trajectory is emptied. Each fallible step goes
 * through runSteps, whose false result stops the command. The StepPolicy cleanUp hooks restore the
 * previous file name or the default prompt. open and openNamed share prepareOpen and openChosen
 * and differ only in where the path comes from.
 */
#include "ui/scene/files/SceneFileCommands.h"

#include "render/Surface.h"
#include "scene/SceneFile.h"
#include "scene/SceneOpen.h"
#include "shell/CommandSteps.h"
#include "shell/FileIdentity.h"
#include "shell/NumberFormat.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ValuesPanel.h"
#include "ui/simulation/params/ParameterDialog.h"
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <optional>

namespace vortilo {

namespace {

constexpr double kImageDt = 0.04;  // s between two images
// Values written to settings.exportKind when an open starts, after a video open and after an image
// open.
constexpr int kSavedKindData = 1;
constexpr int kOpenedVideo = 4;
constexpr int kOpenedImage = 3;

}  // namespace

SceneFileCommands::SceneFileCommands(MainWindow& window, ParameterDialog& parameters)
    : window_(window), parameters_(parameters)
{
    window.bind(MenuId::mnusauve, this, &SceneFileCommands::save);
    window.bind(MenuId::mnucharge, this, &SceneFileCommands::open);
}

void SceneFileCommands::save()
{
    Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    FileDialogState& dialog = s.mainDialog;
    window_.restoreDefaultPrompt();

    // The scene takes the chosen name only once it is written there: a
    // cancelled dialog, a refused overwrite or a failed write leave the
    // name it had.
    const QString previousName = dialog.fileName;
    const QString previousTitle = dialog.fileTitle;
    auto keepPreviousName = [&] {
        dialog.fileName = previousName;
        dialog.fileTitle = previousTitle;
    };

    // The save proposal sets the export kind, filter index and default extension before the dialog
    // opens. A false result from runSteps ends the save with nothing else changed.
    const bool chosen = runSteps(d, {[&] {
                                     const SaveProposal proposal = saveProposal(s);
                                     s.settings.exportKind = proposal.exportKind;
                                     dialog.filter = sceneSaveFilter;
                                     dialog.defaultExt = proposal.defaultExt;
                                     dialog.filterIndex = proposal.exportKind;
                                     d.saveFile(dialog);
                                 }});
    if (!chosen) return;

    const QString path = dialog.fileName;
    // A target that would overwrite a medium open for acquisition is refused.
    if (!inputWrittenOver(path, s.acquisition.openMedia()).isEmpty()) {
        d.message(openInputRefusal(dialog.fileTitle), openInputTitle, MessageIcon::Warning);
        keepPreviousName();
        return;
    }
    // An existing target is replaced only on an explicit Yes.
    if (sceneTargetExists(path) &&
        d.message(overwriteQuestion(dialog.fileTitle), overwriteTitle, MessageIcon::Question,
                  MessageButtons::YesNo) != MessageAnswer::Yes) {
        keepPreviousName();
        return;
    }

    // written records that writeScene returned, so a run that finishes without writing still
    // restores the old name.
    bool written = false;
    StepPolicy policy;
    policy.cleanUp = keepPreviousName;
    const bool finished = runSteps(d,
                                   {
                                       [&] {
                                           writeScene(s, path, savesTrajectory(path));
                                           written = true;
                                       },
                                       [&] { noteSceneKind(s, path); },
                                   },
                                   policy);
    if (!finished) return;
    if (written) {
        // The scene takes the name only after the write.
        s.sceneNamed = true;
        window_.setSceneName(path);
    } else {
        keepPreviousName();
    }
    window_.redrawScene();
}

void SceneFileCommands::open()
{
    Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    FileDialogState& dialog = s.mainDialog;

    // Filter and export kind are reset before the dialog opens, so the dialog offers the open
    // filter.
    prepareOpen();
    const bool chosen = runSteps(d, {[&] { d.openFile(dialog); }});
    if (!chosen) return;
    openChosen(dialog.fileName);
}

void SceneFileCommands::openNamed(const QString& path)
{
    FileDialogState& dialog = window_.session().mainDialog;
    prepareOpen();
    // As if the dialog had chosen it: the next dialog starts from it.
    dialog.fileName = path;
    dialog.fileTitle = QFileInfo(path).fileName();
    openChosen(path);
}

void SceneFileCommands::prepareOpen()
{
    Session& s = window_.session();
    // Opening a file leaves the simplified view.
    if (window_.isSimplified()) window_.setSimplified(false);
    s.trajectory.measured = false;
    s.mainDialog.filter = sceneOpenFilter;
    s.settings.exportKind = kSavedKindData;
    s.mainDialog.filterIndex = 1;
}

void SceneFileCommands::openChosen(const QString& path)
{
    switch (openedFileKind(path)) {
    case OpenedFileKind::Unknown:
        window_.dialogs().message(unknownFormatMessage, unknownFormatTitle, MessageIcon::Warning);
        return;
    case OpenedFileKind::Video: openVideo(path); return;
    case OpenedFileKind::Image: openImage(path); return;
    case OpenedFileKind::SceneData:
    case OpenedFileKind::SceneTrajectory: openScene(path); return;
    }
}

void SceneFileCommands::showDtInParameters()
{
    const Session& s = window_.session();
    const QString dt = formatNumber(s.params.dt, s.formats.parameterFormat, s.decimalComma);
    parameters_.box(ParameterDialog::Dt)->setText(dt);
    window_.values().setValue(ValueRow::Dt, dt);
}

void SceneFileCommands::openVideo(const QString& path)
{
    Session& s = window_.session();
    // If emptying the trajectory does not finish, nothing else changes.
    if (!runSteps(window_.dialogs(), {[&] { emptyTrajectoryForOpen(s); }})) return;
    // MPEG files are read one image in three.
    const int frameStep = path.endsWith(QLatin1String("avi")) ? 1 : 3;
    s.params.dt = kImageDt * frameStep;
    s.trajectory.pointCount = 0;
    s.trajectory.measured = true;
    s.settings.exportKind = kOpenedVideo;
    showDtInParameters();
    emit videoFileChosen(path, frameStep);
}

void SceneFileCommands::openImage(const QString& path)
{
    Session& s = window_.session();
    if (!runSteps(window_.dialogs(), {[&] { emptyTrajectoryForOpen(s); }})) return;
    s.trajectory.measured = true;
    s.params.dt = kImageDt;
    showDtInParameters();
    s.settings.exportKind = kOpenedImage;
    // The scene and canvas are reset and resized before the image window takes over.
    window_.resetScene();
    window_.surface().clear();
    window_.applyResize();
    emit imageFileChosen(path);
}

void SceneFileCommands::openScene(const QString& path)
{
    Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    // The whole file is read into a scratch session before anything changes:
    // a damaged file leaves the scene and the canvas as they were, and a
    // retried read starts again from the scene as it is.
    std::optional<Session> opened;
    StepPolicy policy;
    policy.cleanUp = [this] { window_.restoreDefaultPrompt(); };
    runSteps(
        d,
        {
            [&] {
                // Each attempt starts from an empty result, so a retry does not keep a partial
                // read.
                opened.reset();
                try {
                    opened = readSceneForOpen(s, path);
                } catch (const AppError& e) {
                    // A damaged layout (text for a number, a file cut short)
                    // has no entry in the error table: say so rather than end
                    // in silence.
                    if (e.number() == errors::TypeMismatch || e.number() == errors::InputPastEnd)
                        d.message(unknownFormatMessage, unknownFormatTitle, MessageIcon::Warning);
                    // The error is rethrown so that runSteps sees the failed step.
                    throw;
                }
            },
            [&] {
                if (!opened) return;  // the read was skipped: nothing to show
                window_.resetScene();
                window_.restoreDefaultPrompt();
                window_.surface().clear();
                window_.applyResize();
                adoptOpenedScene(s, std::move(*opened));
                opened.reset();
                // Only trajectory files enable the mnufenetres entry.
                if (savesTrajectory(path)) window_.action(MenuId::mnufenetres).setEnabled(true);
                // The boxes show the values as read; finishSceneOpen keeps
                // only that shown precision.
                parameters_.fill(s);
                // The parameter boxes are filled before finishSceneOpen, because that step reads
                // the precision they show.
                finishSceneOpen(s);
                s.sceneNamed = true;
                window_.setSceneName(path);
                window_.redrawScene();
            },
        },
        policy);
}

}  // namespace vortilo
