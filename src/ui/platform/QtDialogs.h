#pragma once

#include "shell/Dialogs.h"
#include <QList>
#include <QPointer>
#include <QWidget>

namespace vortilo {

// The Dialogs service on Qt's own (non-native) dialogs, so that they look and
// behave the same everywhere. All modal, shown over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText = {}) override;
    void openFile(FileDialogState& state) override;
    void saveFile(FileDialogState& state) override;
    ColourNumber chooseColour(ColourNumber current) override;
    FontChoice chooseFont(const FontChoice& current) override;

    // The buttons of a set, left to right, with their French captions.
    struct Button {
        QString caption;
        MessageAnswer answer;
    };
    static QList<Button> buttonsOf(MessageButtons buttons);
    // The answer when the box is closed without a button (Esc, the window's
    // close box): Cancel, else No, else Abort, else OK.
    static MessageAnswer closeAnswer(MessageButtons buttons);
    // Line breaks of the program's texts (CR, CR LF) as Qt shows them.
    static QString displayText(const QString& text);

private:
    void fileDialog(FileDialogState& state, bool saving);

    QPointer<QWidget> parent_;
};

}  // namespace vortilo
