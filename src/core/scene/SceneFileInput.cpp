#include "scene/SceneFileInput.h"

#include "shell/AppError.h"
#include <QDir>
#include <QFileInfo>

namespace vortilo {

void checkSceneFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) throw AppError(errors::BadFileName);
    if (!QFileInfo(path).absoluteDir().exists()) throw AppError(errors::PathNotFound);
}

SceneFileInput::SceneFileInput(const QString& path)
{
    checkSceneFolder(path);
    const QFileInfo info(path);  // follows links: a link to a device is a device
    if (!info.exists()) throw AppError(errors::FileNotFound);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw AppError(errors::DeviceIo);
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) throw AppError(errors::DeviceIo);
}

}  // namespace vortilo
