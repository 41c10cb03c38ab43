#pragma once

#include "shell/Colour.h"
#include <QString>

namespace vortilo {

// The eleven fields of the settings file, in file order.
struct Settings {
    QString regressiDosPath;
    QString generisPath;
    QString excelPath;
    QString synchroniePath;
    QString browserPath;
    QString documentationPath;
    int exportKind = 5;
    ColourNumber trajectoryColour = 65535;
    ColourNumber velocityColour = 16711680;
    ColourNumber fieldColour = 16776960;
    ColourNumber forceColour = 255;
};

}  // namespace vortilo
