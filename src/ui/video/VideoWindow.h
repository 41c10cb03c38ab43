#pragma once

#include "acquisition/PointNudge.h"
#include "acquisition/VideoPointing.h"
#include "export/ExportTable.h"
#include "render/ImageSurface.h"
#include "shell/Dialogs.h"
#include "tracking/PointTracker.h"
#include "ui/video/TrackingDriver.h"
#include "ui/video/VideoMenu.h"
#include "ui/video/VideoOpener.h"
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;

namespace vortilo {

class LauncherWindow;
class MainWindow;
class Surface;
class ZoomView;
struct MarkView;
class VideoTrajectoryWindow;

// "Traitement vidéo" (traiteavi): one frame of a video at a time, the scale
// set by a drag, then clicks on one or two points of each image, stored in
// session.measuredPoints; the positions go to the exports, the launcher or
// the main window. The trajectory window shows the marks while the user
// points. The rules of pointing live in acquisition/VideoPointing.
class VideoWindow : public QWidget {
    Q_OBJECT

public:
    // Starts an outside program without waiting; false when it could not start.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& args)>;

    VideoWindow(MainWindow& window, VideoTrajectoryWindow& trajectory, LauncherWindow& launcher,
                VideoOpener opener = openVideoFile);
    ~VideoWindow() override;

    // ---- Opening ----
    // The file through the opener; a file that cannot be used shows why and
    // returns an empty result, changing nothing.
    OpenedVideo openChecked(const QString& path);
    // The window opening on a video already opened: the state of a new
    // acquisition, the first frame shown, the window in front.
    void load(OpenedVideo video, const QString& path, int frameStep);
    // The open dialog of "&Vidéo" and "&Ouvrir".
    FileDialogState& openDialog() { return openDialog_; }

    // ---- Commands of the menu ----
    void openAnother();
    void startScale();
    void askOrigin();
    void setYAxisDown(bool down);
    void setTwoPoints(bool two);
    void askInterval();
    void askStep();
    void askMass();
    void askStiffness();
    void restart();
    void align(bool alongX);
    void showTrajectory();
    void openComments();
    void exportFile(ExportFormat format);
    void copyToClipboard();
    void showLauncher();
    void handOver(PointChoice which);
    void closeWindows();
    void help();
    // "Suivi &automatique": from the last image pointed, the object is found
    // on each next image and recorded as a click there, one image per tick
    // of the tracking driver, until the end of the video, a stop of the
    // tracker, Esc or any other command.
    void startTracking();
    void stopTracking();
    bool tracking() const;

    // ---- Gestures (picture units) and navigation ----
    void pressAt(QPointF units);
    void releaseAt(QPointF units);
    void nextImage();
    void previousImage();
    // Enter in "N°".
    void imageNumberEntered();

    // ---- What the window shows (tests) ----
    QAction& action(VideoMenuId id) const;
    QMenu& menu(VideoMenuId id) const;
    QMenuBar& menuBar() const { return *menuBar_; }
    ZoomView& picture() const { return *picture_; }
    QLineEdit& imageNumberBox() const { return *imageNumber_; }
    QLabel& valueLabel(int i) const { return *values_[std::size_t(i)]; }   // 0 x, 1 y, 2 t
    QLabel& statusPanel(int i) const { return *panels_[std::size_t(i)]; }  // 0..4
    QToolButton& previousButton() const { return *previous_; }
    QToolButton& nextButton() const { return *next_; }
    const ImageSurface& axesSign() const { return sign_; }
    const PointingState& pointing() const { return state_; }
    FrameRange frameRange() const;
    bool hasVideo() const { return source_ != nullptr; }
    TrackingDriver& trackingDriver() const { return *trackingDriver_; }
    QStatusBar& statusBar() const { return *status_; }
    void setProgramStarter(ProgramStarter starter) { starter_ = std::move(starter); }
    void setOpener(VideoOpener opener) { opener_ = std::move(opener); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A ".vid" file read by the trajectory window: its mode, orientation, dt
    // and scale shown here.
    void showReadAcquisition();
    void buildMenus();
    void buildControls();
    void bindMenus();
    void placePanels();

    // The frame of state_.position on the picture, when the video has it.
    void showFrame();
    // dt = frameInterval x frameStep, shown here and in the main window.
    void applyDt();
    void showScaleLength();
    void showValues(const PointReadout& r, bool withTime = true);
    void clearValues();
    void setValuesEnabled(bool enabled);
    void drawAxesSign();
    void switchOffMainTools();
    void afterMove(bool labelsEnabled);
    void highlightImage();
    void showSteppedImage();
    void recordPoint(QPointF units);
    void endScaleGesture(QPointF units);
    // Rows of the exports from the origin of the acquisition.
    ExportTable exportRows();

    // The picture's zoom, marks and arrow keys (VideoWindowPicture.cpp).
    void connectPicture();
    void paintPictureMarks(Surface& surface, const MarkView& view);
    // An arrow key: the point just recorded moves by `units`.
    void nudgeRecorded(QPointF units);
    // The largest size beside the trajectory window, with the film's proportions.
    void fitToScreen();
    void showZoomHelp();
    RecordedPoint recorded_;
    bool zoomHelpShown_ = false;

    MainWindow& w_;
    VideoTrajectoryWindow& trajectory_;
    LauncherWindow& launcher_;
    VideoOpener opener_;
    std::unique_ptr<FrameSource> source_;
    VideoProbe probe_;
    PointingState state_;
    FileDialogState openDialog_;
    FileDialogState exportDialog_;
    FileDialogState editorDialog_;
    ProgramStarter starter_;

    QMenuBar* menuBar_ = nullptr;
    std::array<QAction*, kVideoMenuIdCount> actions_{};
    std::array<QMenu*, kVideoMenuIdCount> menus_{};
    ZoomView* picture_ = nullptr;
    QLabel* signBox_ = nullptr;
    ImageSurface sign_;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QLineEdit* imageNumber_ = nullptr;
    std::array<QLabel*, 3> values_{};
    QStatusBar* status_ = nullptr;
    std::array<QLabel*, 5> panels_{};

    // One step of the automatic tracking: false when it ends.
    bool trackNextImage();
    // The image the tracking starts from (its points known), or -1.
    int trackingStartImage() const;
    std::vector<QPointF> pointedPixels(int image, QSize picture) const;
    void endTracking(const QString& message);
    TrackingDriver* trackingDriver_ = nullptr;
    std::vector<PointTracker> trackers_;
};

}  // namespace vortilo
