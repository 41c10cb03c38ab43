#pragma once

#include "shell/Dialogs.h"
#include "shell/DisplayFormats.h"
#include <optional>

namespace vortilo {

// The number questions of the video window's "&Initialiser" menu. Each
// returns the accepted value, or nullopt when the answer was empty, refused
// (its message already shown) or cancelled: the previous value stays.

// "&Intervalle de temps": s between two frames, 0 < value <= 1.
std::optional<double> askFrameInterval(Dialogs& dialogs, const DisplayFormats& formats,
                                       bool decimalComma, double current);
// "&Options": frames per pointed image, 1..30, the integer part kept.
std::optional<int> askFrameStep(Dialogs& dialogs, bool decimalComma, int current);
// "&m": the mass of the mobile, kg.
std::optional<double> askMass(Dialogs& dialogs, const DisplayFormats& formats, bool decimalComma,
                              double current);
// "&k": the stiffness of the spring, N/m (the default shown is 0).
std::optional<double> askStiffness(Dialogs& dialogs, const DisplayFormats& formats,
                                   bool decimalComma);

}  // namespace vortilo
