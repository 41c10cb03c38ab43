#pragma once

#include "ui/video/VideoOpener.h"
#include <QObject>
#include <memory>

namespace vortilo {

class LauncherWindow;
class MainWindow;
class VideoTrajectoryWindow;
class VideoWindow;

// The main window's "&Vidéo": a video chosen, the scene reset, then the video
// window opened on it. "&Ouvrir" of a video opens the same window. The group
// owns the video window; the trajectory window is the main window's.
class VideoCommands : public QObject {
    Q_OBJECT

public:
    VideoCommands(MainWindow& window, LauncherWindow& launcher, VideoTrajectoryWindow& trajectory,
                  VideoOpener opener = openVideoFile);
    ~VideoCommands() override;

    void videoCommand();
    // "&Vidéo" without the dialog: the video named (from the command line).
    void openVideo(const QString& path);
    // A video picked by "&Ouvrir": the scene file command has already set
    // dt and the trajectory.
    void openChosenVideo(const QString& path, int frameStep);

    VideoWindow& videoWindow() const { return *video_; }
    VideoTrajectoryWindow& trajectoryWindow() const { return trajectory_; }

private:
    MainWindow& w_;
    VideoTrajectoryWindow& trajectory_;
    std::unique_ptr<VideoWindow> video_;
};

}  // namespace vortilo
