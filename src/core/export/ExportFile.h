#pragma once

#include <QByteArray>
#include <QString>

namespace vortilo {

// Writes an export file through a temporary file renamed over the target, so
// a failed export leaves any earlier file whole. Throws AppError: 52 no file
// name (or a folder), 76 the folder does not exist, 57 the file cannot be
// created or renamed, 61 the write failed (disk full).
void saveExportFile(const QString& path, const QByteArray& bytes);
// The checks before writing: 52 no file name or a folder, 76 no such folder.
void checkExportTarget(const QString& path);

}  // namespace vortilo
