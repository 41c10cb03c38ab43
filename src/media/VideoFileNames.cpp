/*
 * Builds the open dialog's video filter and tests file names against one shared extension list, so
 * both always accept the same extensions.
 */
#include "media/VideoFileNames.h"

#include <QStringList>

namespace vortilo {

namespace {

constexpr const char* kExtensions[] = {"avi", "mpg", "m1v",  "mp4", "mov",
                                       "m4v", "mkv", "webm", "3gp"};

}  // namespace

QString videoFileFilter()
{
    QStringList patterns;
    for (const char* e : kExtensions) patterns << QStringLiteral("*.") + QLatin1String(e);
    // The joined list appears twice, as shown text and as patterns: "Fichiers vidéo
    // (*.avi;*.mpg)|*.avi;*.mpg" for two extensions.
    const QString list = patterns.join(QLatin1Char(';'));
    return QStringLiteral("Fichiers vidéo (") + list + QStringLiteral(")|") + list;
}

bool isVideoFileName(const QString& name)
{
    // Only text after the last dot counts: "clip.old.MP4" gives "MP4", a match; a name without a
    // dot, or ending in one, fails.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    const QString ext = name.mid(dot + 1);
    for (const char* e : kExtensions)
        if (ext.compare(QLatin1String(e), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace vortilo
