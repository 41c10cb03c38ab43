#pragma once

#include "FrameSource.h"
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace vortilo {

// The most images a video may hold (about 46 h at 30 images/s): a longer one
// is refused at open, saying so.
inline constexpr int kMaxVideoFrames = 5'000'000;

// From image `frame` on, the pictures have another size (a webcam's MJPEG).
struct PictureSizeChange {
    int frame = 0;
    QSize size;  // as shown, rotation applied
};
inline constexpr size_t kMaxSizeChanges = 100;

// What a packet scan of the file tells at open.
struct VideoProbe {
    int frameCount = 0;
    double frameRate = 0;        // images per second, from the frame timestamps; 0: unknown
    double durationSeconds = 0;  // first to last frame plus one interval
    QSize pictureSize;           // as shown, rotation applied: every frame is shown at this size
    std::vector<PictureSizeChange> sizeChanges;  // the frames' own sizes, when they change
    int rotationDegrees = 0;                     // 0, 90, 180 or 270, from the file's metadata
    bool variableRate = false;                   // frame intervals not evenly spaced
    double meanIntervalSeconds = 0;
    double intervalSpreadPercent = 0;  // largest gap from the mean, % of the mean
    int keyframeCount = 0;
    QString codecName;
};

// A raw stream has no timestamps: the user gives the interval.
inline bool frameRateKnown(const VideoProbe& probe) { return probe.frameRate > 0; }

// The time between two frames of the file: its measured mean interval (a
// phone's 30 or 60 images/s, or the mean of a variable rate), else its frame
// rate, else the 25 images/s of the old video files.
inline double frameIntervalOf(const VideoProbe& probe)
{
    if (probe.meanIntervalSeconds > 0) return probe.meanIntervalSeconds;
    if (probe.frameRate > 0) return 1 / probe.frameRate;
    return 0.04;
}

class VideoFile;

struct VideoOpenResult {
    std::unique_ptr<VideoFile> video;  // null when the file cannot be used
    QString error;                     // French message when video is null
};

// A video file decoded with FFmpeg, frame-exact: frame n is the same picture
// however it is reached.
class VideoFile final : public FrameSource {
public:
    // maxFrames: the longest video accepted (lowered by the tests only).
    static VideoOpenResult open(const QString& path, int maxFrames = kMaxVideoFrames);
    ~VideoFile() override;

    const VideoProbe& probe() const;
    int frameCount() const override;
    double frameRate() const override;
    bool seek(int n) override;
    int currentFrame() const override;
    QImage currentPicture() const override;
    // Time of frame n from the first frame, seconds, from its timestamp.
    double frameTime(int n) const;

private:
    VideoFile();
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The message shown at open for a variable frame rate, with the measured spread.
QString variableRateMessage(const VideoProbe& probe);

}  // namespace vortilo
