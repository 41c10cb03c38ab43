/*
 * Answers each Dialogs call of a test from queues that the test fills, and first records the call
 * in `calls` so the test can check what was asked. Message boxes fall back to their first button's
 * answer when their queue is empty. Input, file, colour and font dialogs read their queues through
 * takeFront, where an empty queue and a queued nullopt both mean cancel. A cancelled input returns
 * nullopt; a cancelled file, colour or font dialog throws AppError(DialogCancelled).
 */
#include "shell/ScriptedDialogs.h"

#include "shell/AppError.h"
#include <QFileInfo>

namespace vortilo {

namespace {

// Takes the next answer; false when the queue is empty or the answer is a cancel.
template <typename T>
bool takeFront(std::deque<std::optional<T>>& queue, T& answer)
{
    // An empty queue is a cancel too, so an unplanned dialog never blocks the test.
    if (queue.empty()) return false;
    const bool confirmed = queue.front().has_value();
    if (confirmed) answer = *queue.front();
    // A queued cancel is removed as well, so the next call gets the next answer.
    queue.pop_front();
    return confirmed;
}

}  // namespace

MessageAnswer ScriptedDialogs::firstButtonAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    }
    // Reached only for a value outside the listed cases.
    return MessageAnswer::Ok;
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::messages() const
{
    std::vector<Call> result;
    for (const Call& call : calls) {
        if (call.kind == Kind::Message) result.push_back(call);
    }
    return result;
}

bool ScriptedDialogs::allAnswersUsed() const
{
    return messageAnswers.empty() && inputAnswers.empty() && fileAnswers.empty() &&
           colourAnswers.empty() && fontAnswers.empty();
}

MessageAnswer ScriptedDialogs::message(const QString& text, const QString& title, MessageIcon icon,
                                       MessageButtons buttons)
{
    // Recorded before the queue is read, so calls answered by default still show in `calls`.
    calls.push_back({Kind::Message, text, title, icon, buttons, {}, 0});
    if (messageAnswers.empty()) return firstButtonAnswer(buttons);
    const MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    calls.push_back(
        {Kind::Input, prompt, title, MessageIcon::None, MessageButtons::OkCancel, defaultText, 0});
    QString text;
    if (!takeFront(inputAnswers, text)) return std::nullopt;
    return text;
}

void ScriptedDialogs::fileDialog(Kind kind, FileDialogState& state)
{
    calls.push_back({kind, state.filter, state.title, MessageIcon::None, MessageButtons::OkCancel,
                     state.fileName, 0});
    FileAnswer answer;
    // Thrown before any field of `state` is set, so a cancel leaves the caller's state as it was.
    if (!takeFront(fileAnswers, answer)) throw AppError(errors::DialogCancelled);

    // Like the real dialog: the default extension goes on a name typed
    // without one.
    QString path = answer.path;
    // With defaultExt "vtl": "scene" gives "scene.vtl", "scene." gives "scene.vtl" without a
    // second dot, and "scene.txt" stays as it is.
    if (!state.defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        if (!path.endsWith(QLatin1Char('.'))) path += QLatin1Char('.');
        path += state.defaultExt;
    }
    state.fileName = path;
    state.fileTitle = QFileInfo(path).fileName();
    // A queued index of 0 keeps the filter index the state already held.
    if (answer.filterIndex > 0) state.filterIndex = answer.filterIndex;
}

void ScriptedDialogs::openFile(FileDialogState& state) { fileDialog(Kind::OpenFile, state); }

void ScriptedDialogs::saveFile(FileDialogState& state) { fileDialog(Kind::SaveFile, state); }

ColourNumber ScriptedDialogs::chooseColour(ColourNumber current)
{
    calls.push_back(
        {Kind::Colour, {}, {}, MessageIcon::None, MessageButtons::OkCancel, {}, current});
    // Read only when the answer was confirmed; on a cancel the throw comes first.
    ColourNumber answer = 0;
    if (!takeFront(colourAnswers, answer)) throw AppError(errors::DialogCancelled);
    return answer;
}

FontChoice ScriptedDialogs::chooseFont(const FontChoice& current)
{
    calls.push_back({Kind::Font,
                     {},
                     {},
                     MessageIcon::None,
                     MessageButtons::OkCancel,
                     current.name,
                     current.colour});
    FontChoice answer;
    if (!takeFront(fontAnswers, answer)) throw AppError(errors::DialogCancelled);
    return answer;
}

}  // namespace vortilo
