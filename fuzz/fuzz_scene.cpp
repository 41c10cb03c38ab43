// The scene reader, as Ouvrir runs it on a ".tra" file (a ".dat" is the same
// records without the points). Whatever it accepts must save in a form that
// reads back to the same bytes.

#include "FuzzSupport.h"
#include "scene/SceneFile.h"
#include "shell/AppError.h"
#include "shell/ResetScene.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <unistd.h>

using namespace vortilo;

namespace {

const QString& scratchPath()
{
    static const QString path = fuzzScratchFolder() +
                                QStringLiteral("/vortilo-fuzz-%1.tra").arg(::getpid());
    return path;
}

void putFile(const QByteArray& bytes)
{
    QFile file(scratchPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// Ouvrir's sequence on a fresh session; false when the reader refused the file.
bool open(Session& s, const QByteArray& bytes)
{
    putFile(bytes);
    emptyTrajectoryForOpen(s);
    resetSceneState(s, 800, 600);
    try {
        readScene(s, scratchPath());
    } catch (const AppError&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Sessions hold the trajectory arrays: keep them off the stack.
    const auto first = std::make_unique<Session>();
    if (!open(*first, bytes)) return 0;
    finishSceneOpen(*first);

    const QByteArray saved = sceneFileBytes(*first, true);
    const auto second = std::make_unique<Session>();
    FUZZ_CHECK(open(*second, saved));
    FUZZ_CHECK(sceneFileBytes(*second, true) == saved);
    return 0;
}
