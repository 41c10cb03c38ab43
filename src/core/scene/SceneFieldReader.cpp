/*
 * Splits the scene bytes into fields and converts each one. field() is the only scanner: number,
 * single, integer, flag and text each call it once and then convert, so every call uses up exactly
 * one field and the calls must follow the file's field order. pos_ only moves forward and always
 * stops just past the delimiter that ended the last field.
 */
#include "scene/SceneFieldReader.h"

#include "scene/SceneNumberText.h"
#include "shell/AppError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {

// Lambdas rather than functions, so that the scans inline them.
constexpr auto endsField = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
constexpr auto isBlank = [](char c) { return c == ' ' || c == '\t'; };

}  // namespace

SceneFieldReader::SceneFieldReader(QByteArrayView bytes)
    : pos_(bytes.data()), end_(bytes.data() + bytes.size())
{}

bool SceneFieldReader::atEnd() const { return pos_ == end_; }

qsizetype SceneFieldReader::remaining() const { return end_ - pos_; }

QByteArrayView SceneFieldReader::field()
{
    // Leading blanks are skipped. Only blanks left means the file ended before this field; two
    // commas in a row instead give an empty field.
    const char* p = std::find_if_not(pos_, end_, isBlank);
    if (p == end_) throw AppError(errors::InputPastEnd);
    const char* first = p;
    const char* last = nullptr;
    if (*p == '"') {
        first = p + 1;
        // A quote that never closes makes the text run to the end of the bytes.
        last = std::find(first, end_, '"');
        // Anything after the closing quote up to the delimiter is dropped.
        p = std::find_if(last == end_ ? end_ : last + 1, end_, endsField);
    } else {
        p = std::find_if(p, end_, endsField);
        last = p;
        while (last > first && isBlank(last[-1])) --last;
    }
    // The comma or line end that closes the field.
    if (p != end_) p += (p[0] == '\r' && p + 1 != end_ && p[1] == '\n') ? 2 : 1;
    // The reader moves past the whole field even when the returned view is cut to kMaxFieldBytes.
    pos_ = p;
    return QByteArrayView(first, std::min<qsizetype>(last - first, kMaxFieldBytes));
}

double SceneFieldReader::number()
{
    const auto value = parseSceneNumber(field());
    if (!value) throw AppError(errors::TypeMismatch);
    if (!std::isfinite(*value)) throw AppError(errors::Overflow);
    return *value;
}

float SceneFieldReader::single()
{
    const double value = number();
    // A double beyond the float range throws instead of becoming an infinite float.
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw AppError(errors::Overflow);
    return static_cast<float>(value);
}

int SceneFieldReader::integer()
{
    // nearbyint in the default rounding mode rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(number());
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw AppError(errors::Overflow);
    return static_cast<int>(value);
}

bool SceneFieldReader::flag()
{
    const auto value = parseSceneBool(field());
    if (!value) throw AppError(errors::TypeMismatch);
    return *value;
}

QString SceneFieldReader::text() { return sceneTextFromBytes(field()); }

}  // namespace vortilo
