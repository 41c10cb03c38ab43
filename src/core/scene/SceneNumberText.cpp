#include "scene/SceneNumberText.h"

#include "scene/FifteenDigits.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vortilo {

namespace {

// Whether text reads back as a finite T, as the scene reader reads it (a
// single through a double).
template <typename T>
bool readsBack(const char* first, const char* last)
{
    double back = 0;
    const auto result = std::from_chars(first, last, back);
    return result.ec == std::errc{} && std::fabs(back) <= std::numeric_limits<T>::max();
}

// printf's %G rule: the E form below 1E-4 and from 10^precision up; then the
// file's own touches: a capital E and no zero before the point.
template <typename T>
char* realChars(char* first, T value, int precision)
{
    if (!std::isfinite(value)) return first;  // written as an unset field, read back as 0
    if (value == 0) {
        *first = '0';
        return first + 1;
    }
    char* last = first + kMaxSceneRealChars;
    char* end = std::to_chars(first, last, value, std::chars_format::general, precision).ptr;
    // Only values within a rounding step of the largest can round up past it.
    if (std::fabs(value) > std::numeric_limits<T>::max() * T(0.999) && !readsBack<T>(first, end))
        end = std::to_chars(first, last, value, std::chars_format::general).ptr;

    char* digits = *first == '-' ? first + 1 : first;
    if (digits[0] == '0' && digits[1] == '.') {
        std::memmove(digits, digits + 1, static_cast<std::size_t>(end - digits - 1));
        --end;
    }
    if (char* e = std::find(digits, end, 'e'); e != end) *e = 'E';
    return end;
}

}  // namespace

char* writeSceneDouble(char* out, double value)
{
    if (char* end = writeFifteenDigits(out, value)) return end;
    return realChars(out, value, 15);
}

char* writeSceneSingle(char* out, float value) { return realChars(out, value, 7); }

char* writeSceneInteger(char* out, int value) { return std::to_chars(out, out + 12, value).ptr; }

QByteArray sceneDoubleText(double value)
{
    char text[kMaxSceneRealChars];
    return QByteArray(text, writeSceneDouble(text, value) - text);
}

QByteArray sceneSingleText(float value)
{
    char text[kMaxSceneRealChars];
    return QByteArray(text, writeSceneSingle(text, value) - text);
}

QByteArray sceneIntegerText(long long value) { return QByteArray::number(value); }

QByteArray sceneBoolText(bool value)
{
    return value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
}

QByteArray sceneQuotedText(const QString& text)
{
    QString clean = text;
    clean.replace(QLatin1Char('"'), QLatin1Char('\''));
    clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return '"' + clean.toUtf8() + '"';
}

std::optional<double> parseSceneNumber(QByteArrayView field)
{
    if (field.isEmpty()) return 0.0;
    // The forms this program writes are all plain from_chars forms: take them
    // as they are; the others (a plus sign, a D exponent, a value out of
    // range, #TRUE#) go the long way below.
    {
        double value = 0;
        const char* end = field.data() + field.size();
        const auto result = std::from_chars(field.data(), end, value);
        if (result.ec == std::errc{} && result.ptr == end && std::isfinite(value)) return value;
    }
    if (field.compare("#TRUE#", Qt::CaseInsensitive) == 0) return -1.0;
    if (field.compare("#FALSE#", Qt::CaseInsensitive) == 0) return 0.0;

    // sign? digits [. digits] [E|D sign? digits], at least one mantissa digit.
    QByteArray text;
    text.reserve(field.size());
    qsizetype i = 0;
    const qsizetype n = field.size();
    bool negative = false;
    if (field[i] == '+' || field[i] == '-') {
        negative = field[i] == '-';
        ++i;
    }
    if (negative) text += '-';
    int digits = 0;
    int leadingMagnitude = 0;  // rough decimal exponent of the mantissa
    bool seenNonZero = false, afterPoint = false;
    for (; i < n; ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (c != '0' && !seenNonZero) seenNonZero = true;
            if (!afterPoint && seenNonZero) ++leadingMagnitude;
            if (afterPoint && !seenNonZero) --leadingMagnitude;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        text += c;
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < n) {
        const char e = field[i];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return std::nullopt;
        ++i;
        text += 'e';
        bool expNegative = false;
        if (i < n && (field[i] == '+' || field[i] == '-')) {
            expNegative = field[i] == '-';
            text += field[i];
            ++i;
        }
        int expDigits = 0;
        for (; i < n && field[i] >= '0' && field[i] <= '9'; ++i, ++expDigits) {
            text += field[i];
            if (exponent < 100000) exponent = exponent * 10 + (field[i] - '0');
        }
        if (expDigits == 0 || i != n) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (!seenNonZero) return negative ? -0.0 : 0.0;

    double value = 0;
    const char* begin = text.constData();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes infinity (the caller's overflow), too small zero.
        const bool tooLarge = leadingMagnitude + exponent > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> parseSceneBool(QByteArrayView field)
{
    const auto number = parseSceneNumber(field);
    if (!number) return std::nullopt;
    return *number != 0;
}

QString sceneTextFromBytes(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;

    // Windows-1252: Latin-1 except 0x80..0x9F, where French needs at least
    // the oe ligatures and the typographic quotes.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return text;
}

}  // namespace vortilo
