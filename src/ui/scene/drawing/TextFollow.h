#pragma once

#include "shell/Colour.h"
#include "ui/scene/drawing/CommandLock.h"
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace vortilo {

class CanvasInteraction;
class MainWindow;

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
