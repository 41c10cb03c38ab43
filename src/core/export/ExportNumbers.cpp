/*
 * Writes numbers into caller buffers in the forms the export texts need: the plain Regressi form
 * through writeSceneDouble, and the scientific V and S forms through one writer with two or one
 * decimals. The QByteArray helpers wrap each writer around a stack buffer of kMaxExportNumberChars
 * bytes.
 */
#include "export/ExportNumbers.h"

#include "scene/FifteenDigits.h"
#include "scene/SceneNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vortilo {

namespace {

char* writeNonFinite(char* out, double value)
{
    const char* text = std::isnan(value) ? "NaN" : value > 0 ? "Inf" : "-Inf";
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
}

// The scientific patterns: the value first taken to 15 significant digits,
// as every display pattern does, then rounded half away from zero to
// 1 + decimals digits (so 9.995 gives 1,00E1).
char* writeScientific(char* out, double value, int decimals, bool decimalComma)
{
    if (!std::isfinite(value)) return writeNonFinite(out, value);
    std::uint64_t digits = 0;  // the kept digits, 1 + decimals of them
    int exponent = 0;
    if (value != 0) {
        std::uint64_t fifteen = 0;
        // When fifteenDigitsOf fails, std::to_chars with precision 14 gives
        // "d.ddddddddddddddde+XX". The digits sit at index 0 and 2 to 15 and the exponent's sign
        // at 17; a '+' is skipped because from_chars does not accept it.
        if (!fifteenDigitsOf(value, fifteen, exponent)) {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                           std::chars_format::scientific, 14)
                                 .ptr;  // "d.ddddddddddddddde[+-]XX"
            fifteen = std::uint64_t(text[0] - '0');
            for (int i = 2; i < 16; ++i) fifteen = fifteen * 10 + std::uint64_t(text[i] - '0');
            std::from_chars(text + 17 + (text[17] == '+'), end, exponent);
        }
        std::uint64_t scale = 1;
        for (int i = 0; i < 14 - decimals; ++i) scale *= 10;
        // Worked example: 9.995 with two decimals has fifteen = 999500000000000 and exponent 0. A
        // scale of 10^12 gives 999 with a remainder of exactly half the scale, so the result
        // rounds to 1000.
        digits = fifteen / scale + (fifteen % scale >= scale / 2 ? 1 : 0);
        std::uint64_t top = 10;
        for (int i = 0; i < decimals; ++i) top *= 10;
        if (digits == top) {  // 9.995 rounded up to 10.00
            digits /= 10;
            ++exponent;
        }
        if (value < 0) *out++ = '-';
    }
    char mantissa[8];
    // Fills the digits from the last one, so a zero value writes "0.00E0"; the 8-byte buffer holds
    // the 1 + decimals digits.
    for (int i = decimals; i >= 0; --i, digits /= 10) mantissa[i] = char('0' + digits % 10);
    *out++ = mantissa[0];
    *out++ = decimalComma ? ',' : '.';
    std::memcpy(out, mantissa + 1, std::size_t(decimals));
    out += decimals;
    *out++ = 'E';
    return std::to_chars(out, out + 8, exponent).ptr;
}

}  // namespace

char* writePlainNumber(char* out, double value)
{
    if (!std::isfinite(value)) {
        // NaN counts as not negative here, so it gets the leading blank, as +Inf does.
        if (!(value < 0)) *out++ = ' ';
        return writeNonFinite(out, value);
    }
    // The scene files write the same text, without the sign blank.
    if (!std::signbit(value) || value == 0) *out++ = ' ';
    return writeSceneDouble(out, value);
}

char* writeValueText(char* out, double value, bool decimalComma)
{
    return writeScientific(out, value, 2, decimalComma);
}

char* writeShortText(char* out, double value, bool decimalComma)
{
    return writeScientific(out, value, 1, decimalComma);
}

QByteArray plainNumber(double value)
{
    char text[kMaxExportNumberChars];
    return QByteArray(text, writePlainNumber(text, value) - text);
}

QByteArray valueText(double value, bool decimalComma)
{
    char text[kMaxExportNumberChars];
    return QByteArray(text, writeValueText(text, value, decimalComma) - text);
}

QByteArray shortText(double value, bool decimalComma)
{
    char text[kMaxExportNumberChars];
    return QByteArray(text, writeShortText(text, value, decimalComma) - text);
}

}  // namespace vortilo
