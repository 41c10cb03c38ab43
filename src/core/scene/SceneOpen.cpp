/*
 * Reads the file into a copy of the live session, then copies the parts a scene file fills back
 * into live one field at a time. A throw from readScene therefore leaves live as it was.
 */
#include "scene/SceneOpen.h"

#include "scene/SceneFile.h"
#include "shell/ResetScene.h"

namespace vortilo {

Session readSceneForOpen(const Session& live, const QString& path)
{
    // Starting from a copy of live means the emptying, the reset and the read all work with the
    // settings and limits now in force.
    Session scratch = live;
    emptyTrajectoryForOpen(scratch);
    resetSceneState(scratch, kCanvasRight, kCanvasBottom);
    readScene(scratch, path);
    return scratch;
}

void adoptOpenedScene(Session& live, Session&& opened)
{
    live.frame = opened.frame;
    live.scales = opened.scales;
    live.colours = opened.colours;
    live.initialVelocity = opened.initialVelocity;
    live.forces = opened.forces;
    live.fields = opened.fields;
    // The lists and strings are moved and the rest copied, so opened is left partly moved-from and
    // must not be used after this call.
    live.forceList = std::move(opened.forceList);
    live.balance = opened.balance;
    live.specialForces = std::move(opened.specialForces);
    live.annotations = std::move(opened.annotations);
    live.params = opened.params;
    live.trajectory = std::move(opened.trajectory);
    live.settings.exportKind = opened.settings.exportKind;
    live.mainDialog.defaultExt = opened.mainDialog.defaultExt;
}

}  // namespace vortilo
