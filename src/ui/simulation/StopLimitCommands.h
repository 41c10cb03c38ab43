#pragma once

namespace vortilo {

class MainWindow;

enum class StopAxis { X, Y };

// "Arrêt pour ..." x (mnuarretx) or y (mnuarrety): asks the limit in metres
// from O and sets it with its direction. False when nothing was changed
// (Cancel or an empty answer).
bool askStopLimit(MainWindow& window, StopAxis axis);

// "Réinitialiser" (mnureinit): the trajectory is forgotten, the scene stays.
void reinitialiseRun(MainWindow& window);

}  // namespace vortilo
