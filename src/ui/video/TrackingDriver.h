#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace vortilo {

// Runs the automatic tracking one image per tick of its own timer, so that
// each image is drawn as it is found and Esc or a click reach the window in
// between. The step says whether to go on.
class TrackingDriver : public QObject {
    Q_OBJECT

public:
    using Step = std::function<bool()>;

    explicit TrackingDriver(QObject* parent = nullptr);

    void start(Step step);
    void stop();
    bool running() const { return timer_.isActive(); }

signals:
    void stopped();

private:
    void tick();

    QTimer timer_;
    Step step_;
};

}  // namespace vortilo
