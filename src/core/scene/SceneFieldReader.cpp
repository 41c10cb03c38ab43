#include "scene/SceneFieldReader.h"

#include "scene/SceneNumberText.h"
#include "shell/AppError.h"

#include <QIODevice>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

SceneFieldReader::SceneFieldReader(QIODevice& device) : device_(device) {}

int SceneFieldReader::peek()
{
    if (pos_ >= buffer_.size()) {
        buffer_ = device_.read(kChunk);
        pos_ = 0;
        if (buffer_.isEmpty()) return -1;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

int SceneFieldReader::get()
{
    const int c = peek();
    if (c >= 0) ++pos_;
    return c;
}

void SceneFieldReader::skipSpaces()
{
    while (peek() == ' ' || peek() == '\t') get();
}

bool SceneFieldReader::atEnd() { return peek() < 0; }

// Eats the comma or line end that closes a field.
void SceneFieldReader::consumeDelimiter()
{
    const int c = get();
    if (c == '\r' && peek() == '\n') get();
}

QByteArray SceneFieldReader::field()
{
    skipSpaces();
    if (peek() < 0) throw AppError(errors::InputPastEnd);
    QByteArray value;
    auto keep = [&value](int c) {
        if (value.size() < kMaxFieldBytes) value += static_cast<char>(c);
    };
    if (peek() == '"') {
        get();
        for (int c = get(); c >= 0 && c != '"'; c = get()) keep(c);
        // Anything after the closing quote up to the delimiter is dropped.
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek()) get();
    } else {
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek()) keep(get());
        while (value.endsWith(' ') || value.endsWith('\t')) value.chop(1);
    }
    consumeDelimiter();
    return value;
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
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw AppError(errors::Overflow);
    return static_cast<float>(value);
}

int SceneFieldReader::integer()
{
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
