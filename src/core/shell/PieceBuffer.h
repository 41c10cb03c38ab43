#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

class QIODevice;

namespace vortilo {

// The output of a file writer: bytes written straight into one buffer, kept
// whole in memory or handed over a piece at a time (to a device, or to a
// function), so that a long file never sits whole in memory.
class PieceBuffer {
public:
    // Into memory: room for the whole text saves copying it as it grows.
    explicit PieceBuffer(qsizetype expectedSize);
    // Into a device; a short write throws AppError 61 (disk full).
    explicit PieceBuffer(QIODevice& sink);
    explicit PieceBuffer(std::function<void(QByteArrayView piece)> sink);

    // Where the next bytes go, with room for n of them; advance() past what
    // was written there.
    char* room(qsizetype n)
    {
        if (used_ + n > out_.size()) grow(n);
        return out_.data() + used_;
    }
    void advance(char* end) { used_ = end - out_.data(); }
    void append(QByteArrayView bytes);
    // Bytes written since the last hand-over.
    qsizetype size() const { return used_; }

    // At the end of a line or record: a full piece goes to the sink. Returns
    // true when it did (the size starts again from 0).
    bool endOfLine();
    // The bytes written into memory.
    QByteArray take();
    // Hands the last piece to the sink.
    void finish();

private:
    void grow(qsizetype n);
    void handOver();

    std::function<void(QByteArrayView)> sink_;
    QByteArray out_;
    qsizetype used_ = 0;
};

}  // namespace vortilo
