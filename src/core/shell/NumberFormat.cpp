/*
 * Formats doubles with the program's display patterns and parses typed numbers that use the
 * regional decimal separator. parseNumberPattern reads a pattern string once into a NumberPattern,
 * which is cached per thread. formatNumber then takes the magnitude to a Decimal of 15 significant
 * digits, rounds it in decimal form with roundAt, and lays out fixed or scientific digits before
 * adding the sign, prefix and suffix. Parsing checks the text character by character, rewrites it
 * with a point and hands it to std::from_chars. The Dialogs checks show a warning and return false
 * on a wrong separator or an out-of-range magnitude.
 */
#include "shell/NumberFormat.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vortilo {

namespace {

// A non-negative decimal number: digits[0] stands at the power of ten `exp`,
// digits[i] at exp - i. No digit means zero.
struct Decimal {
    // Significant digits without trailing zeros; empty stands for zero.
    std::string digits;
    int exp = 0;

    // Places outside the stored digits read as '0', so callers can pad to any width. With digits
    // "125" and exp -1, place -1 gives '1', place -3 gives '5', and places 0 and -4 give '0'.
    char digitAt(int place) const
    {
        const int index = exp - place;
        if (index < 0 || index >= int(digits.size())) return '0';
        return digits[std::size_t(index)];
    }
};

// Takes |value| to 15 significant digits, the precision the display patterns
// have always worked with; this is what makes 9.995 round up.
Decimal toDecimal(double magnitude)
{
    // Zero keeps no digit.
    Decimal d;
    if (magnitude == 0) return d;
    char buffer[64];
    // Precision 14 in scientific form gives one digit before the point and 14 after, 15
    // significant in all. 9.995 comes out as "9.99500000000000e+00", which leaves digits "9995"
    // with exp 0 once trailing zeros are dropped.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);  // "d.dddddddddddddde+XX"
    const std::size_t e = text.find('e');
    // Drops the point: the first digit, then those between the point and 'e'.
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exp = std::stoi(text.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps the digits at `place` and above, rounding half away from zero.
void roundAt(Decimal& d, int place)
{
    // Zero stays zero at any place.
    if (d.digits.empty()) return;
    // Count of leading digits at or above `place`. When it reaches the digit count, nothing lies
    // below place and there is nothing to round.
    const int kept = d.exp - place + 1;
    if (kept >= int(d.digits.size())) return;
    // The value is below 10^(place-1), under half a unit at place, so it rounds to zero.
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    // Half away from zero needs only the first dropped digit: 5 or more rounds up. When kept is 0
    // the leading digit itself decides, so 0.6 rounded at place 0 keeps no digit, and the carry
    // then makes it 1.
    const bool up = d.digits[std::size_t(kept)] >= '5';
    d.digits.resize(std::size_t(kept));
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9') d.digits[std::size_t(i--)] = '0';
        // A carry through all nines adds a leading '1' one power higher: "9995" rounded at place
        // -2 becomes "1" with exp 1, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Fraction digits from `top` down to `top - max + 1`, dropping optional
// trailing zeros beyond `min`.
QString fractionDigits(const Decimal& d, int top, int min, int max)
{
    // Reads max digits from place top downward, then chops '0's from the end while more than min
    // remain. With "###0.0#" (min 1, max 2), 2.5 gives "5" and 2.0 gives "0".
    QString fraction;
    for (int i = 0; i < max; ++i) fraction += QLatin1Char(d.digitAt(top - i));
    while (fraction.size() > min && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    return fraction;
}

QString joinParts(const QString& integer, const QString& fraction, bool decimalComma)
{
    // With fractionMax 0, or with every optional digit chopped, the separator is left out too.
    if (fraction.isEmpty()) return integer;
    return integer + QLatin1Char(decimalComma ? ',' : '.') + fraction;
}

QString formatFixed(Decimal d, const NumberPattern& p, bool decimalComma)
{
    // Rounds first, so the integer part already holds any carry: 9.96 with "#0.0" becomes digits
    // "1" at exp 1 and shows 10.0.
    roundAt(d, -p.fractionMax);
    QString integer;
    // Runs from the highest digit down to the units. A value below 1, or zero, adds nothing here
    // and the padding supplies the zeros.
    for (int place = d.exp; place >= 0 && !d.digits.empty(); --place)
        integer += QLatin1Char(d.digitAt(place));
    if (integer.size() < p.integerDigits)
        integer.prepend(QString(p.integerDigits - integer.size(), QLatin1Char('0')));
    return joinParts(integer, fractionDigits(d, -1, p.fractionMin, p.fractionMax), decimalComma);
}

QString formatScientific(Decimal d, const NumberPattern& p, bool decimalComma)
{
    // A pattern with no '0' before the point still gets one mantissa digit.
    const int mantissaDigits = std::max(1, p.integerDigits);
    int exponent = 0;
    if (!d.digits.empty()) {
        // Keeps mantissaDigits + fractionMax significant digits. The exponent is taken after
        // rounding because a carry can raise exp: 9.995 with "0.00E-0" becomes "1" at exp 1, so
        // the mantissa is 1, the fraction "00" and the exponent 1.
        roundAt(d, d.exp - (mantissaDigits + p.fractionMax) + 1);
        exponent = d.exp - (mantissaDigits - 1);
    } else {
        // For zero, exp is set so that the mantissa and fraction read as zeros and the exponent
        // stays 0, giving "0.0E00" for "0.0E-00".
        d.exp = mantissaDigits - 1;
    }
    QString mantissa;
    for (int i = 0; i < mantissaDigits; ++i) mantissa += QLatin1Char(d.digitAt(d.exp - i));
    // The fraction starts at the place just below the mantissa's last digit.
    const QString fraction =
        fractionDigits(d, d.exp - mantissaDigits, p.fractionMin, p.fractionMax);

    QString exponentText = QString::number(std::abs(exponent));
    // The magnitude is padded before the sign goes on: -5 with "E-00" shows "-05", and 3 with
    // "E+0" shows "+3".
    if (exponentText.size() < p.exponentDigits)
        exponentText.prepend(QString(p.exponentDigits - exponentText.size(), QLatin1Char('0')));
    if (exponent < 0)
        exponentText.prepend(QLatin1Char('-'));
    else if (p.exponentPlus)
        exponentText.prepend(QLatin1Char('+'));
    return joinParts(mantissa, fraction, decimalComma) + p.exponentLetter + exponentText;
}

QString formatGeneral(double value, bool decimalComma)
{
    // Up to 15 significant digits in the form QString::number chooses; only the point is swapped,
    // since there is no grouping to handle.
    QString text = QString::number(value, 'g', 15);
    if (decimalComma) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// Reads a literal run ("°", blanks, "\x", "quoted text") from `i`, stopping at
// the first digit placeholder or point when `stopAtNumber`.
QString readLiteral(const QString& pattern, qsizetype& i, bool stopAtNumber)
{
    QString literal;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // In the prefix, a placeholder or a point ends the literal so that the number part can
        // start.
        if (stopAtNumber && (isPlaceholder(c) || c == QLatin1Char('.'))) break;
        // A backslash makes the next character literal; a lone backslash at the end is kept as it
        // is.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            literal += pattern[i + 1];
            i += 2;
        } else if (c == QLatin1Char('"')) {
            // Quoted text is copied without its quotes; a quote that is never closed runs to the
            // end of the pattern.
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal += pattern.mid(i + 1, stop - i - 1);
            i = end < 0 ? stop : end + 1;
        } else {
            literal += c;
            ++i;
        }
    }
    return literal;
}

}  // namespace

NumberPattern parseNumberPattern(const QString& pattern)
{
    NumberPattern p;
    qsizetype i = 0;
    p.prefix = readLiteral(pattern, i, true);
    // The pattern holds only literal text, so it all became the prefix and the value is shown
    // after it in general form.
    if (i == pattern.size()) {
        p.general = true;
        return p;
    }

    // Before the point only '0' counts toward the minimum integer digits; '#' there adds nothing.
    int integerZeros = 0;
    bool afterPoint = false;
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++p.fractionMax;
                // fractionMin follows the last '0' after the point, so "0.0#" gives min 1 and max
                // 2.
                if (c == QLatin1Char('0')) p.fractionMin = p.fractionMax;
            } else if (c == QLatin1Char('0')) {
                ++integerZeros;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            // A second point is not taken here; it falls to the last branch and ends the number
            // part.
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // A grouping mark: numbers are shown without grouping.
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < pattern.size() &&
                   (pattern[i + 1] == QLatin1Char('-') || pattern[i + 1] == QLatin1Char('+'))) {
            // E or e counts as an exponent only when a sign follows it; otherwise it ends the
            // number and starts the suffix.
            p.scientific = true;
            p.exponentLetter = c;
            p.exponentPlus = pattern[i + 1] == QLatin1Char('+');
            i += 2;
            int zeros = 0;
            for (; i < pattern.size() && isPlaceholder(pattern[i]); ++i)
                if (pattern[i] == QLatin1Char('0')) ++zeros;
            // Each '0' in the exponent raises its minimum width and '#' adds none; at least one
            // digit is always shown.
            p.exponentDigits = std::max(1, zeros);
            break;
        } else {
            break;
        }
    }
    p.integerDigits = integerZeros;
    // Whatever follows, placeholders included, becomes literal text after the number: "##0.0 °"
    // gives the suffix " °".
    p.suffix = readLiteral(pattern, i, false);
    return p;
}

QString formatNumber(double value, const NumberPattern& pattern, bool decimalComma)
{
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    // A general pattern has no suffix, since readLiteral took the whole pattern as the prefix.
    if (pattern.general) return pattern.prefix + formatGeneral(value, decimalComma);

    // Only the magnitude is formatted; the sign is added afterwards, once it is known whether any
    // non-zero digit shows.
    const Decimal magnitude = toDecimal(std::abs(value));
    QString number = pattern.scientific ? formatScientific(magnitude, pattern, decimalComma)
                                        : formatFixed(magnitude, pattern, decimalComma);
    // A value that rounds to zero shows no sign.
    const bool zero = std::none_of(number.begin(), number.end(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    // A digit 1 to 9 anywhere in the formatted number, exponent included, counts as non-zero.
    // -0.001 with "0.00" rounds to no digit and shows "0.00" without a minus. The sign goes before
    // the prefix.
    const QString sign = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    return sign + pattern.prefix + number + pattern.suffix;
}

QString formatNumber(double value, const QString& pattern, bool decimalComma)
{
    // The program uses a handful of patterns: read each once per thread.
    thread_local QHash<QString, NumberPattern> cache;
    auto it = cache.constFind(pattern);
    if (it == cache.constEnd()) {
        // Clearing the whole cache at 64 patterns bounds its size. Each thread has its own cache,
        // so it needs no lock.
        if (cache.size() >= 64) cache.clear();
        it = cache.insert(pattern, parseNumberPattern(pattern));
    }
    return formatNumber(value, *it, decimalComma);
}

bool systemUsesDecimalComma()
{
    // 9.81 always has a fractional part, so the system's rendering shows its separator; when no
    // point appears, a comma is assumed.
    return !QLocale::system().toString(9.81).contains(QLatin1Char('.'));
}

bool checkDecimalSeparator(Dialogs& dialogs, const QString& text, bool decimalComma)
{
    // Only the other convention's separator is searched for, so text without it, empty text
    // included, passes without a message.
    const QChar wrong = QLatin1Char(decimalComma ? '.' : ',');
    if (!text.contains(wrong)) return true;
    dialogs.message(decimalComma ? QStringLiteral("Utiliser la virgule au lieu du point")
                                 : QStringLiteral("Utiliser le point au lieu de la virgule"),
                    QStringLiteral("Paramètres régionaux"), MessageIcon::Warning,
                    MessageButtons::Ok);
    return false;
}

std::optional<double> parseNumber(const QString& text, bool decimalComma)
{
    const QString t = text.trimmed();
    const QChar separator = QLatin1Char(decimalComma ? ',' : '.');
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };

    // [sign] digits [separator digits] [E [sign] digits], rewritten with a
    // point for from_chars, which ignores the locale.
    std::string s;
    qsizetype i = 0;
    const qsizetype n = t.size();
    // A leading '+' is dropped, since std::from_chars does not accept it.
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    // Digits on both sides of the separator count, so ",5" and "5," are numbers but a lone sign or
    // a lone separator is not.
    int mantissaDigits = 0;
    for (; i < n && isDigit(t[i]); ++i, ++mantissaDigits) s += char(t[i].unicode());
    if (i < n && t[i] == separator) {
        s += '.';
        for (++i; i < n && isDigit(t[i]); ++i, ++mantissaDigits) s += char(t[i].unicode());
    }
    if (mantissaDigits == 0) return std::nullopt;
    // An exponent needs at least one digit, so "1,6E" is refused rather than read as 1.6.
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            s += char(t[i++].unicode());
        int exponentDigits = 0;
        for (; i < n && isDigit(t[i]); ++i, ++exponentDigits) s += char(t[i].unicode());
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left over, such as a second separator or letters, refuses the whole text.
    if (i != n) return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value too large for a double, such as "1E400", makes from_chars report result_out_of_range
    // and is refused.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool magnitudeInRange(double value)
{
    const double magnitude = std::abs(value);
    // NaN fails both comparisons, so it counts as out of range as well.
    return magnitude >= 1e-40 && magnitude <= 1e40;
}

bool checkMagnitude(Dialogs& dialogs, double value, MessageIcon icon)
{
    if (magnitudeInRange(value)) return true;
    dialogs.message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"), icon,
                    MessageButtons::Ok);
    return false;
}

}  // namespace vortilo
