#include "scene/SceneRecordWriter.h"

#include "scene/SceneNumberText.h"
#include "shell/AppError.h"
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace vortilo {

namespace {

constexpr qsizetype kIntegerChars = 12;
// What a device gets at a time: large enough for few system calls, small
// enough to stay in the cache.
constexpr qsizetype kPieceBytes = 1 << 20;

}  // namespace

SceneRecordWriter::SceneRecordWriter(qsizetype expectedSize)
{
    // resize, not reserve: the bytes are written through a pointer.
    out_.resize(std::max<qsizetype>(expectedSize, 64));
}

SceneRecordWriter::SceneRecordWriter(QIODevice& sink) : sink_(&sink)
{
    out_.resize(kPieceBytes + 4096);
}

char* SceneRecordWriter::room(qsizetype n)
{
    if (out_.size() - used_ < n) out_.resize(std::max(2 * out_.size(), used_ + n));
    return out_.data() + used_;
}

char* SceneRecordWriter::field(qsizetype n)
{
    char* at = room(n + 1);
    if (!first_) *at++ = ',';
    first_ = false;
    return at;
}

void SceneRecordWriter::bytes(QByteArrayView v)
{
    char* at = field(v.size());
    if (!v.isEmpty()) std::memcpy(at, v.data(), static_cast<std::size_t>(v.size()));
    used_ = at + v.size() - out_.data();
}

void SceneRecordWriter::number(double v)
{
    used_ = writeSceneDouble(field(kMaxSceneRealChars), v) - out_.data();
}

void SceneRecordWriter::single(float v)
{
    used_ = writeSceneSingle(field(kMaxSceneRealChars), v) - out_.data();
}

void SceneRecordWriter::integer(int v)
{
    used_ = writeSceneInteger(field(kIntegerChars), v) - out_.data();
}

void SceneRecordWriter::singleColour(float v)
{
    if (!(std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f)) return single(v);
    integer(static_cast<int>(v));
}

void SceneRecordWriter::slotNumber(double v, bool freeSlot)
{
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
    std::memcpy(room(2), "\r\n", 2);
    used_ += 2;
    first_ = true;
    if (sink_ && used_ >= kPieceBytes) handOver();
}

void SceneRecordWriter::handOver()
{
    if (sink_->write(out_.constData(), used_) != used_) throw AppError(errors::DiskFull);
    used_ = 0;
}

void SceneRecordWriter::finish()
{
    if (sink_) handOver();
}

QByteArray SceneRecordWriter::take()
{
    out_.truncate(used_);
    return std::move(out_);
}

}  // namespace vortilo
