#pragma once

#include "shell/Dialogs.h"
#include "shell/DisplayFormats.h"
#include <QString>
#include <optional>

namespace vortilo {

struct ScaleAnswer {
    double metresPerUnit = 0;  // the real length over the segment's length
    QString lengthText;        // the length as typed, kept for the labels and .vid files
};

// The end of the scale gesture of the video and image windows: a segment of
// zero length is refused ("Saisie de l'échelle incorrecte. Recommencer !"),
// then the real length is asked ("Distance réelle entre les 2 points
// sélectionnés (en m ) : ", default 1 in the short format) and checked: wrong
// decimal separator, cancel, and a magnitude outside 1e-40..1e40 (a text that
// is not a number counts as 0: "Réessayer") give nullopt, the scale unchanged.
std::optional<ScaleAnswer> askScale(Dialogs& dialogs, const DisplayFormats& formats,
                                    bool decimalComma, double segmentLength);

}  // namespace vortilo
