/*
 * Writes each field straight into a PieceBuffer in three steps: field() reserves room for the text
 * plus its comma, a writeScene function fills it, and advance() marks where the text ends.
 * endRecord closes the line, and take() or finish() ends the writing.
 */
#include "scene/SceneRecordWriter.h"

#include "scene/SceneNumberText.h"
#include <cmath>
#include <cstring>

namespace vortilo {

namespace {
// The longest int text, -2147483648, is 11 characters, so 12 always fits.
constexpr qsizetype kIntegerChars = 12;
}  // namespace

SceneRecordWriter::SceneRecordWriter(qsizetype expectedSize) : out_(expectedSize) {}

SceneRecordWriter::SceneRecordWriter(QIODevice& sink) : out_(sink) {}

char* SceneRecordWriter::field(qsizetype n)
{
    // The extra byte is for the comma; for the first field of a record it is reserved but left
    // unused.
    char* at = out_.room(n + 1);
    if (!first_) *at++ = ',';
    first_ = false;
    return at;
}

void SceneRecordWriter::bytes(QByteArrayView v)
{
    char* at = field(v.size());
    // The copy is skipped for an empty view, whose data pointer may be null.
    if (!v.isEmpty()) std::memcpy(at, v.data(), static_cast<std::size_t>(v.size()));
    out_.advance(at + v.size());
}

void SceneRecordWriter::number(double v)
{
    out_.advance(writeSceneDouble(field(kMaxSceneRealChars), v));
}

void SceneRecordWriter::single(float v)
{
    out_.advance(writeSceneSingle(field(kMaxSceneRealChars), v));
}

void SceneRecordWriter::integer(int v) { out_.advance(writeSceneInteger(field(kIntegerChars), v)); }

void SceneRecordWriter::singleColour(float v)
{
    // Finite whole values below 1e9 in magnitude fit an int, so 16711935.0f is written as
    // 16711935. Values such as 2.5f or NaN go through single().
    if (!(std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f)) return single(v);
    integer(static_cast<int>(v));
}

void SceneRecordWriter::slotNumber(double v, bool freeSlot)
{
    // Only a free slot still at 0 is written as an empty field; a free slot holding a coordinate
    // is written as a number.
    if (freeSlot && v == 0)
        bytes({});
    else
        number(v);
}

void SceneRecordWriter::slotSingle(float v, bool freeSlot)
{
    if (freeSlot && v == 0)
        bytes({});
    else
        single(v);
}

void SceneRecordWriter::boolean(bool v) { bytes(sceneBoolText(v)); }

void SceneRecordWriter::text(const QString& v) { bytes(sceneQuotedText(v)); }

void SceneRecordWriter::endRecord()
{
    out_.append("\r\n");
    // Resetting first_ means the next record's first field gets no leading comma.
    first_ = true;
    out_.endOfLine();
}

void SceneRecordWriter::finish() { out_.finish(); }

QByteArray SceneRecordWriter::take() { return out_.take(); }

}  // namespace vortilo
