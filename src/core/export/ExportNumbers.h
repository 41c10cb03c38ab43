#pragma once

#include <QByteArray>

namespace vortilo {

// The number texts of the export files, written straight into a buffer: an
// export of a long trajectory writes millions of them.
//
// Each writer needs room for kMaxExportNumberChars at out and returns the end
// of the text.
inline constexpr int kMaxExportNumberChars = 40;

// P(v), the plain number of the Regressi files: up to 15 significant digits,
// "." as decimal point, no zero before it, a minus sign for negatives and one
// leading blank otherwise (" .04", "-.5", " 1.2E-05"). NaN and infinities,
// which no file reader takes for a number anyway, are " NaN", " Inf", "-Inf".
char* writePlainNumber(char* out, double value);

// V(v) and S(v): the "0.00E-0" and "0.0E-0" patterns of the display formats
// (one digit, the regional separator, two or one decimals, "E", an exponent
// signed only when negative), exactly as formatNumber writes them.
char* writeValueText(char* out, double value, bool decimalComma);
char* writeShortText(char* out, double value, bool decimalComma);

QByteArray plainNumber(double value);
QByteArray valueText(double value, bool decimalComma);
QByteArray shortText(double value, bool decimalComma);

}  // namespace vortilo
