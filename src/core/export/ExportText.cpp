#include "export/ExportText.h"

#include "export/ExportNumbers.h"
#include "shell/AppError.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace vortilo {

namespace {
constexpr qsizetype kZoneWidth = 14;
// A piece handed to the device: large enough for few writes, small enough
// to stay in the cache.
constexpr qsizetype kPiece = 1 << 20;
}  // namespace

ExportText::ExportText(qsizetype expectedSize)
{
    out_.resize(std::max<qsizetype>(expectedSize, 256));
}

ExportText::ExportText(QIODevice& sink)
    : ExportText([&sink](QByteArrayView piece) {
          if (sink.write(piece.data(), piece.size()) != piece.size())
              throw AppError(errors::DiskFull);
      })
{}

ExportText::ExportText(std::function<void(QByteArrayView)> sink) : sink_(std::move(sink))
{
    out_.resize(kPiece + 4096);
}

void ExportText::handOver()
{
    if (used_ == 0) return;
    sink_(QByteArrayView(out_.constData(), used_));
    used_ = lineStart_ = 0;
}

void ExportText::finish()
{
    if (sink_) handOver();
}

char* ExportText::room(qsizetype n)
{
    if (used_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + n));
    return out_.data() + used_;
}

void ExportText::advance(char* end) { used_ = end - out_.data(); }

ExportText& ExportText::text(QByteArrayView bytes)
{
    char* at = room(bytes.size());
    if (!bytes.isEmpty()) std::memcpy(at, bytes.data(), std::size_t(bytes.size()));
    used_ += bytes.size();
    return *this;
}

ExportText& ExportText::zone()
{
    // The next zone start strictly after the current column.
    const qsizetype column = used_ - lineStart_;
    const qsizetype next = (column / kZoneWidth + 1) * kZoneWidth;
    char* at = room(next - column);
    std::fill_n(at, next - column, ' ');
    used_ += next - column;
    return *this;
}

ExportText& ExportText::plain(double value)
{
    advance(writePlainNumber(room(kMaxExportNumberChars), value));
    return *this;
}

ExportText& ExportText::value(double value, bool decimalComma)
{
    advance(writeValueText(room(kMaxExportNumberChars), value, decimalComma));
    return *this;
}

ExportText& ExportText::shortValue(double value, bool decimalComma)
{
    advance(writeShortText(room(kMaxExportNumberChars), value, decimalComma));
    return *this;
}

ExportText& ExportText::quoted(QByteArrayView bytes)
{
    if (!firstItem_) text(",");
    firstItem_ = false;
    text("\"").text(bytes).text("\"");
    return *this;
}

ExportText& ExportText::quotedValue(double value, bool decimalComma)
{
    if (!firstItem_) text(",");
    firstItem_ = false;
    text("\"").value(value, decimalComma).text("\"");
    return *this;
}

ExportText& ExportText::endLine(QByteArrayView end)
{
    text(end);
    lineStart_ = used_;
    firstItem_ = true;
    if (sink_ && used_ >= kPiece) handOver();
    return *this;
}

QByteArray ExportText::take()
{
    out_.resize(used_);
    used_ = lineStart_ = 0;
    return std::move(out_);
}

}  // namespace vortilo
