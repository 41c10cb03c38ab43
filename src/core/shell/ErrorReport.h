#pragma once

#include "shell/Dialogs.h"

namespace vortilo {

// Answers of reportError.
enum class ErrorAnswer : int { Retry = 0, Skip = 1, Abandon = 2, NotListed = 3 };

struct ErrorEntry {
    int number;
    QString message;
    MessageButtons buttons;
};

// The table entry of an error number, or nullopt when the number is not listed.
std::optional<ErrorEntry> errorEntry(int number);

// Shows the message of the table (warning icon, title "Gestion des erreurs")
// and maps the button pressed to an answer; an unlisted number shows nothing.
ErrorAnswer reportError(Dialogs& dialogs, int number);

}  // namespace vortilo
