#pragma once

#include "media/FrameSource.h"
#include "media/VideoFile.h"
#include <QString>
#include <functional>
#include <memory>

namespace vortilo {

// A video ready to point on, or the reason it is not.
struct OpenedVideo {
    std::unique_ptr<FrameSource> source;  // null when the file cannot be used
    VideoProbe probe;
    QString error;  // French, shown as it stands
};

// How the video window opens a file: the FFmpeg decoder in the program,
// pictures drawn by the test in the tests.
using VideoOpener = std::function<OpenedVideo(const QString& path)>;

// The time between two frames of the file: its measured mean interval (a
// phone's 30 or 60 images/s, or the mean of a variable rate), else its frame
// rate, else the 25 images/s of the old video files.
inline double frameIntervalOf(const VideoProbe& probe)
{
    if (probe.meanIntervalSeconds > 0) return probe.meanIntervalSeconds;
    if (probe.frameRate > 0) return 1 / probe.frameRate;
    return 0.04;
}

// Opens files with VideoFile.
inline OpenedVideo openVideoFile(const QString& path)
{
    VideoOpenResult result = VideoFile::open(path);
    OpenedVideo out;
    if (!result.video) {
        out.error = result.error;
        return out;
    }
    out.probe = result.video->probe();
    out.source = std::move(result.video);
    return out;
}

}  // namespace vortilo
