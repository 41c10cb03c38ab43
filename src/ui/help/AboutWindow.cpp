/*
 * Builds the About window as its own top-level window owned by the main window: a bold version
 * heading, a grid with the version and contact address, three button rows with wrapped
 * explanations, and an OK row. Download and Questions look up a page beside the documentation
 * index on each click, while Message builds a mailto address. Both hand their URL to opener_,
 * which defaults to QDesktopServices::openUrl and can be replaced through setUrlOpener. The button
 * and label arrays are indexed by AboutButton, so the rows must be created in the enum's order.
 */
#include "ui/help/AboutWindow.h"

#include "help/BuildInfo.h"
#include "help/DocumentationPath.h"
#include "shell/Dialogs.h"
#include "ui/shell/MainWindow.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortilo {

namespace {

const char* const kTitle = "A propos de Vortilo";

}  // namespace

AboutWindow::AboutWindow(MainWindow& window, std::function<QString()> documentationIndex,
                         const QString& contactEmail)
    : QWidget(&window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      w_(window), documentationIndex_(std::move(documentationIndex)), contactEmail_(contactEmail),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("apropos"));
    setWindowTitle(QString::fromUtf8(kTitle));

    const QString version = buildinfo::version();
    version_ = new QLabel(QStringLiteral("Vortilo version %1").arg(version), this);
    QFont big = version_->font();
    big.setBold(true);
    // The heading is 1.4 times the label's default size, so a 10 pt default gives 14 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    version_->setFont(big);
    version_->setAlignment(Qt::AlignCenter);

    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel(QStringLiteral("Version :"), this), 0, 0);
    facts->addWidget(new QLabel(version, this), 0, 1);
    emailCaption_ = new QLabel(QStringLiteral("e-mail :"), this);
    email_ = new QLabel(contactEmail_, this);
    email_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts->addWidget(emailCaption_, 1, 0);
    facts->addWidget(email_, 1, 1);
    facts->setColumnStretch(1, 1);

    // Captions and explanations follow AboutButton's order (Download, Questions, Message), so the
    // loop index i is also the enum index used by button() and buttonLabel().
    const char* const captions[] = {"Télécharger", "F.A.Q.", "Message"};
    const char* const explanations[] = {
        "Pour lire comment installer Vortilo ou le mettre à jour, cliquer sur Télécharger.",
        "Pour lire les réponses aux questions les plus fréquentes, cliquer sur F.A.Q.",
        "Pour envoyer un message (question, remarque, erreur constatée), cliquer sur Message.",
    };
    auto* rows = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        auto* label = new QLabel(QString::fromUtf8(explanations[i]), this);
        label->setWordWrap(true);
        rows->addWidget(button, i, 0);
        rows->addWidget(label, i, 1);
        buttons_[std::size_t(i)] = button;
        buttonLabels_[std::size_t(i)] = label;
    }
    rows->setColumnStretch(1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    // OK takes the fourth slot, index 3. It sits in its own row, so buttonLabels_ has only three
    // entries.
    buttons_[std::size_t(AboutButton::Ok)] = ok;

    // Without an address there is nobody to write to: no Message button.
    const bool canWrite = !contactEmail_.isEmpty();
    // The caption, the address, the Message button and its explanation are shown or hidden
    // together, so an empty address leaves no trace in the window.
    for (QWidget* w : {static_cast<QWidget*>(emailCaption_), static_cast<QWidget*>(email_),
                       static_cast<QWidget*>(&button(AboutButton::Message)),
                       static_cast<QWidget*>(&buttonLabel(AboutButton::Message))})
        w->setVisible(canWrite);

    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(version_);
    layout->addSpacing(8);
    layout->addLayout(facts);
    layout->addSpacing(8);
    layout->addLayout(rows);
    layout->addLayout(okRow);
    // A fixed width makes the word-wrapped explanations grow the window downward rather than
    // sideways.
    setFixedWidth(520);

    connect(&button(AboutButton::Download), &QPushButton::clicked, this,
            &AboutWindow::openDownloadPage);
    connect(&button(AboutButton::Questions), &QPushButton::clicked, this,
            &AboutWindow::openQuestionsPage);
    connect(&button(AboutButton::Message), &QPushButton::clicked, this, &AboutWindow::writeMessage);
    // Closing alone would leave focus wherever the system puts it, so the main window is activated
    // and raised explicitly.
    connect(ok, &QPushButton::clicked, this, [this] {
        close();
        w_.activateWindow();
        w_.raise();
    });
}

// The pointers are filled once in the constructor, and the window's children live as long as the
// window does.
QPushButton& AboutWindow::button(AboutButton id) const { return *buttons_[std::size_t(id)]; }

QLabel& AboutWindow::buttonLabel(AboutButton id) const { return *buttonLabels_[std::size_t(id)]; }

void AboutWindow::openDownloadPage() { openPage(QStringLiteral("installation.html")); }

void AboutWindow::openQuestionsPage() { openPage(QStringLiteral("questions.html")); }

void AboutWindow::openPage(const QString& page)
{
    // The index is fetched on every click, so a documentation path chosen later takes effect
    // without rebuilding the window.
    const QString index = documentationIndex_();
    const QString path = index.isEmpty() ? QString() : documentationPage(index, page);
    // The page must exist as a regular file. The message names the bare page when no path could be
    // built, and the full path otherwise.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        w_.dialogs().message(
            QStringLiteral("Page de la documentation introuvable : %1\n"
                           "Indiquer où se trouve la documentation avec ? > Documentation.")
                .arg(path.isEmpty() ? page : path),
            QString::fromUtf8(kTitle), MessageIcon::Information);
        return;
    }
    // The opener's result is not checked, so a failed hand-off shows nothing.
    opener_(QUrl::fromLocalFile(path));
}

void AboutWindow::writeMessage()
{
    // The button is hidden in this case, but a direct call still returns here without doing
    // anything.
    if (contactEmail_.isEmpty()) return;
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // The address is used as the path of a mailto URL, with no subject or body.
    mail.setPath(contactEmail_);
    opener_(mail);
}

}  // namespace vortilo
