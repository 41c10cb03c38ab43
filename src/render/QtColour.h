#pragma once

#include "shell/Colour.h"
#include <QColor>

namespace vortilo {

// Colour numbers keep red in the low byte; Qt keeps it in the high byte of
// the RGB triple. Every conversion goes through these two functions. Bits
// above the 24 colour bits are ignored.
inline QColor toQColor(ColourNumber c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

inline QRgb toQRgb(ColourNumber c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

inline ColourNumber fromQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return rgbColour(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace vortilo
