#pragma once

namespace vortilo {

class MainWindow;

// Plugs every subsystem's command group into the main window. The program
// and the tests that drive the whole window call it once after building it.
void installCommandGroups(MainWindow& window);

}  // namespace vortilo
