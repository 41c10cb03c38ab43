#pragma once

#include "shell/PieceBuffer.h"

namespace vortilo {

// The lines of an export file, built in one buffer (or handed over a piece
// at a time). Files are Windows-1252
// text with CR LF line ends; every fixed text of the formats is ASCII except
// the "£" (0xA3) and "û" (0xFB) of the Regressi headers, written as bytes.
//
// Two kinds of line, as the formats were first written:
// - a print line: items one after the other; zone() pads with blanks to the
//   next print zone (zones of 14 columns: 1, 15, 29...);
// - a write line: every item a text between double quotes, separated by
//   commas (quoted() after the first adds the comma).
class ExportText {
public:
    // Into memory: room for the whole text saves copying it as it grows.
    explicit ExportText(qsizetype expectedSize = 0);
    // Into a device, a piece at a time, so that a long export never sits whole
    // in memory. A short write throws AppError 61 (disk full).
    explicit ExportText(QIODevice& sink);
    // Each piece handed to a function (the clipboard text grows from them).
    explicit ExportText(std::function<void(QByteArrayView piece)> sink);

    // Print lines.
    ExportText& text(QByteArrayView bytes);
    ExportText& zone();
    ExportText& plain(double value);                          // P(v)
    ExportText& value(double value, bool decimalComma);       // V(v)
    ExportText& shortValue(double value, bool decimalComma);  // S(v)
    // Write lines: "text" (the comma before it when not the first).
    ExportText& quoted(QByteArrayView bytes);
    ExportText& quotedValue(double value, bool decimalComma);
    // Ends the line with CR LF, or with the given end (the clipboard's LF).
    ExportText& endLine(QByteArrayView end = "\r\n");

    // The text written into memory.
    QByteArray take();
    // Hands the last piece to the device.
    void finish();

private:
    PieceBuffer out_;
    qsizetype lineStart_ = 0;
    bool firstItem_ = true;
};

}  // namespace vortilo
