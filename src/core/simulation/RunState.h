#pragma once

namespace vortilo {

// State of the run in progress, shared with the run buttons.
struct RunState {
    double x = 0, y = 0;    // canvas metres, y down
    double vx = 0, vy = 0;  // m/s, y up
    double time = 0;        // s
    double endTime = 0;     // dt*N
    int pointIndex = 0;
    bool running = false;
    bool paused = false;
    bool newSegment = false;
    double xStop = 0, yStop = 0;  // relative to O, Y up
    bool xStopBelow = false, yStopBelow = false;
    double baseAccelX = 0, baseAccelY = 0;
};

// Drawing options of the run.
struct RunOptions {
    int markerStyle = 0;  // 0..7
    bool temporisationOn = false;
    int timerInterval = 1;  // ms, 1..1000
    bool optionsConfirmed = false;
};

}  // namespace vortilo
