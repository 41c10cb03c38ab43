#pragma once

#include <QString>
#include <QStringList>

namespace vortilo {

class MainWindow;
struct CommandGroups;

// What `vortilo [FICHIER]` asks for.
enum class StartAction { Start, Help, Version, Error };

struct StartArguments {
    StartAction action = StartAction::Start;
    QString file;   // Start: the file to open, empty for none
    QString error;  // Error: what is wrong, in French
};

// Reads the program's arguments (the first is the program itself). --help and
// --version win over anything else on the line, so that they can be answered
// before the application starts, whatever options of Qt's own stand beside.
StartArguments parseStartArguments(const QStringList& arguments);

// The text of --help.
QString startHelpText();

// Opens a file named on the command line as "&Ouvrir" opens the file chosen
// in its dialog: a scene (".dat", ".tra"), a picture, an AVI or MPEG video.
// The other videos FFmpeg reads open as "&Vidéo" opens them, and a ".vid"
// file in the video trajectory window, as its own "&Ouvrir". A missing file
// gives "Fichier introuvable" (Réessayer runs the check again), a folder or a
// file that cannot be read the device error, an unknown kind "Format de
// fichier": the window then stays as it started.
void openStartFile(MainWindow& window, CommandGroups& groups, const QString& path);

}  // namespace vortilo
