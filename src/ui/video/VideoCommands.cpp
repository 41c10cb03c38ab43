#include "ui/video/VideoCommands.h"

#include "acquisition/VideoFileNames.h"
#include "render/Surface.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/VideoWindow.h"

namespace vortilo {

namespace {
constexpr int kVideoExportKind = 4;
}  // namespace

VideoCommands::VideoCommands(MainWindow& window, LauncherWindow& launcher, VideoOpener opener)
    : w_(window), trajectory_(std::make_unique<VideoTrajectoryWindow>(window)),
      video_(std::make_unique<VideoWindow>(window, *trajectory_, launcher, std::move(opener)))
{
    window.bind(MenuId::mnuvideo, this, &VideoCommands::videoCommand);
    connect(&window, &MainWindow::quitting, trajectory_.get(), &QWidget::close);
    connect(&window, &MainWindow::minimised, trajectory_.get(), [this] {
        if (trajectory_->isVisible()) trajectory_->showMinimized();
    });
}

VideoCommands::~VideoCommands() = default;

void VideoCommands::videoCommand()
{
    Session& s = w_.session();
    Dialogs& d = w_.dialogs();
    w_.setCommandCode(commands::Video1);
    QString path;
    FileDialogState& dialog = video_->openDialog();
    const bool chosen = runSteps(d, {[&] {
                                     dialog.filter = videoOpenFilter();
                                     dialog.filterIndex = 1;
                                     d.openFile(dialog);
                                     path = dialog.fileName;
                                 }});
    if (!chosen || path.isEmpty()) return;
    // A file that cannot be decoded leaves the scene as it was.
    OpenedVideo video = video_->openChecked(path);
    if (!video.source) return;

    const bool resized = runSteps(d, {[&] { s.trajectory.resize(int(s.params.maxPoints)); }});
    if (!resized) return;
    const int frameStep = defaultFrameStep(path);
    w_.resetScene();
    s.settings.exportKind = kVideoExportKind;
    s.acquisition.acquisitionFile = path;
    s.trajectory.measured = true;
    w_.surface().clear();
    w_.applyResize();
    video_->load(std::move(video), path, frameStep);
}

void VideoCommands::openChosenVideo(const QString& path, int frameStep)
{
    OpenedVideo video = video_->openChecked(path);
    if (!video.source) return;
    video_->load(std::move(video), path, frameStep);
}

}  // namespace vortilo
