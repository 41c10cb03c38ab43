#include "media/VideoFile.h"

namespace vortilo {

// Placeholder until the FFmpeg decoder lands.
struct VideoFile::Impl {
    VideoProbe probe;
    int current = 0;
};

VideoFile::VideoFile() : d_(std::make_unique<Impl>()) {}
VideoFile::~VideoFile() = default;

VideoOpenResult VideoFile::open(const QString&)
{
    return {nullptr, QStringLiteral("Lecture des vidéos indisponible.")};
}

const VideoProbe& VideoFile::probe() const { return d_->probe; }
int VideoFile::frameCount() const { return d_->probe.frameCount; }
double VideoFile::frameRate() const { return d_->probe.frameRate; }
bool VideoFile::seek(int) { return false; }
int VideoFile::currentFrame() const { return d_->current; }
QImage VideoFile::currentPicture() const { return {}; }

QString variableRateMessage(const VideoProbe&) { return {}; }

}  // namespace vortilo
