#pragma once

#include "shell/Dialogs.h"

namespace vortilo {

// Answers of reportError.
enum class ErrorAnswer : int { Retry = 0, Skip = 1, Abandon = 2, NotListed = 3 };

struct ErrorEntry {
    int number;
    QString message;
    MessageButtons buttons;
    MessageIcon icon = MessageIcon::Warning;
};

// Title of every error message box.
inline constexpr const char* errorTitle = "Gestion des erreurs";

// The table entry of an error number, or nullopt when the number is not listed.
std::optional<ErrorEntry> errorEntry(int number);

// Shows the message of the table (warning icon, title "Gestion des erreurs")
// and maps the button pressed to an answer; an unlisted number shows nothing.
ErrorAnswer reportError(Dialogs& dialogs, int number);

// The short table of the file commands of the settings file, the acquisition
// windows and the launcher: 52/64 "Nom du fichier non valide", 68 "Lecteur
// spécifié introuvable" (OK, Cancel), 71 "Fermez le volet du lecteur et
// réessayez" (information icon). Those commands go on with their next step
// whatever the answer.
std::optional<ErrorEntry> fileErrorEntry(int number);

// Shows the short-table message of a number; false (nothing shown) when the
// number is not in the short table.
bool reportFileError(Dialogs& dialogs, int number);

}  // namespace vortilo
