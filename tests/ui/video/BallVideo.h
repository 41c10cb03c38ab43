#pragma once

#include "ui/video/VideoOpener.h"
#include <QPainter>

namespace vortilo::testing {

// A film of a ball thrown sideways, drawn on demand: frame n shows a white
// disc on black at ballPixel(n) of a 320 x 240 picture, 30 images/s.
class BallVideo final : public FrameSource {
public:
    explicit BallVideo(int frames) : frames_(frames) {}

    static QPointF ballPixel(int n) { return {40.0 + 8 * n, 30 + 0.5 * n * n}; }
    // The same in picture units (15 per pixel).
    static QPointF ballUnits(int n) { return ballPixel(n) * 15; }

    int frameCount() const override { return frames_; }
    double frameRate() const override { return 30; }
    bool seek(int n) override
    {
        if (n < 0 || n >= frames_) return false;
        current_ = n;
        return true;
    }
    int currentFrame() const override { return current_; }
    QImage currentPicture() const override
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(ballPixel(current_), 6, 6);
        return image;
    }

private:
    int frames_;
    int current_ = 0;
};

// The opener of the tests: a ball film of `frames` images at 30 images/s;
// a name ending in ".bad" cannot be decoded.
inline VideoOpener ballOpener(int frames = 40)
{
    return [frames](const QString& path) {
        OpenedVideo v;
        if (path.endsWith(QLatin1String(".bad"))) {
            v.error = QStringLiteral("Ce fichier n'est pas une vidéo lisible.");
            return v;
        }
        v.source = std::make_unique<BallVideo>(frames);
        v.probe.frameCount = frames;
        v.probe.frameRate = 30;
        v.probe.meanIntervalSeconds = 1.0 / 30;
        v.probe.pictureSize = QSize(320, 240);
        return v;
    };
}

}  // namespace vortilo::testing
