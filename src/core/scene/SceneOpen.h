#pragma once

#include "shell/Session.h"
#include <QString>

namespace vortilo {

// Ouvrir reads a scene file into a scratch session and gives it to the live
// one only once the whole file was read, so that a damaged file leaves the
// scene on screen as it was:
//   Session opened = readSceneForOpen(session, path);  // throws, live untouched
//   ... the window's resetScene, clear, resize ...
//   adoptOpenedScene(session, std::move(opened));
//   finishSceneOpen(session);                           // then redrawScene
// A retried read starts again from the live session, never from a half-read
// scratch.

// A copy of live emptied and reset as Ouvrir does before reading (the
// trajectory arrays sized with the maxPoints in force, resetSceneState on the
// canvas extent), then filled from the file. Throws AppError as readScene.
Session readSceneForOpen(const Session& live, const QString& path);

// Moves into live, which the window has reset meanwhile, every part of the
// session that a scene file fills (with what resetSceneState left in their
// fields the file does not hold); live keeps the rest (run state, options,
// dialogs).
void adoptOpenedScene(Session& live, Session&& opened);

}  // namespace vortilo
