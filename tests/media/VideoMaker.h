#pragma once

// Short test videos made with the ffmpeg command in a temporary folder.

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace vortilo::test {

inline bool haveFfmpeg() { return !QStandardPaths::findExecutable("ffmpeg").isEmpty(); }

inline bool haveEncoder(const QString& name)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-encoders"});
    if (!p.waitForFinished(30000)) return false;
    return QString::fromUtf8(p.readAllStandardOutput()).contains(QLatin1Char(' ') + name + ' ');
}

// Runs ffmpeg with args after the common options; true when it wrote out.
inline bool ffmpeg(const QStringList& args, const QString& out)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + args << out);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Frame n shows a light vertical bar at x = 2n .. 2n + 5 on black, so that a
// picture tells which frame it is.
inline QStringList barSource(int frames, int fps = 30)
{
    return {"-f",        "lavfi",
            "-i",        QStringLiteral("color=c=black:s=160x120:r=%1").arg(fps),
            "-vf",       "format=yuv420p,geq=lum='if(between(X,2*N,2*N+5),235,16)':cb=128:cr=128",
            "-frames:v", QString::number(frames)};
}

// The frame number a bar picture shows; the bar runs across the rows when the
// picture was turned a quarter clockwise.
inline int barFrame(const QImage& image)
{
    const bool turned = image.height() > image.width();
    const int length = turned ? image.height() : image.width();
    const int across = turned ? image.width() : image.height();
    int best = -1;
    long bestSum = -1;
    for (int i = 0; i < length; ++i) {
        long sum = 0;
        for (int j = 0; j < across; ++j)
            sum += qGreen(turned ? image.pixel(j, i) : image.pixel(i, j));
        if (sum > bestSum) {
            bestSum = sum;
            best = i;
        }
    }
    // The brightest line is one of the bar's six: take its middle.
    int first = best, last = best;
    const auto lineSum = [&](int i) {
        long sum = 0;
        for (int j = 0; j < across; ++j)
            sum += qGreen(turned ? image.pixel(j, i) : image.pixel(i, j));
        return sum;
    };
    while (first > 0 && lineSum(first - 1) > bestSum / 2) --first;
    while (last + 1 < length && lineSum(last + 1) > bestSum / 2) ++last;
    return (first + last - 5) / 4;
}

}  // namespace vortilo::test
