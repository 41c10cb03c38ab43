#pragma once

// Pictures of a thrown ball made by the tests: a spotted ball on a cluttered
// background, drawn with QPainter so that the true centre of each image is
// known to a small fraction of a pixel.

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vortilo::test {

struct ThrownBallScene {
    QSize size{640, 480};
    int frames = 60;
    double radius = 24;    // pixels on image 0
    double growth = 0;     // pixels of radius gained per image (the ball comes closer)
    int blurSamples = 1;   // > 1: the ball moves while the shutter is open
    int noise = 0;         // grey levels of sensor noise, either way
    double postWidth = 0;  // a post standing in front of the ball's path
    double postX = 300;
    double spin = 0.01;  // radians per image
    QRectF panel;        // a panel hiding the ball completely
    quint32 seed = 7;

    // Image n: thrown to the right, up, then falling.
    QPointF centre(double n) const
    {
        const double sx = size.width() / 640.0, sy = size.height() / 480.0;
        return {sx * (50 + 9 * n), sy * (380 - 16 * n + 0.28 * n * n)};
    }
    double radiusAt(double n) const { return radius + growth * n; }
};

// The background, the same for every image: blotches of colour and grain.
inline QImage thrownBallBackground(const ThrownBallScene& s)
{
    QImage image(s.size, QImage::Format_RGB32);
    image.fill(QColor(150, 170, 140));
    QRandomGenerator random(s.seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int blotches = s.size.width() * s.size.height() / 900;
    for (int i = 0; i < blotches; ++i) {
        p.setBrush(
            QColor(random.bounded(60, 220), random.bounded(60, 220), random.bounded(60, 220)));
        const double r = 3 + random.bounded(14.0);
        p.drawEllipse(QPointF(random.bounded(double(s.size.width())),
                              random.bounded(double(s.size.height()))),
                      r, r * (0.5 + random.bounded(1.0)));
    }
    return image;
}

// The ball alone at `centre`: a light disc with dark spots that turn as it flies.
inline void drawThrownBall(QPainter& p, QPointF centre, double radius, double turn)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 200, 60));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(120, 30, 20));
    for (int k = 0; k < 5; ++k) {
        const double a = turn + k * 2 * M_PI / 5;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.55, radius * 0.22,
                      radius * 0.22);
    }
    p.drawEllipse(centre, radius * 0.18, radius * 0.18);
}

inline void drawPost(QPainter& p, const ThrownBallScene& s)
{
    if (s.postWidth <= 0) return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 55));
    p.drawRect(QRectF(s.postX - s.postWidth / 2, 0, s.postWidth, s.size.height()));
    p.setBrush(QColor(110, 100, 90));
    for (int y = 0; y < s.size.height(); y += 24)
        p.drawRect(QRectF(s.postX - s.postWidth / 2, y, s.postWidth, 8));
}

inline QImage thrownBallImage(const ThrownBallScene& s, const QImage& background, int n)
{
    // The shutter open for half the interval: the copies of the ball along
    // that stretch of its path are averaged.
    const int samples = std::max(1, s.blurSamples);
    std::vector<QImage> shots;
    for (int k = 0; k < samples; ++k) {
        const double t = samples == 1 ? n : n + 0.5 * (double(k) / (samples - 1) - 0.5);
        QImage shot = background.copy();
        QPainter p(&shot);
        p.setRenderHint(QPainter::Antialiasing);
        drawThrownBall(p, s.centre(t), s.radiusAt(t), s.spin * t);
        shots.push_back(std::move(shot));
    }
    QImage image(s.size, QImage::Format_RGB32);
    QRandomGenerator random(s.seed * 7919u + quint32(n));
    for (int y = 0; y < s.size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < s.size.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QImage& shot : shots) {
                const QRgb c = reinterpret_cast<const QRgb*>(shot.constScanLine(y))[x];
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            const int grain = s.noise > 0 ? int(random.bounded(2 * s.noise + 1)) - s.noise : 0;
            out[x] = qRgb(std::clamp(r / samples + grain, 0, 255),
                          std::clamp(g / samples + grain, 0, 255),
                          std::clamp(b / samples + grain, 0, 255));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPost(p, s);
    if (!s.panel.isEmpty()) {
        p.fillRect(s.panel, QColor(60, 90, 160));
        p.fillRect(s.panel, QBrush(QColor(200, 210, 230), Qt::BDiagPattern));
    }
    return image;
}

}  // namespace vortilo::test
