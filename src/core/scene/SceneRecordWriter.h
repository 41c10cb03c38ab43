#pragma once

#include "shell/PieceBuffer.h"
#include "simulation/ForceModel.h"
#include <QString>

namespace vortilo {

// Writes the fields of a scene file into one buffer: fields joined by commas,
// CR LF at the end of each record. Numbers are written straight into the
// buffer, without a temporary for each.
class SceneRecordWriter {
public:
    // Into memory: room for the whole file saves copying it as it grows.
    explicit SceneRecordWriter(qsizetype expectedSize);
    // Into a device, a piece at a time, so that a long trajectory never sits
    // whole in memory. A short write throws AppError 61 (disk full).
    explicit SceneRecordWriter(QIODevice& sink);

    void number(double v);
    void single(float v);
    void integer(int v);
    void colour(int v) { integer(v); }
    // Colours kept in single precision are whole numbers up to 0xFFFFFF: seven
    // significant digits would turn 16711935 into 16711940 and change the
    // colour, so they are written whole.
    void singleColour(float v);
    // The free slot of a list: coordinates never set are written as nothing.
    void slotNumber(double v, bool freeSlot);
    void slotSingle(float v, bool freeSlot);
    void count(int v, int /*max*/) { integer(v); }
    void signedFlag(bool v) { bytes(v ? "-1" : "0"); }
    void bitFlag(bool v) { bytes(v ? "1" : "0"); }
    void boolean(bool v);
    void text(const QString& v);
    void law(ForceLaw v) { integer(static_cast<int>(v)); }
    void maxPoints(double v) { number(v); }
    void fontSize(double v) { number(v); }
    void endRecord();

    // The bytes written into memory.
    QByteArray take();
    // Hands the last piece to the device.
    void finish();

private:
    // Where the next field goes, with room for n more bytes; the comma before
    // every field but the first of a record is already written.
    char* field(qsizetype n);
    void bytes(QByteArrayView v);

    PieceBuffer out_;
    bool first_ = true;
};

}  // namespace vortilo
