#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

namespace vortilo {

// The bytes of a scene file, read whole at once for the reader. They are
// copied rather than mapped: a mapped file cut short by another program
// while it is read would crash the reader. Only a regular file is read: a
// pipe or a device would never end. Throws AppError: 52 bad file name,
// 76 path not found, 53 file not found, 57 not a regular file or not
// readable.
class SceneFileInput {
public:
    explicit SceneFileInput(const QString& path);
    SceneFileInput(const SceneFileInput&) = delete;
    SceneFileInput& operator=(const SceneFileInput&) = delete;

    QByteArrayView bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The checks of a scene path's name and folder shared by reading and writing:
// 52 for an empty name, 76 for a missing folder.
void checkSceneFolder(const QString& path);

}  // namespace vortilo
