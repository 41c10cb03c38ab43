#pragma once

#include "export/ExportTable.h"
#include "shell/Session.h"

namespace vortilo {

// The main window's rows, from TrajectoryStore (n = pointCount):
// - files: points 1..n-1 after the zero row, t = i*dt, x = x[i] - originX,
//   y = originY - y[i] (the store's y points down). The last point is left
//   out, as the files have always done.
// - Synchronie: positions from the start point instead of the origin;
// - clipboard: points 1..n with vx, vy, ax, ay as stored.
ExportTable mainWindowFileTable(const Session& session, ExportFormat format);
ExportTable mainWindowClipboardTable(const Session& session);

}  // namespace vortilo
