#pragma once

#include <QColor>
#include <QFont>

namespace vortilo::shell {

// The window's colours and font. Colours given as &H00BBGGRR& in the design
// are written here as ordinary red, green, blue.
inline const QColor kWindowBack{192, 192, 192};   // &H00C0C0C0&
inline const QColor kWindowFore{128, 128, 128};   // &H00808080&
inline const QColor kCaptionBack{128, 255, 255};  // &H00FFFF80&
inline const QColor kValueBack{128, 255, 128};    // &H0080FF80&

inline QFont windowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Control sizes of the design are in twips: 15 twips per pixel at 96 dpi.
constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace vortilo::shell
