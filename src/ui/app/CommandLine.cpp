#include "ui/app/CommandLine.h"

#include "media/VideoFileNames.h"
#include "scene/SceneFile.h"
#include "shell/CommandSteps.h"
#include "shell/LocalFileName.h"
#include "ui/app/CommandGroups.h"
#include "ui/scene/files/SceneFileCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace vortilo {

QString startHelpText()
{
    return QStringLiteral(
        "Utilisation : vortilo [FICHIER]\n"
        "\n"
        "Vortilo : simulation de mouvements et mesures sur vidéo pour l'enseignement\n"
        "de la mécanique.\n"
        "\n"
        "FICHIER est ouvert comme avec Fichier > Ouvrir : une scène (.dat, .tra), une\n"
        "image (.bmp, .gif, .jpg, .png...), une vidéo (.avi, .mpg, .mp4...) ou un\n"
        "fichier de mesures vidéo (.vid), montré dans la fenêtre Trajectoire (vidéo).\n"
        "\n"
        "  -h, --help     affiche cette aide\n"
        "  -v, --version  affiche la version\n");
}

StartArguments parseStartArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("fichier"), QString());
    const bool parsed = parser.parse(arguments);

    StartArguments result;
    if (parser.isSet(help)) {
        result.action = StartAction::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = StartAction::Version;
        return result;
    }
    // The parser's own messages are English: say what went wrong in French.
    result.action = StartAction::Error;
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString name = unknown.isEmpty() ? QString() : unknown.first();
        result.error = QStringLiteral("option inconnue : ") +
                       (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.error = QStringLiteral("un seul fichier à la fois");
        return result;
    }
    result.action = StartAction::Start;
    if (!files.isEmpty()) result.file = files.first();
    return result;
}

namespace {

// A file the window could not read: said before anything changes, since
// opening a picture or a video empties the scene first.
bool checkReadable(Dialogs& dialogs, const QString& path)
{
    return runSteps(dialogs, {[&] {
                        // Follows links; the name's own bytes, UTF-8 or not.
                        struct stat info = {};
                        if (!statFileName(path, info)) throw AppError(errors::FileNotFound);
                        QFile file;
                        if (!S_ISREG(info.st_mode) || !openForReading(file, path))
                            throw AppError(errors::DeviceIo);
                    }});
}

}  // namespace

void openStartFile(MainWindow& window, CommandGroups& groups, const QString& name)
{
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    if (!checkReadable(window.dialogs(), path)) return;
    if (path.endsWith(QLatin1String(".vid"), Qt::CaseInsensitive)) {
        VideoTrajectoryWindow& trajectory = groups.videoTrajectory;
        // Shown first, so that the drawing has its size when the file is drawn.
        if (trajectory.isMinimized())
            trajectory.showNormal();
        else
            trajectory.show();
        trajectory.raise();
        trajectory.openFileNamed(path);
        return;
    }
    // "&Ouvrir" knows the old AVI and MPEG names only; a phone's film opens
    // as "&Vidéo" opens it, with its own frame rate.
    if (openedFileKind(path) == OpenedFileKind::Unknown && isVideoFileName(path)) {
        groups.video.openVideo(path);
        return;
    }
    groups.files.openNamed(path);
}

}  // namespace vortilo
