#include "ui/video/VideoTrajectoryWindow.h"

namespace vortilo {

// Placeholder until the trajectory window lands.
VideoTrajectoryWindow::VideoTrajectoryWindow(MainWindow&) : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Trajectoire (vidéo)"));
}

void VideoTrajectoryWindow::redessine() {}
void VideoTrajectoryWindow::drawPointingMarks(int) {}
void VideoTrajectoryWindow::markPickedOrigin(double, double) {}
void VideoTrajectoryWindow::drawScaleSegment() {}
void VideoTrajectoryWindow::clearDrawing() {}
void VideoTrajectoryWindow::drawAxesSign() {}
void VideoTrajectoryWindow::resetViewForPointing() {}
void VideoTrajectoryWindow::setTwoPointMode(bool) {}

}  // namespace vortilo
