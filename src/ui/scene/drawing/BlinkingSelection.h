#pragma once

#include "shell/Colour.h"
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace vortilo {

class CanvasInteraction;
class MainWindow;

// While a blinking selection or a following text runs, no other command may
// start: the menu bar, the toolbar and every control over the canvas are
// disabled, and the keys that answer the selection are taken before any
// widget of the window sees them. Held by the two
// timer-driven states below for as long as they run.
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

// The blinking selection of Supprimer and Déplacer: the objects are offered
// one after the other, each blinking (background colour, then its own) every
// 0.3 s on the selection's own timer, at most blinkCount times. Left click or
// Enter chooses the blinking object, right click or Tab passes to the next,
// Escape ends without a choice. The answers reach it through the canvas's
// selection state; no event loop of its own, no waiting.
class BlinkingSelection : public QObject {
    Q_OBJECT

public:
    struct Item {
        int index = 0;  // selectionCursor while it blinks (its slot)
        // Draws the object; -1 in its own colour (and font).
        std::function<void(ColourNumber)> draw;
    };
    // Called once the selection is over: the position in the item list of
    // the object chosen, nullopt when none was.
    using Done = std::function<void(std::optional<std::size_t>)>;

    BlinkingSelection(MainWindow& window, CanvasInteraction& canvas);
    ~BlinkingSelection() override;

    // With no item the selection ends at once.
    void start(std::vector<Item> items, Done done);
    bool running() const { return lock_ != nullptr; }
    // Tests shorten the blinks.
    void setBlinkInterval(int ms) { timer_.setInterval(ms); }
    const QTimer& timer() const { return timer_; }

private:
    void onTick();
    void check();
    void key(int key);
    void finish(std::optional<std::size_t> chosen);
    void showCurrent();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    QTimer timer_;
    std::vector<Item> items_;
    std::size_t current_ = 0;
    bool erased_ = false;  // the current object is in the background colour
    Done done_;
    std::unique_ptr<CommandLock> lock_;
};

// Déplacer's second phase: the chosen text follows the pointer, drawn again
// at its new place every 0.3 s on its own timer, until a right click (or
// Escape), at most blinkCount times.
class TextFollow : public QObject {
    Q_OBJECT

public:
    TextFollow(MainWindow& window, CanvasInteraction& canvas);
    ~TextFollow() override;

    void start(int textIndex, std::function<void()> done);
    bool running() const { return lock_ != nullptr; }
    void setInterval(int ms) { timer_.setInterval(ms); }
    const QTimer& timer() const { return timer_; }

private:
    void onTick();
    void finish();

    MainWindow& window_;
    CanvasInteraction& canvas_;
    QTimer timer_;
    int text_ = 0;
    bool drawn_ = false;
    double drawnX_ = 0, drawnY_ = 0;
    std::function<void()> done_;
    std::unique_ptr<CommandLock> lock_;
};

}  // namespace vortilo
