#pragma once

#include <QObject>
#include <QTimer>

namespace vortilo {

// The wait of "&Imprimer" and "&Copie d'écran" while the user chooses: the
// keys and buttons only change the state, and the end of the wait is handed
// over by the wait's own timer once the event that decided it is over.
class PrintWait : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Waiting, Go };

    explicit PrintWait(QObject* parent = nullptr);

    State state() const { return state_; }
    bool waiting() const { return state_ == State::Waiting; }
    void start();
    // "I" or OK: ended(true) follows. Nothing when no wait is on.
    void go();
    // Esc or Annuler: ended(false) follows. Nothing when no wait is on.
    void cancel();

signals:
    void ended(bool go);

private:
    void finish(State state);
    void onTimeout();

    State state_ = State::Idle;
    bool decided_ = false;
    QTimer timer_;
};

}  // namespace vortilo
