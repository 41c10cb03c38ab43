#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace vortilo {

// The status bar: panel 1 the prompt, panel 2 the scene name, panel 3 the
// date, then "MAJ" and "NUM", drawn dim while Caps Lock or Num Lock is off.
class StatusPanels : public QObject {
    Q_OBJECT

public:
    explicit StatusPanels(QStatusBar* bar);

    void setPrompt(const QString& text);
    QString prompt() const;
    void setSceneName(const QString& text);
    QString sceneName() const;
    void setDate(const QString& text);
    QString date() const;
    // Panel widths in pixels (panels 1, 2, 3, then the two key panels).
    void setWidths(int prompt, int name, int date, int key);

    // Key-lock state. Qt does not report the lock state itself, so the window
    // starts from both off and follows the Caps Lock and Num Lock presses it
    // receives while it has the focus.
    void setCapsLock(bool on);
    void setNumLock(bool on);
    bool capsLock() const { return caps_; }
    bool numLock() const { return num_; }
    void toggleFromKey(int key);
    QLabel* capsPanel() const { return capsPanel_; }
    QLabel* numPanel() const { return numPanel_; }

private:
    QLabel* makePanel(const QString& text, const QString& name);

    QStatusBar* bar_;
    QLabel* prompt_;
    QLabel* name_;
    QLabel* date_;
    QLabel* capsPanel_;
    QLabel* numPanel_;
    bool caps_ = false;
    bool num_ = false;
};

}  // namespace vortilo
