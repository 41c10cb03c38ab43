/*
 * Runs the main window's video command: a file is chosen, opened through the video window's
 * opener, the session's scene is reset, and the decoded video is handed to the video window. The
 * constructor binds the menu entry to videoCommand, which passes the chosen path to openVideo;
 * openChosenVideo skips the scene reset. Each path opens and checks the file before it touches the
 * session.
 */
#include "ui/video/VideoCommands.h"

#include "acquisition/VideoFileNames.h"
#include "media/VideoFileNames.h"
#include "render/Surface.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"

namespace vortilo {

namespace {
// Written into the session settings each time openVideo resets the scene.
constexpr int kVideoExportKind = 4;
}  // namespace

VideoCommands::VideoCommands(MainWindow& window, LauncherWindow& launcher,
                             VideoTrajectoryWindow& trajectory, VideoOpener opener)
    : w_(window), trajectory_(trajectory),
      video_(std::make_unique<VideoWindow>(window, trajectory, launcher, std::move(opener)))
{
    window.bind(MenuId::mnuvideo, this, &VideoCommands::videoCommand);
}

VideoCommands::~VideoCommands() = default;

void VideoCommands::videoCommand()
{
    Dialogs& d = w_.dialogs();
    w_.setCommandCode(commands::Video1);
    QString path;
    FileDialogState& dialog = video_->openDialog();
    // The step fills path from the shared open dialog; a false result from runSteps or an empty
    // name ends the command before the scene is touched.
    const bool chosen = runSteps(d, {[&] {
                                     dialog.filter = videoFileFilter();
                                     dialog.filterIndex = 1;
                                     d.openFile(dialog);
                                     path = dialog.fileName;
                                 }});
    if (!chosen || path.isEmpty()) return;
    openVideo(path);
}

void VideoCommands::openVideo(const QString& path)
{
    Session& s = w_.session();
    Dialogs& d = w_.dialogs();
    // A file that cannot be decoded leaves the scene as it was.
    OpenedVideo video = video_->openChecked(path);
    if (!video.source) return;

    // The trajectory is resized to the session's point limit before the reset, so a failing resize
    // also returns with the scene intact.
    const bool resized = runSteps(d, {[&] { s.trajectory.resize(int(s.params.maxPoints)); }});
    if (!resized) return;
    // The frame step is worked out from the path before the reset.
    const int frameStep = defaultFrameStep(path);
    // The session fields below are set after the reset and before load, so the video window loads
    // against the new scene.
    w_.resetScene();
    s.settings.exportKind = kVideoExportKind;
    s.acquisition.acquisitionFile = path;
    s.trajectory.measured = true;
    w_.surface().clear();
    w_.applyResize();
    video_->load(std::move(video), path, frameStep);
}

// No reset and no trajectory resize here: only the file is opened and loaded with the frame step
// given.
void VideoCommands::openChosenVideo(const QString& path, int frameStep)
{
    OpenedVideo video = video_->openChecked(path);
    if (!video.source) return;
    video_->load(std::move(video), path, frameStep);
}

}  // namespace vortilo
