#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace vortilo {

// Reads the fields of a scene file one by one. Commas and line ends (CR LF,
// CR or LF) both end a field, so record boundaries do not matter to a reader;
// a text in double quotes runs to the next double quote. Every failure throws
// AppError with the number of the error table: 62 when the file ends before
// the field, 13 when a number field holds something else, 6 when a number is
// too large for its field.
class SceneFieldReader {
public:
    explicit SceneFieldReader(QIODevice& device);

    bool atEnd();
    // The raw bytes of the next field, quotes removed.
    QByteArray field();

    double number();
    float single();
    int integer();  // rounded half to even, like the integer fields always were
    bool flag();    // #TRUE#/#FALSE# or a number
    QString text();

    // A field longer than this is cut: nothing in a scene needs more, and a
    // damaged file must not make the reader grow without bound.
    static constexpr qsizetype kMaxFieldBytes = 65536;

private:
    int peek();
    int get();
    void skipSpaces();
    void consumeDelimiter();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
};

}  // namespace vortilo
