#pragma once

#include "shell/Colour.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace vortilo {

enum class MessageIcon { None, Information, Warning, Critical, Question };

// Button sets of the message boxes.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// One file-dialog instance: what the program sets before showing it and what
// it reads back. It keeps its last file name until the next dialog.
struct FileDialogState {
    QString filter;       // "description|pattern|description|pattern..."
    int filterIndex = 1;  // 1-based
    QString defaultExt;   // without the dot
    QString fileName;     // proposed name; after a confirmed dialog the full path
    QString fileTitle;    // the name without its folder
    QString title;
};

struct FontChoice {
    QString name = QStringLiteral("Arial");
    double size = 9;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    ColourNumber colour = 0;
};

// Every message box, input box, file, colour and font dialog of the program
// goes through this service. Cancelled file, colour and font dialogs throw
// AppError(32755) and leave the state as it was.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText = {}) = 0;
    virtual void openFile(FileDialogState& state) = 0;
    virtual void saveFile(FileDialogState& state) = 0;
    virtual ColourNumber chooseColour(ColourNumber current) = 0;
    virtual FontChoice chooseFont(const FontChoice& current) = 0;
};

}  // namespace vortilo
