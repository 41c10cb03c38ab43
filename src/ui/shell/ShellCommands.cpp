#include "ui/shell/ShellCommands.h"

#include "render/Surface.h"
#include "shell/CommandCode.h"
#include "ui/shell/MainWindow.h"

namespace vortilo {

ShellCommands::ShellCommands(MainWindow& window) : QObject(&window), window_(window)
{
    window.bind(MenuId::mnunouveau, &window, &MainWindow::newScene);
    window.bind(MenuId::mnuquitte, &window, &MainWindow::quit);
    window.bind(MenuId::mnusimplifie, this, [this] { window_.setSimplified(true); });
    window.bind(MenuId::mnucomplete, this, [this] { window_.setSimplified(false); });
    window.bind(MenuId::mnuredessine, this, &ShellCommands::redraw);
    window.bind(MenuId::mnuaide, this, [this] { emit window_.helpRequested(); });
}

void ShellCommands::redraw()
{
    // The redraw looks at the previous command (95 keeps the energy curves),
    // so the code changes only afterwards.
    window_.redrawScene();
    window_.setCommandCode(commands::Redraw);
}

}  // namespace vortilo
