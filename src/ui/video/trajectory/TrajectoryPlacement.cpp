/*
 * Chooses the trajectory window's load size and place from the main window's size, and its left
 * edge beside the video window.
 */
#include "ui/video/trajectory/TrajectoryPlacement.h"

#include <algorithm>

namespace vortilo {

TrajectoryLoadPlace trajectoryLoadPlace(QSize main)
{
    if (main.width() > 15000 && main.height() > 11000) return {{6700, 6800}, QPoint(8700, 2350)};
    if (main.width() < 10000 && main.height() < 8500) return {{4000, 5000}, QPoint(6500, 920)};
    return {kTrajectoryDesignSize, std::nullopt};
}

int besideVideoWindow(const QRect& video, const QRect& mainWindow, int width)
{
    // Example: a video window at 1000 that is 5000 wide gives 6000. A 4000-wide window inside a
    // main window at 0 that is 9000 wide is then pulled back to 5000.
    int left = video.left() + video.width();
    left = std::min(left, mainWindow.left() + mainWindow.width() - width);
    left = std::max(left, mainWindow.left());
    return left;
}

}  // namespace vortilo
