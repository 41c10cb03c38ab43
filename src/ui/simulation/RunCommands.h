#pragma once

#include <QObject>
#include <QPointer>

namespace vortilo {

class CanvasInteraction;
class ImpulseFrame;
class MagneticFrame;
class MainWindow;
class OptionsWindow;
class RunDriver;

// The "&Trajectoire" commands: Tracé, Options, Arrêt pour x and y,
// Réinitialiser, and the run buttons Stopper, Relancer, Fin with the impulse
// frame, and Esc.
class RunCommands : public QObject {
    Q_OBJECT

public:
    RunCommands(MainWindow& window, CanvasInteraction& canvas, MagneticFrame& magneticFrame);
    ~RunCommands() override;

    RunDriver& driver() { return *driver_; }
    ImpulseFrame* impulseFrame() const;
    // OPTIONT while it is loaded, else nullptr.
    OptionsWindow* optionsWindow() const;

    void showOptions();  // munoptionstracé
    void stopper();
    void relancer();
    void fin();
    void impulseOption(int index);

private:
    void closeOptions();

    MainWindow& w_;
    RunDriver* driver_ = nullptr;
    QPointer<ImpulseFrame> frame_;
    QPointer<OptionsWindow> options_;
};

}  // namespace vortilo
