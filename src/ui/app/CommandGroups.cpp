#include "ui/app/CommandGroups.h"

#include "ui/shell/MainWindow.h"

namespace vortilo {

void installCommandGroups(MainWindow& window)
{
    // One line per subsystem, in menu order.
    (void)window;
}

}  // namespace vortilo
