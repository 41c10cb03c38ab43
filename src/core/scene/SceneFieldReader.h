#pragma once

#include <QByteArrayView>
#include <QString>

namespace vortilo {

// Reads the fields of a scene file one by one from its bytes, held whole in
// memory. Commas and line ends (CR LF, CR or LF) both end a field, so record
// boundaries do not matter to a reader; a text in double quotes runs to the
// next double quote. Every failure throws AppError with the number of the
// error table: 62 when the file ends before the field, 13 when a number field
// holds something else, 6 when a number is too large for its field.
class SceneFieldReader {
public:
    // The bytes must outlive the reader.
    explicit SceneFieldReader(QByteArrayView bytes);

    bool atEnd() const;
    // Bytes not read yet: each field still to come takes at least one.
    qsizetype remaining() const;
    // The raw bytes of the next field, quotes removed.
    QByteArrayView field();

    double number();
    float single();
    int integer();  // rounded half to even, like the integer fields always were
    bool flag();    // #TRUE#/#FALSE# or a number
    QString text();

    // A field longer than this is cut: nothing in a scene needs more, and a
    // damaged file must not make a text grow without bound.
    static constexpr qsizetype kMaxFieldBytes = 65536;

private:
    const char* pos_;
    const char* end_;
};

}  // namespace vortilo
