#pragma once

#include <QRect>
#include <optional>

namespace vortilo {

// Where the video trajectory window is loaded, in twips of the screen, by the
// size of the main window: a large main window gets a large companion at a
// fixed place, a small one a small companion; otherwise the window keeps its
// design size where it stands (no position).
// The size of the window as it was designed, twips.
inline constexpr QSize kTrajectoryDesignSize(3885, 4800);

struct TrajectoryLoadPlace {
    QSize size;                // outer size, twips
    std::optional<QPoint> at;  // top-left corner, twips
};
TrajectoryLoadPlace trajectoryLoadPlace(QSize mainWindowTwips);

// The drawing coordinates of a window of that outer size: its width, and its
// height less the caption and the menu bar.
inline constexpr int kCaptionAndMenuTwips = 615;

// The left edge just right of the video window, pulled back so that the right
// edge does not pass the main window's right edge (never left of the main
// window). The window keeps its height on the screen.
int besideVideoWindow(const QRect& video, const QRect& mainWindow, int width);

}  // namespace vortilo
