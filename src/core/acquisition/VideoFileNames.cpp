/*
 * Derives per-video values from a path or a time step: the frame step from the suffix, the sibling
 * ".txt" path, and the dt label.
 */
#include "acquisition/VideoFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace vortilo {

int defaultFrameStep(const QString& videoPath)
{
    const QString suffix = QFileInfo(videoPath).suffix().toLower();
    return suffix == QLatin1String("mpg") || suffix == QLatin1String("m1v") ? 3 : 1;
}

QString commentFilePath(const QString& videoPath)
{
    const QFileInfo info(videoPath);
    // Only the last suffix and its dot are cut from the name, so "a.b.mp4" keeps "a.b".
    const QString base = info.suffix().isEmpty() ? info.fileName()
                                                 : info.fileName().left(info.fileName().size() -
                                                                        info.suffix().size() - 1);
    return info.dir().filePath(base + QStringLiteral(".txt"));
}

QString dtStatusText(double dt, bool decimalComma)
{
    // A dt of 0.0333667 s gives 33366.7 µs, rounded to 33367, then 33.367 ms.
    const double ms = std::round(dt * 1e6) / 1e3;
    QString number = QString::number(ms, 'g', 15);
    if (decimalComma) number.replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("dt = ") + number + QStringLiteral(" ms");
}

}  // namespace vortilo
