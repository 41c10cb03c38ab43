/*
 * Locates the help documentation and the browser used to show it. The configured index is tried
 * before the installed path next to the program and the source-tree path from buildinfo. A page is
 * resolved in the folder of whichever index was found, and the browser comes from a configured
 * path or a lookup on PATH.
 */
#include "help/DocumentationPath.h"

#include "help/BuildInfo.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vortilo {

QStringList defaultDocumentationIndexes(const QString& applicationDir)
{
    // cleanPath folds the "/.." so that the path is the plain install location.
    return {
        QDir::cleanPath(applicationDir + QStringLiteral("/../share/doc/vortilo/html/index.html")),
        buildinfo::sourceDocumentationIndex()};
}

QString findDocumentationIndex(const QString& configured, const QStringList& fallbacks)
{
    // A configured path counts only when it is an existing regular file; an empty or missing one
    // falls through to the fallbacks in order.
    if (!configured.isEmpty() && QFileInfo(configured).isFile()) return configured;
    for (const QString& path : fallbacks)
        if (QFileInfo(path).isFile()) return path;
    return {};
}

QString findBrowserProgram(const QString& configured)
{
    if (configured.isEmpty()) return {};
    // An existing file path is used as given. Otherwise findExecutable returns an empty string
    // when nothing on PATH matches.
    if (QFileInfo(configured).isFile()) return configured;
    // A bare name ("firefox") is looked for on PATH.
    return QStandardPaths::findExecutable(configured);
}

QString documentationPage(const QString& index, const QString& page)
{
    // The page is resolved in the index's own folder, so it follows whichever index was found.
    return QFileInfo(index).absoluteDir().filePath(page);
}

}  // namespace vortilo
