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

SceneFileInput::SceneFileInput(const QString& path) : file_(path)
{
    checkSceneFolder(path);
    const QFileInfo info(path);  // follows links: a link to a device is a device
    if (!info.exists()) throw AppError(errors::FileNotFound);
    if (!info.isFile() || !file_.open(QIODevice::ReadOnly)) throw AppError(errors::DeviceIo);

    const qint64 size = file_.size();
    if (size == 0) return;
    if (const uchar* mapped = file_.map(0, size)) {
        bytes_ = QByteArrayView(reinterpret_cast<const char*>(mapped), size);
        return;
    }
    copy_ = file_.readAll();
    if (file_.error() != QFileDevice::NoError) throw AppError(errors::DeviceIo);
    bytes_ = copy_;
}

}  // namespace vortilo
