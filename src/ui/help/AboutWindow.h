#pragma once

#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace vortilo {

class MainWindow;

enum class AboutButton { Download, Questions, Message, Ok };

// apropos, "A propos de Vortilo": the program and its version as built, and
// three buttons: the installation and questions pages of the documentation,
// and a message to the address chosen when the program was built (the
// button is hidden when none was).
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    // Hands an address to the desktop (browser, mail program) without
    // waiting; false when nothing could open it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // documentationIndex: where the documentation index is, empty when it
    // cannot be found.
    AboutWindow(MainWindow& window, std::function<QString()> documentationIndex,
                const QString& contactEmail);

    void openDownloadPage();   // "Télécharger": installation.html
    void openQuestionsPage();  // "F.A.Q.": questions.html
    void writeMessage();       // "Message": mailto:
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    QLabel& versionLabel() const { return *version_; }
    QLabel& emailLine() const { return *email_; }
    QPushButton& button(AboutButton id) const;
    QLabel& buttonLabel(AboutButton id) const;

private:
    void openPage(const QString& page);

    MainWindow& w_;
    std::function<QString()> documentationIndex_;
    QString contactEmail_;
    UrlOpener opener_;
    QLabel* version_ = nullptr;
    QLabel* emailCaption_ = nullptr;
    QLabel* email_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    std::array<QLabel*, 3> buttonLabels_{};
};

}  // namespace vortilo
