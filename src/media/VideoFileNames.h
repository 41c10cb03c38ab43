#pragma once

#include <QString>

namespace vortilo {

// The open dialog's filter, in the program's "description|patterns" form:
// the AVI and MPEG patterns first, then the containers FFmpeg also reads,
// "Fichiers vidéo (*.avi;*.mpg;*.m1v;*.mp4;...)|*.avi;*.mpg;*.m1v;*.mp4;...".
QString videoFileFilter();

// True when the name ends with one of the filter's extensions (any case).
bool isVideoFileName(const QString& name);

}  // namespace vortilo
