/*
 * Decides whether two names lead to one file by comparing the device and inode numbers from stat
 * of each name's own bytes. It uses that to find the input a save target would overwrite, and
 * builds the French refusal that names it.
 */
#include "shell/FileIdentity.h"

#include "shell/LocalFileName.h"

#include <sys/stat.h>

namespace vortilo {

namespace {

bool identify(const QString& path, struct stat& info) { return statFileName(path, info); }

}  // namespace

bool sameFile(const QString& a, const QString& b)
{
    struct stat first = {}, second = {};
    // Both names must stat. A file that does not exist yet makes the answer false, so a new target
    // never matches an input.
    return identify(a, first) && identify(b, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString inputWrittenOver(const QString& target, const QStringList& inputs)
{
    for (const QString& input : inputs)
        if (sameFile(target, input)) return input;
    return {};
}

QString openInputRefusal(const QString& fileTitle)
{
    return QStringLiteral(
               "%1 est la vidéo ou l'image ouverte : il ne peut pas être remplacé. "
               "Choisissez un autre nom.")
        .arg(fileTitle);
}

}  // namespace vortilo
