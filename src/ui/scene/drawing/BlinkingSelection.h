#pragma once

#include "shell/Colour.h"
#include "ui/scene/drawing/CommandLock.h"
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vortilo {

class CanvasInteraction;
class MainWindow;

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

}  // namespace vortilo
