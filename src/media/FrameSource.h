#pragma once

#include <QImage>
#include <QString>

namespace vortilo {

// A sequence of pictures: a decoded video or numbered picture files.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual int frameCount() const = 0;
    virtual double frameRate() const = 0;
    // Goes to frame n exactly (0-based); false when it cannot be decoded.
    virtual bool seek(int n) = 0;
    virtual int currentFrame() const = 0;
    virtual QImage currentPicture() const = 0;
};

}  // namespace vortilo
