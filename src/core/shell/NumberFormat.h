#pragma once

#include "shell/Dialogs.h"
#include <QString>
#include <optional>

namespace vortilo {

// A display pattern read once: "0.00E-0" is one mantissa digit, two fraction
// digits and an exponent of at least one digit signed only when negative;
// "###0.0#" is at least one integer digit and one or two fraction digits;
// other characters ("°", blanks) are kept as they stand around the number.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int integerDigits = 1;  // fixed: minimum integer digits; scientific: mantissa digits
    int fractionMin = 0;    // '0' after the point
    int fractionMax = 0;    // '0' and '#' after the point
    bool scientific = false;
    QChar exponentLetter = QLatin1Char('E');
    bool exponentPlus = false;  // "E+": the sign is always shown
    int exponentDigits = 1;     // minimum exponent digits
    bool general = false;       // no digit in the pattern: shortest plain form
};

NumberPattern parseNumberPattern(const QString& pattern);

// Formats a value with one of the program's display patterns ("0.00E-0",
// "0.0E-0", "0.0E-00", "#0.0", "###0.00", "#0.00", "##0.0", "###0.0#",
// "##0.0 °", "0.00" ...), with a comma or a point as decimal separator.
// Values are first taken to 15 significant digits, then rounded half away
// from zero, so 9.995 shows as "1,00E1" and 0.125 as "0,13" with "0.00".
// No digit grouping; NaN and infinities show as "NaN", "Inf", "-Inf".
QString formatNumber(double value, const QString& pattern, bool decimalComma);
QString formatNumber(double value, const NumberPattern& pattern, bool decimalComma);

// True when the system locale writes 9.81 without a point.
bool systemUsesDecimalComma();

// The separator check every typed number goes through: shows "Utiliser la
// virgule au lieu du point" or "Utiliser le point au lieu de la virgule"
// (warning icon, title "Paramètres régionaux") and returns false when the text
// uses the wrong separator.
bool checkDecimalSeparator(Dialogs& dialogs, const QString& text, bool decimalComma);

// Parses a typed number with the regional separator; nullopt when the text is
// not a number (empty, letters, wrong separator).
// Accepted: blanks around, a sign, digits with the regional separator, an
// exponent ("1,6E-19"). Refused: trailing junk, "inf", "nan", values out of
// the double range.
std::optional<double> parseNumber(const QString& text, bool decimalComma);

// The range most entries accept: 1e-40 <= |v| <= 1e40 (zero is outside).
bool magnitudeInRange(double value);
// Shows "Réessayer" (title "Saisie incorrecte") and returns false when the
// value is outside that range.
bool checkMagnitude(Dialogs& dialogs, double value, MessageIcon icon = MessageIcon::Warning);

}  // namespace vortilo
