#include "ui/video/trajectory/TrajectoryFiles.h"

#include "acquisition/VidFile.h"
#include "scene/SceneFile.h"
#include "shell/CommandSteps.h"
#include "shell/FileIdentity.h"
#include "shell/Session.h"
#include <QFileInfo>
#include <optional>

namespace vortilo {

namespace {

// The file dialog of both commands.
void chooseFile(Dialogs& dialogs, FileDialogState& dialog, bool save)
{
    dialog.filter = vidFileFilter;
    dialog.filterIndex = 1;
    dialog.defaultExt = QStringLiteral("vid");
    if (save)
        dialogs.saveFile(dialog);
    else
        dialogs.openFile(dialog);
}

// Runs one file step: the short table's errors are told and the step counts
// as done (the command goes on, with nothing written or read); the others go
// to the error table.
void fileStep(Dialogs& dialogs, const std::function<void()>& step)
{
    try {
        step();
    } catch (const AppError& e) {
        if (reportFileError(dialogs, e.number())) return;
        throw;
    }
}

}  // namespace

bool saveAcquisitionFile(Session& session, Dialogs& dialogs, FileDialogState& dialog,
                         bool relativeView)
{
    if (!runSteps(dialogs, {[&] { chooseFile(dialogs, dialog, true); }})) return false;
    const QString path = dialog.fileName;
    if (!inputWrittenOver(path, session.acquisition.openMedia()).isEmpty()) {
        dialogs.message(openInputRefusal(dialog.fileTitle), openInputTitle, MessageIcon::Warning);
        return false;
    }
    // The file chosen itself, wherever the current folder is.
    if (QFileInfo::exists(path) &&
        dialogs.message(overwriteQuestion(dialog.fileTitle), overwriteTitle, MessageIcon::Question,
                        MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    bool written = false;
    runSteps(dialogs, {[&] {
                 fileStep(dialogs, [&] {
                     writeVidFile(vidContentsOf(session, relativeView), path);
                     written = true;
                 });
             }});
    if (written) session.acquisition.acquisitionFile = path;
    return written;
}

bool openAcquisitionFile(Session& session, Dialogs& dialogs, FileDialogState& dialog)
{
    if (!runSteps(dialogs, {[&] { chooseFile(dialogs, dialog, false); }})) return false;
    return readAcquisitionFile(session, dialogs, dialog.fileName);
}

bool readAcquisitionFile(Session& session, Dialogs& dialogs, const QString& path)
{
    std::optional<VidContents> read;
    runSteps(dialogs, {[&] {
                 fileStep(dialogs, [&] {
                     try {
                         read = readVidFile(path);
                     } catch (const AppError& e) {
                         // A damaged layout has no message of its own in the
                         // table: say so rather than end in silence.
                         if (e.number() == errors::TypeMismatch ||
                             e.number() == errors::InputPastEnd)
                             dialogs.message(unknownFormatMessage, unknownFormatTitle,
                                             MessageIcon::Warning);
                         throw;
                     }
                 });
             }});
    if (!read) return false;
    applyVidContents(session, *read);
    return true;
}

}  // namespace vortilo
