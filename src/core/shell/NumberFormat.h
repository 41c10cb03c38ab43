#pragma once

#include "shell/Dialogs.h"
#include <QString>
#include <optional>

namespace vortilo {

// Formats a value with one of the program's display patterns ("0.00E-0",
// "0.0E-0", "0.0E-00", "#0.0", "###0.00", "#0.00", "##0.0", "###0.0#",
// "##0.0 °", "0.00" ...), with a comma or a point as decimal separator.
QString formatNumber(double value, const QString& pattern, bool decimalComma);

// True when the system locale writes 9.81 without a point.
bool systemUsesDecimalComma();

// The separator check every typed number goes through: shows "Utiliser la
// virgule au lieu du point" or "Utiliser le point au lieu de la virgule"
// (warning icon, title "Paramètres régionaux") and returns false when the text
// uses the wrong separator.
bool checkDecimalSeparator(Dialogs& dialogs, const QString& text, bool decimalComma);

// Parses a typed number with the regional separator; nullopt when the text is
// not a number (empty, letters, wrong separator).
std::optional<double> parseNumber(const QString& text, bool decimalComma);

}  // namespace vortilo
