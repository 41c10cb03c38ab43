#include "ui/video/TrackingDriver.h"

namespace vortilo {

TrackingDriver::TrackingDriver(QObject* parent) : QObject(parent)
{
    // As fast as the pictures come, the events handled between two of them.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &TrackingDriver::tick);
}

void TrackingDriver::start(Step step)
{
    step_ = std::move(step);
    timer_.start();
}

void TrackingDriver::stop()
{
    if (!timer_.isActive()) return;
    timer_.stop();
    emit stopped();
}

void TrackingDriver::tick()
{
    // The step may show a message: no further tick may run under it.
    timer_.stop();
    if (step_ && step_()) {
        timer_.start();
        return;
    }
    emit stopped();
}

}  // namespace vortilo
