#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QWidget;

namespace vortilo {

class MainWindow;

// While a blinking selection or a following text runs, no other command may
// start: the menu bar, the toolbar and every control over the canvas are
// disabled, and the keys that answer the selection are taken before any
// widget of the window sees them. The blinking selection and the following
// text hold one for as long as they run.
class CommandLock : public QObject {
    Q_OBJECT

public:
    // keys: called with Qt::Key_Return, Key_Tab or Key_Escape.
    CommandLock(MainWindow& window, std::function<void(int key)> keys);
    ~CommandLock() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    std::function<void(int)> keys_;
    std::vector<std::pair<QPointer<QAction>, bool>> titles_;
    std::vector<QPointer<QWidget>> controls_;
};

}  // namespace vortilo
