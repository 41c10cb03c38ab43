// The video decoder as the video window opens a file: the input written to a
// file, opened (the packet scan and its index), then its first, a middle and
// the last frame decoded. Whatever opens shows every frame it reaches at the
// size the probe gives.

#include "FuzzSupport.h"
#include "media/VideoFile.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <unistd.h>

using namespace vortilo;

namespace {

const QString& scratchPath()
{
    // No extension: the demuxer is chosen from the bytes alone.
    static const QString path = fuzzScratchFolder() +
                                QStringLiteral("/vortilo-fuzz-video-%1").arg(::getpid());
    return path;
}

void checkFrame(VideoFile& video, int n)
{
    if (!video.seek(n)) return;
    FUZZ_CHECK(video.currentFrame() == n);
    FUZZ_CHECK(video.currentPicture().size() == video.probe().pictureSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(scratchPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const VideoOpenResult opened = VideoFile::open(scratchPath());
    if (!opened.video) {
        FUZZ_CHECK(opened.error.startsWith(QStringLiteral("Ce fichier n'est pas une vidéo")));
        return 0;
    }
    VideoFile& video = *opened.video;
    const int count = video.frameCount();
    FUZZ_CHECK(count >= 1 && count <= kMaxVideoFrames);
    FUZZ_CHECK(video.currentFrame() == 0);
    FUZZ_CHECK(!video.currentPicture().isNull());
    FUZZ_CHECK(video.currentPicture().size() == video.probe().pictureSize);
    checkFrame(video, count / 2);
    checkFrame(video, count - 1);
    checkFrame(video, 0);
    return 0;
}
