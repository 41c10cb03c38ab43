/*
 * Converts between Linux file-name bytes and QString without losing bytes that are not UTF-8, then
 * uses the byte form for stat and open. fileNameFromBytes keeps valid UTF-8 sequences and turns
 * each other byte into one escape character. fileNameBytes reverses that, so the round trip
 * returns the same bytes. The byte path is taken only when a name holds escapes; otherwise Qt's
 * own encoding and QFile opening are used.
 */
#include "shell/LocalFileName.h"

#include <QFile>
#include <QStringDecoder>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vortilo {

namespace {

// Byte b becomes U+DC00 + b. Only bytes of 0x80 or more are ever escaped, because an ASCII byte is
// always a valid one-byte sequence; hence the U+DC80..U+DCFF range tested below.
constexpr char16_t kEscapeBase = 0xDC00;

bool holdsEscapedBytes(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) return true;
    return false;
}

// Length of the valid UTF-8 sequence at bytes[i], 0 when it is not one.
int sequenceLength(const QByteArray& bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return uchar(bytes[k]); };
    const uchar lead = byte(i);
    // Bytes 0x80..0xC1 and 0xF5 and above never start a sequence, so they get length 0 and are
    // escaped.
    int length = lead < 0x80                   ? 1
                 : lead >= 0xC2 && lead < 0xE0 ? 2
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                               : 0;
    if (length == 0 || i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    const QString decoded = QString::fromUtf8(bytes.mid(i, length));
    // Re-encoding must give back the same bytes; that refuses forms that pass the lead and
    // continuation test but are not UTF-8.
    if (decoded.size() == 0 || decoded.contains(QChar::ReplacementCharacter) ||
        decoded.toUtf8() != bytes.mid(i, length))
        return 0;
    return length;
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes)
{
    const QString plain = QString::fromUtf8(bytes);
    // A name that round-trips through UTF-8 is returned as Qt reads it, with no escapes.
    if (plain.toUtf8() == bytes) return plain;
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(bytes, i);
        if (length > 0) {
            name += QString::fromUtf8(bytes.mid(i, length));
            i += length;
        } else {
            // In "lat\xe9.mp4", 0xE9 announces three bytes but '.' is not a continuation byte, so
            // it becomes U+DCE9 and the scan goes on at '.'.
            name += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
            ++i;
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name)
{
    // Without escapes the name goes through QFile::encodeName, as Qt would send it.
    if (!holdsEscapedBytes(name)) return QFile::encodeName(name);
    QByteArray bytes;
    QString run;
    for (QChar c : name) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // The pending run is flushed before each escaped byte so the bytes keep their order.
            bytes += run.toUtf8();
            run.clear();
            bytes += char(c.unicode() - kEscapeBase);
        } else {
            run += c;
        }
    }
    return bytes + run.toUtf8();
}

bool statFileName(const QString& name, struct stat& info)
{
    // An empty name fails without calling stat.
    return !name.isEmpty() && ::stat(fileNameBytes(name).constData(), &info) == 0;
}

bool openForReading(QFile& file, const QString& name)
{
    if (!holdsEscapedBytes(name)) {
        file.setFileName(name);
        return file.open(QIODevice::ReadOnly);
    }
    // O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = ::open(fileNameBytes(name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // With AutoCloseHandle the QFile closes the descriptor. If QFile refuses it, the descriptor is
    // closed here so it does not stay open.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

}  // namespace vortilo
