#include "scene/SceneFileInput.h"

#include "scene/SceneFieldReader.h"
#include "shell/AppError.h"
#include "shell/LocalFileName.h"
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace vortilo {

namespace {

// The most a scene may take: a full trajectory (1,000,001 points of six
// numbers of at most 32 characters) is about 200 MB, and the rest of a scene
// far less. A larger file is refused before it is read.
constexpr qint64 kMaxSceneFileBytes = qint64(512) << 20;
// The first record (the drawing area) ends well within this.
constexpr qint64 kFirstRecordBytes = 64 * 1024;

// A large file is read whole only once its first record is what a scene
// starts with: three gigabytes of anything else are refused after 64 kB, with
// the error the whole read would give.
void checkFirstRecord(QFile& file)
{
    const QByteArray head = file.peek(kFirstRecordBytes);
    SceneFieldReader fields(head);
    try {
        for (int i = 0; i < 4; ++i) fields.number();
    } catch (const AppError& e) {
        // Fields longer than the head: the whole read decides.
        if (e.number() != errors::InputPastEnd) throw;
    }
}

}  // namespace

void checkSceneFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) throw AppError(errors::BadFileName);
    if (!QFileInfo(path).absoluteDir().exists()) throw AppError(errors::PathNotFound);
}

SceneFileInput::SceneFileInput(const QString& path)
{
    // stat follows links: a link to a device is a device. The name's own
    // bytes, UTF-8 or not.
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) throw AppError(errors::BadFileName);
    struct stat info = {};
    if (!statFileName(path, info)) {
        checkSceneFolder(path);
        throw AppError(errors::FileNotFound);
    }
    QFile file;
    if (!S_ISREG(info.st_mode) || !openForReading(file, path)) throw AppError(errors::DeviceIo);
    if (file.size() > kFirstRecordBytes) {
        checkFirstRecord(file);
        if (file.size() > kMaxSceneFileBytes) throw AppError(errors::OutOfMemory);
    }
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) throw AppError(errors::DeviceIo);
}

}  // namespace vortilo
