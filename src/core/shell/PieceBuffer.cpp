#include "shell/PieceBuffer.h"

#include "shell/AppError.h"
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace vortilo {

namespace {
// What a sink gets at a time: large enough for few system calls, small
// enough to stay in the cache.
constexpr qsizetype kPieceBytes = 1 << 20;
}  // namespace

PieceBuffer::PieceBuffer(qsizetype expectedSize)
{
    // resize, not reserve: the bytes are written through a pointer.
    out_.resize(std::max<qsizetype>(expectedSize, 256));
}

PieceBuffer::PieceBuffer(QIODevice& sink)
    : PieceBuffer([&sink](QByteArrayView piece) {
          if (sink.write(piece.data(), piece.size()) != piece.size())
              throw AppError(errors::DiskFull);
      })
{}

PieceBuffer::PieceBuffer(std::function<void(QByteArrayView)> sink) : sink_(std::move(sink))
{
    out_.resize(kPieceBytes + 4096);
}

void PieceBuffer::grow(qsizetype n) { out_.resize(std::max(out_.size() * 2, used_ + n)); }

void PieceBuffer::append(QByteArrayView bytes)
{
    char* at = room(bytes.size());
    if (!bytes.isEmpty()) std::memcpy(at, bytes.data(), std::size_t(bytes.size()));
    used_ += bytes.size();
}

bool PieceBuffer::endOfLine()
{
    if (!sink_ || used_ < kPieceBytes) return false;
    handOver();
    return true;
}

void PieceBuffer::handOver()
{
    if (used_ == 0) return;
    sink_(QByteArrayView(out_.constData(), used_));
    used_ = 0;
}

void PieceBuffer::finish()
{
    if (sink_) handOver();
}

QByteArray PieceBuffer::take()
{
    out_.truncate(used_);
    used_ = 0;
    return std::move(out_);
}

}  // namespace vortilo
