/*
 * Builds export lines in a PieceBuffer. Each number writer gets kMaxExportNumberChars of room, and
 * the buffer advances to the end the writer returns. lineStart_ marks where the current line
 * began, so zone() can find the column; firstItem_ tells quoted items whether to add a comma, and
 * endLine resets both.
 */
#include "export/ExportText.h"

#include "export/ExportNumbers.h"

#include <algorithm>

namespace vortilo {

namespace {
constexpr qsizetype kZoneWidth = 14;
}  // namespace

ExportText::ExportText(qsizetype expectedSize) : out_(expectedSize) {}

ExportText::ExportText(QIODevice& sink) : out_(sink) {}

ExportText::ExportText(std::function<void(QByteArrayView)> sink) : out_(std::move(sink)) {}

void ExportText::finish() { out_.finish(); }

ExportText& ExportText::text(QByteArrayView bytes)
{
    out_.append(bytes);
    return *this;
}

ExportText& ExportText::zone()
{
    // The next zone start strictly after the current column.
    const qsizetype column = out_.size() - lineStart_;
    // Column 0 pads 14 blanks, column 5 pads 9, and column 14 pads 14 again, so an item never runs
    // straight into the one before it.
    const qsizetype next = (column / kZoneWidth + 1) * kZoneWidth;
    char* at = out_.room(next - column);
    out_.advance(std::fill_n(at, next - column, ' '));
    return *this;
}

ExportText& ExportText::plain(double value)
{
    out_.advance(writePlainNumber(out_.room(kMaxExportNumberChars), value));
    return *this;
}

ExportText& ExportText::value(double value, bool decimalComma)
{
    out_.advance(writeValueText(out_.room(kMaxExportNumberChars), value, decimalComma));
    return *this;
}

ExportText& ExportText::shortValue(double value, bool decimalComma)
{
    out_.advance(writeShortText(out_.room(kMaxExportNumberChars), value, decimalComma));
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
    out_.endOfLine();
    lineStart_ = out_.size();
    firstItem_ = true;
    return *this;
}

QByteArray ExportText::take()
{
    // The text leaves the buffer here, so zone() on the next line counts its columns from 0.
    lineStart_ = 0;
    return out_.take();
}

}  // namespace vortilo
