#pragma once

#include <QObject>

namespace vortilo {

class MainWindow;

// The commands of the window itself: Nouveau, Quitter, the two menu versions,
// Redessiner and the contextual help request.
class ShellCommands : public QObject {
    Q_OBJECT

public:
    explicit ShellCommands(MainWindow& window);

    void redraw();

private:
    MainWindow& window_;
};

}  // namespace vortilo
