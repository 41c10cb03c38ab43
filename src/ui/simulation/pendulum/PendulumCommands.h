#pragma once

#include <QObject>
#include <optional>

namespace vortilo {

class MainWindow;

// "&Pendule simple" (mnupendule): law 7, the scene placed for the pendulum,
// the two questions (wire length, start angle) and the drawing.
class PendulumCommands : public QObject {
    Q_OBJECT

public:
    explicit PendulumCommands(MainWindow& window);

    void setUp();

private:
    enum class Pass { Again, Ended, Done };
    Pass setUpOnce();
    void prepareScene();
    // nullopt: the command ends (Cancel, empty answer, not a number);
    // a NaN: the answer was refused and the set-up starts again.
    std::optional<double> askNumber(const QString& prompt, const QString& title,
                                    const QString& proposed);

    MainWindow& window_;
};

}  // namespace vortilo
