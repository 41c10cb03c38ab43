#pragma once

#include <QString>
#include <QStringList>

namespace vortilo {

// Whether two names lead to the same file: the same device and inode, so a
// relative name, "./", a symbolic link or a hard link to a file is that file.
// False when either does not exist.
bool sameFile(const QString& a, const QString& b);

// The first of inputs that target would write over, or an empty string.
QString inputWrittenOver(const QString& target, const QStringList& inputs);

// The refusal shown when a save or an export chose a file open for reading.
QString openInputRefusal(const QString& fileTitle);
inline const QString openInputTitle = QStringLiteral("Enregistrement");

}  // namespace vortilo
