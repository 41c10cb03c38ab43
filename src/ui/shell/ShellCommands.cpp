#include "ui/shell/ShellCommands.h"

#include "render/Surface.h"
#include "shell/CommandCode.h"
#include "ui/shell/MainWindow.h"
#include <QAction>

namespace vortilo {

ShellCommands::ShellCommands(MainWindow& window) : QObject(&window), window_(window)
{
    auto on = [this](const char* name, auto slot) {
        connect(window_.action(QString::fromUtf8(name)), &QAction::triggered, this, slot);
    };
    on("mnunouveau", [this] { newScene(); });
    on("mnuquitte", [this] { window_.quit(); });
    on("mnusimplifié", [this] { window_.setSimplified(true); });
    on("mnucomplete", [this] { window_.setSimplified(false); });
    on("mnuredessine", [this] { redraw(); });
    on("mnuaide", [this] { emit window_.helpRequested(); });
}

void ShellCommands::newScene()
{
    window_.setCommandCode(commands::New);
    window_.resetScene();
    window_.surface().clear();
    window_.applyResize();
    window_.runNewSceneHook();
}

void ShellCommands::redraw()
{
    // The redraw looks at the previous command (95 keeps the energy curves),
    // so the code changes only afterwards.
    window_.redrawScene();
    window_.setCommandCode(commands::Redraw);
}

}  // namespace vortilo
