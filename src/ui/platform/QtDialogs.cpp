/*
 * Implements the Dialogs service on Qt's modal, non-native dialogs with French captions. Each
 * method creates a FocusBack first, so the parent window is reactivated on return and also when an
 * exception leaves the method. Cancelled file, colour and font dialogs throw
 * AppError(errors::DialogCancelled), input returns nullopt, and message always yields an answer.
 * Both file dialogs go through filefilter to translate the program's filter string and to write
 * the result back into the state.
 */
#include "ui/platform/QtDialogs.h"

#include "render/QtColour.h"
#include "shell/AppError.h"
#include "ui/platform/FileFilter.h"
#include "ui/platform/FontDialog.h"
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace vortilo {

namespace {

// When a dialog closes, the keyboard goes back to the window under it; with
// no window manager to do it (a bare X server), nothing else would.
class FocusBack {
public:
    explicit FocusBack(QWidget* parent) : parent_(parent) {}
    ~FocusBack()
    {
        // This runs from the destructor, so it also runs when the dialog method throws.
        if (parent_ && parent_->isVisible()) parent_->window()->activateWindow();
    }
    FocusBack(const FocusBack&) = delete;
    FocusBack& operator=(const FocusBack&) = delete;

private:
    QWidget* parent_;
};

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::AcceptRole;
    case MessageAnswer::Yes: return QMessageBox::YesRole;
    case MessageAnswer::No: return QMessageBox::NoRole;
    case MessageAnswer::Cancel: return QMessageBox::RejectRole;
    // The role only places the button in the box; the answer is found by button identity, so Retry
    // and Ignore may share AcceptRole.
    case MessageAnswer::Retry: return QMessageBox::AcceptRole;
    case MessageAnswer::Abort: return QMessageBox::RejectRole;
    case MessageAnswer::Ignore: return QMessageBox::AcceptRole;
    }
    return QMessageBox::AcceptRole;
}

}  // namespace

QList<QtDialogs::Button> QtDialogs::buttonsOf(MessageButtons buttons)
{
    const Button ok{QStringLiteral("OK"), MessageAnswer::Ok};
    const Button cancel{QStringLiteral("Annuler"), MessageAnswer::Cancel};
    const Button yes{QStringLiteral("Oui"), MessageAnswer::Yes};
    const Button no{QStringLiteral("Non"), MessageAnswer::No};
    const Button retry{QStringLiteral("Réessayer"), MessageAnswer::Retry};
    const Button abort{QStringLiteral("Abandonner"), MessageAnswer::Abort};
    const Button ignore{QStringLiteral("Ignorer"), MessageAnswer::Ignore};
    switch (buttons) {
    case MessageButtons::Ok: return {ok};
    case MessageButtons::OkCancel: return {ok, cancel};
    case MessageButtons::YesNo: return {yes, no};
    case MessageButtons::YesNoCancel: return {yes, no, cancel};
    case MessageButtons::RetryCancel: return {retry, cancel};
    case MessageButtons::AbortRetryIgnore: return {abort, retry, ignore};
    }
    // A value outside the enum gets a single OK button.
    return {ok};
}

MessageAnswer QtDialogs::closeAnswer(MessageButtons buttons)
{
    // The most cautious button of the set: never go on after an error by mistake.
    const QList<Button> set = buttonsOf(buttons);
    // The priority order decides the answer: YesNoCancel gives Cancel, YesNo gives No,
    // AbortRetryIgnore gives Abort, and Ok falls through to OK.
    for (MessageAnswer careful : {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Abort})
        for (const Button& b : set)
            if (b.answer == careful) return careful;
    return set.first().answer;
}

QString QtDialogs::displayText(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r"));
    QString shown = text;
    // "\r\n" is listed first so that CR LF becomes one break, not two: "a\r\nb\rc" becomes
    // "a\nb\nc".
    return shown.replace(breaks, QStringLiteral("\n"));
}

MessageAnswer QtDialogs::message(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons)
{
    FocusBack back(parent_);
    QMessageBox box(parent_);
    box.setIcon(qtIcon(icon));
    box.setWindowTitle(title);
    // Plain text: a file name with "<" in it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    const QList<Button> set = buttonsOf(buttons);
    QList<QAbstractButton*> made;
    // made stays parallel to set, so the same index links a Qt button to its answer.
    for (const Button& b : set) made << box.addButton(b.caption, roleOf(b.answer));
    // The first button is the default one, as it always was.
    box.setDefaultButton(qobject_cast<QPushButton*>(made.first()));
    const MessageAnswer onClose = closeAnswer(buttons);
    for (qsizetype i = 0; i < set.size(); ++i)
        if (set[i].answer == onClose) box.setEscapeButton(made[i]);
    box.exec();
    const qsizetype chosen = made.indexOf(box.clickedButton());
    // If no added button was clicked, clickedButton is not found in made, and the close answer is
    // returned.
    return chosen >= 0 ? set[chosen].answer : onClose;
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText)
{
    FocusBack back(parent_);
    QInputDialog dialog(parent_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Cancelling gives nullopt rather than an exception, unlike the other dialogs here.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

void QtDialogs::fileDialog(FileDialogState& state, bool saving)
{
    FocusBack back(parent_);
    const QList<filefilter::Entry> entries = filefilter::parse(state.filter);
    const QStringList nameFilters = filefilter::toQtNameFilters(entries);

    QFileDialog dialog(parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(state.title.isEmpty() ? (saving ? QStringLiteral("Enregistrer sous")
                                                          : QStringLiteral("Ouvrir"))
                                                : state.title);
    if (saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program asks its own question about an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // A filterIndex of 0 or beyond the list selects the first filter.
        dialog.selectNameFilter(
            nameFilters[filefilter::clampIndex(state.filterIndex, nameFilters.size()) - 1]);
    }
    if (!state.fileName.isEmpty()) {
        const QFileInfo proposed(state.fileName);
        // Only a path with a slash moves the dialog's directory; a bare name is proposed in the
        // dialog's default folder.
        if (state.fileName.contains(QLatin1Char('/'))) dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw AppError(errors::DialogCancelled);

    // An unknown filter gives -1 + 1 = 0, which applyChoice clamps to 1. With no filters at all,
    // applyChoice keeps the state's index.
    const int index = int(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    filefilter::applyChoice(state, dialog.selectedFiles().first(), index, saving);
    // The program then looks for the chosen title in the current folder, as
    // the file dialogs it was written for left it there.
    QDir::setCurrent(QFileInfo(state.fileName).absolutePath());
}

void QtDialogs::openFile(FileDialogState& state) { fileDialog(state, false); }

void QtDialogs::saveFile(FileDialogState& state) { fileDialog(state, true); }

ColourNumber QtDialogs::chooseColour(ColourNumber current)
{
    FocusBack back(parent_);
    const QColor chosen = QColorDialog::getColor(
        toQColor(current), parent_, QStringLiteral("Couleurs"), QColorDialog::DontUseNativeDialog);
    // QColorDialog::getColor returns an invalid colour when cancelled.
    if (!chosen.isValid()) throw AppError(errors::DialogCancelled);
    return fromQColor(chosen);
}

FontChoice QtDialogs::chooseFont(const FontChoice& current)
{
    FocusBack back(parent_);
    FontDialog dialog(current, parent_);
    if (dialog.exec() != QDialog::Accepted) throw AppError(errors::DialogCancelled);
    return dialog.choice();
}

}  // namespace vortilo
