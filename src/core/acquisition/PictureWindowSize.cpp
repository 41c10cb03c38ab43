/*
 * Sizes an acquisition window by fitting the film into the room less the chrome, keeping its
 * proportions, then adding the chrome back.
 */
#include "acquisition/PictureWindowSize.h"

#include <algorithm>

namespace vortilo {

QSize pictureWindowSize(QSize room, QSize film, QSize chrome)
{
    const QSize free(std::max(1, room.width() - chrome.width()),
                     std::max(1, room.height() - chrome.height()));
    if (film.isEmpty()) return room;
    return film.scaled(free, Qt::KeepAspectRatio) + chrome;
}

}  // namespace vortilo
