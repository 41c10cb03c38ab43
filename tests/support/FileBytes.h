#pragma once

// Whole-file reads and writes for tests that compare bytes. Qt Core only.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vortilo::testing {

// The file's bytes; empty when it cannot be read.
inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file with these bytes; false when it cannot be written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace vortilo::testing
