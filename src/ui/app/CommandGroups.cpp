#include "ui/app/CommandGroups.h"

#include "ui/frame/FrameCommands.h"
#include "ui/forces/BalanceCommands.h"
#include "ui/forces/CentralForceCommands.h"
#include "ui/forces/FieldCommands.h"
#include "ui/forces/FrictionCommands.h"
#include "ui/forces/ForceCommands.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/forces/VelocityCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/scene/files/SceneFileCommands.h"
#include "ui/simulation/params/ParameterCommands.h"
#include "ui/simulation/pendulum/PendulumCommands.h"
#include "ui/simulation/RunCommands.h"

namespace vortilo {

void installCommandGroups(MainWindow& window)
{
    // One line per subsystem, in menu order.
    (void)window;
    window.addCommands<FrameCommands>();
    window.addCommands<SceneRedraw>();
    window.addCommands<SceneFileCommands>();
    window.addCommands<ParameterCommands>();
    window.addCommands<PendulumCommands>();
    window.addCommands<VelocityCommands>();
    window.addCommands<FieldCommands>();
    window.addCommands<FrictionCommands>();
    window.addCommands<CentralForceCommands>();
    window.addCommands<ForceCommands>();
    window.addCommands<BalanceCommands>();
    window.addCommands<RunCommands>();
}

}  // namespace vortilo
