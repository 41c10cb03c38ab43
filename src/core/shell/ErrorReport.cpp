/*
 * Maps error numbers to French messages through two tables: a main table with button sets, always
 * shown with the warning icon, and a short table of file errors whose rows carry their own icon.
 * errorEntry and fileErrorEntry look a number up with findRow; reportError and reportFileError
 * show the entry through Dialogs. reportError also turns the pressed button into an ErrorAnswer,
 * which runSteps uses to retry, skip or leave. Both tables are built once, on first lookup.
 */
#include "shell/ErrorReport.h"

#include "shell/AppError.h"
#include <algorithm>
#include <vector>

namespace vortilo {

namespace {

// One message and button set shared by every error number in `numbers`.
struct TableRow {
    std::vector<int> numbers;
    const char* message;  // UTF-8
    MessageButtons buttons;
};

using B = MessageButtons;

// Error 55 used to close every open file before its message; files here are
// opened and closed within one command, so there is nothing left to close.
const std::vector<TableRow>& errorTable()
{
    // Built on first use and kept for the rest of the run, so the row pointers that findRow
    // returns stay valid.
    static const std::vector<TableRow> rows{
        {{errors::InvalidCall}, "Appel de fonction interdit", B::RetryCancel},
        {{errors::Overflow}, "Dépassement de capacité", B::RetryCancel},
        {{errors::OutOfMemory}, "Mémoire insuffisante", B::RetryCancel},
        {{errors::IndexOutOfRange}, "Indice en dehors des limites", B::RetryCancel},
        {{errors::DivisionByZero}, "Division par zéro", B::RetryCancel},
        {{errors::BadFileName, errors::BadFileNameOrNumber, 20477},
         "Nom de fichier incorrect",
         B::OkCancel},
        {{errors::FileNotFound}, "Fichier introuvable", B::RetryCancel},
        {{errors::FileAlreadyOpen}, "Fichier déjà ouvert", B::RetryCancel},
        {{errors::DeviceIo}, "Erreur d'E/S du périphérique", B::AbortRetryIgnore},
        {{errors::DiskFull}, "Disque saturé", B::RetryCancel},
        {{errors::DeviceUnavailable}, "Périphérique non disponible", B::AbortRetryIgnore},
        {{errors::DiskNotReady}, "Disque non prêt", B::AbortRetryIgnore},
        {{errors::PathNotFound}, "Chemin d'accès introuvable", B::RetryCancel},
        {{396, 482, 483, 484, 28666, 28667, 28668}, "Erreur d'imprimante", B::RetryCancel},
        {{24574}, "Aucune police disponible", B::RetryCancel},
        {{28663}, "Aucune imprimante par défaut n'a été définie", B::RetryCancel},
        {{28664}, "Gestionnaires de périphériques d'impression introuvables", B::RetryCancel},
    };
    return rows;
}

// Like TableRow but with its own icon, since the short table mixes no icon with the information
// icon.
struct ShortRow {
    std::vector<int> numbers;
    const char* message;
    MessageButtons buttons;
    MessageIcon icon;
};

const std::vector<ShortRow>& fileErrorTable()
{
    static const std::vector<ShortRow> rows{
        {{errors::BadFileName, errors::BadFileNameOrNumber},
         "Nom du fichier non valide",
         B::Ok,
         MessageIcon::None},
        {{errors::DeviceUnavailable},
         "Lecteur spécifié introuvable",
         B::OkCancel,
         MessageIcon::None},
        {{errors::DiskNotReady},
         "Fermez le volet du lecteur et réessayez",
         B::Ok,
         MessageIcon::Information},
    };
    return rows;
}

// Linear search. The first row whose list holds the number wins; null when no row does.
template <typename Row>
const Row* findRow(const auto& table, int number)
{
    const auto it = std::find_if(table.begin(), table.end(), [number](const Row& row) {
        return std::find(row.numbers.begin(), row.numbers.end(), number) != row.numbers.end();
    });
    return it == table.end() ? nullptr : &*it;
}

// Ok counts as Retry, so OK on the OkCancel row for a bad file name runs the step again. Yes and
// No, which no table row offers, give NotListed.
ErrorAnswer answerOf(MessageAnswer pressed)
{
    switch (pressed) {
    case MessageAnswer::Ok:
    case MessageAnswer::Retry: return ErrorAnswer::Retry;
    case MessageAnswer::Ignore: return ErrorAnswer::Skip;
    case MessageAnswer::Cancel:
    case MessageAnswer::Abort: return ErrorAnswer::Abandon;
    case MessageAnswer::Yes:
    case MessageAnswer::No: break;
    }
    return ErrorAnswer::NotListed;
}

}  // namespace

std::optional<ErrorEntry> errorEntry(int number)
{
    const TableRow* row = findRow<TableRow>(errorTable(), number);
    if (!row) return std::nullopt;
    // Every main-table message carries the warning icon.
    return ErrorEntry{number, QString::fromUtf8(row->message), row->buttons, MessageIcon::Warning};
}

ErrorAnswer reportError(Dialogs& dialogs, int number)
{
    const std::optional<ErrorEntry> entry = errorEntry(number);
    // An unlisted number shows nothing, and runSteps treats NotListed like Abandon, running the
    // clean-up.
    if (!entry) return ErrorAnswer::NotListed;
    return answerOf(dialogs.message(entry->message, QString::fromUtf8(errorTitle), entry->icon,
                                    entry->buttons));
}

std::optional<ErrorEntry> fileErrorEntry(int number)
{
    const ShortRow* row = findRow<ShortRow>(fileErrorTable(), number);
    if (!row) return std::nullopt;
    return ErrorEntry{number, QString::fromUtf8(row->message), row->buttons, row->icon};
}

bool reportFileError(Dialogs& dialogs, int number)
{
    const std::optional<ErrorEntry> entry = fileErrorEntry(number);
    if (!entry) return false;
    // The button pressed is not read; true only says that a message was shown.
    dialogs.message(entry->message, QString::fromUtf8(errorTitle), entry->icon, entry->buttons);
    return true;
}

}  // namespace vortilo
