#pragma once

#include <QSize>

namespace vortilo {

// The size of an acquisition window whose picture keeps the film's
// proportions and is as large as `room` allows (the screen's free area
// less what stands beside the window). `chrome` is what the window adds to
// its picture: menus, controls, status bar, frame. A film unknown yet
// gives the room's size.
QSize pictureWindowSize(QSize room, QSize film, QSize chrome);

}  // namespace vortilo
