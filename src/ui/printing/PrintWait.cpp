/*
 * Tracks one pending choice: start enters Waiting, and go or cancel records the outcome and arms a
 * zero-delay single-shot timer whose timeout emits ended from the event loop.
 */
#include "ui/printing/PrintWait.h"

namespace vortilo {

PrintWait::PrintWait(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &PrintWait::onTimeout);
}

void PrintWait::start()
{
    // Stopping the timer and clearing decided_ drops any ended not yet delivered.
    timer_.stop();
    decided_ = false;
    state_ = State::Waiting;
}

void PrintWait::go() { finish(State::Go); }

void PrintWait::cancel() { finish(State::Idle); }

void PrintWait::finish(State state)
{
    // Only the first go or cancel counts.
    if (state_ != State::Waiting) return;
    state_ = state;
    decided_ = true;
    timer_.start();
}

void PrintWait::onTimeout()
{
    if (!decided_) return;
    decided_ = false;
    const bool printNow = state_ == State::Go;
    state_ = State::Idle;
    emit ended(printNow);
}

}  // namespace vortilo
