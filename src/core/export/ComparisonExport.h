#pragma once

#include <QString>

namespace vortilo {

struct Session;

// The main window's clipboard text while a model is compared with a
// measurement: one line per measured point, the columns of the usual text
// (t, x, y, vx, vy, ax, ay of the measurement, t from its first point) then
// the model at the same time and the distance between them, "xmod(m)",
// "ymod(m)", "écart(m)". The model's cells are empty past its end. Cells by
// TAB, lines by LF, no final line end, as the usual text.
QString comparisonClipboardText(const Session& session, bool decimalComma);

}  // namespace vortilo
