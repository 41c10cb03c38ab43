#pragma once

namespace vortilo {

class MainWindow;
class Surface;

// The first steps of the redraw, owned by the window: canvas cleared, run
// limits, control layout, status texts, the frame of the drawing area and the
// label strip. The scene itself follows through MainWindow::setSceneRedraw.
void redrawShellSteps(MainWindow& window, Surface& surface);

// The labels of a trajectory: x, y, vx, vy and t, with the pendulum's angle
// when asked; the scale box shows the position scale, disabled.
void showTrajectoryLabels(MainWindow& window, bool withAngle);

// The stored trajectory as plain dots, used until the full scene redraw is
// plugged in.
void drawTrajectoryDots(MainWindow& window, Surface& surface);

}  // namespace vortilo
