/*
 * Refuses an output path naming the same file as the command's input: the video for frame and
 * track, the scene otherwise.
 */
#include "cli/CliOutputCheck.h"

#include "cli/CliArguments.h"
#include "shell/FileIdentity.h"

namespace vortilo {

QString outputProblem(const CliOptions& o)
{
    if (o.output.isEmpty()) return {};
    const bool readsVideo = o.command == CliCommand::Frame || o.command == CliCommand::Track;
    const QString input = readsVideo ? o.video : o.scene;
    // Compared through sameFile, not as text.
    if (!sameFile(o.output, input)) return {};
    return QStringLiteral("le fichier de sortie %1 est le fichier lu %2 : choisissez un autre nom")
        .arg(o.output, input);
}

}  // namespace vortilo
