#pragma once

#include <QByteArray>
#include <QString>

class QFile;
struct stat;

namespace vortilo {

// File names are bytes on Linux. Qt reads them as UTF-8 and loses those that
// are not (an old Latin-1 "lat\xe9.mp4" becomes a name that does not exist).
// Here such bytes are kept in the QString as U+DC80..U+DCFF, as Python does,
// and turned back into the same bytes for the system.
QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

// stat() of the name's own bytes (links followed); false when it fails.
bool statFileName(const QString& name, struct stat& info);
// Opens file for reading under the name's own bytes; the file's name stays
// empty when the name holds such bytes.
bool openForReading(QFile& file, const QString& name);

}  // namespace vortilo
