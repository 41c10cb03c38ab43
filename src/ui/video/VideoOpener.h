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
