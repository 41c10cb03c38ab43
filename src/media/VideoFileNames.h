#pragma once

#include <QString>

namespace vortilo {

// The open dialog's filter: the AVI and MPEG patterns first, then the
// containers FFmpeg also reads. Qt separates the patterns of one filter by
// blanks: "Fichiers vidéo (*.avi *.mpg *.m1v *.mp4 ...)".
QString videoFileFilter();

// True when the name ends with one of the filter's extensions (any case).
bool isVideoFileName(const QString& name);

}  // namespace vortilo
