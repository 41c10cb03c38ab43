#include "scene/SceneNumberText.h"

#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {

// printf's %G rule: the E form below 1E-4 and from 10^precision up.
template <typename T>
QByteArray shortestText(T value, int precision)
{
    if (!std::isfinite(value)) return {};  // written as an unset field, read back as 0
    if (value == 0) return QByteArrayLiteral("0");
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    QByteArray text(buffer, result.ptr - buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    return text;
}

}  // namespace

QByteArray sceneDoubleText(double value) { return shortestText(value, 15); }

QByteArray sceneSingleText(float value) { return shortestText(value, 7); }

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
