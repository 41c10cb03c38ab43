#pragma once

#include "shell/Dialogs.h"
#include <deque>
#include <optional>
#include <vector>

namespace vortilo {

// The Dialogs service for tests: it records every call and answers from
// queues filled by the test, so a handler can be driven without a window.
//
// When a queue is empty the answer is:
// - message: the natural answer of the first button (Ok for Ok/OkCancel, Yes
//   for YesNo/YesNoCancel, Retry for RetryCancel, Abort for
//   AbortRetryIgnore). Beware that a step failing for good with a Retry box
//   retries forever: queue Cancel for such a test;
// - input: cancelled (nullopt);
// - open/save, colour, font: cancelled, which throws
//   AppError(errors::DialogCancelled) and leaves the state unchanged.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Colour, Font };

    // What the program asked. For file dialogs `text` is the filter, `title`
    // the dialog title and `defaultText` the proposed file name; for a colour
    // dialog `colour` is the colour proposed; for a font dialog `defaultText`
    // is the font name proposed.
    struct Call {
        Kind kind = Kind::Message;
        QString text;
        QString title;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        QString defaultText;
        ColourNumber colour = 0;
    };

    // A confirmed file dialog: the path chosen and, when not 0, the filter
    // index the user picked.
    struct FileAnswer {
        QString path;
        int filterIndex = 0;
    };

    std::vector<Call> calls;

    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;    // nullopt = Cancel
    std::deque<std::optional<FileAnswer>> fileAnswers;  // open and save share it
    std::deque<std::optional<ColourNumber>> colourAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;

    void queueMessage(MessageAnswer answer) { messageAnswers.push_back(answer); }
    void queueInput(const QString& text) { inputAnswers.emplace_back(text); }
    void queueInputCancel() { inputAnswers.emplace_back(std::nullopt); }
    void queueFile(const QString& path, int filterIndex = 0)
    {
        fileAnswers.emplace_back(FileAnswer{path, filterIndex});
    }
    void queueFileCancel() { fileAnswers.emplace_back(std::nullopt); }
    void queueColour(ColourNumber colour) { colourAnswers.emplace_back(colour); }
    void queueColourCancel() { colourAnswers.emplace_back(std::nullopt); }
    void queueFont(const FontChoice& font) { fontAnswers.emplace_back(font); }
    void queueFontCancel() { fontAnswers.emplace_back(std::nullopt); }

    // The recorded message boxes only (not inputs or file dialogs).
    std::vector<Call> messages() const;
    // True when every queued answer was used.
    bool allAnswersUsed() const;

    MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText = {}) override;
    void openFile(FileDialogState& state) override;
    void saveFile(FileDialogState& state) override;
    ColourNumber chooseColour(ColourNumber current) override;
    FontChoice chooseFont(const FontChoice& current) override;

    // The answer a message box gives when nothing is queued.
    static MessageAnswer firstButtonAnswer(MessageButtons buttons);

private:
    void fileDialog(Kind kind, FileDialogState& state);
};

}  // namespace vortilo
