#include "export/ExportFile.h"

#include "scene/SceneFileInput.h"
#include "shell/AppError.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vortilo {

void checkExportTarget(const QString& path)
{
    checkSceneFolder(path);
    if (QFileInfo(path).isDir()) throw AppError(errors::BadFileName);
}

void saveExportFile(const QString& path, const QByteArray& bytes)
{
    checkExportTarget(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count of that write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw AppError(errors::DeviceIo);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw AppError(errors::DiskFull);
    }
    if (!file.commit()) throw AppError(errors::DeviceIo);
}

}  // namespace vortilo
