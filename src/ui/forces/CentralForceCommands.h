#pragma once

#include "forces/VectorGeometry.h"
#include "simulation/ForceModel.h"
#include <QObject>
#include <QString>

namespace vortilo {

class MainWindow;

// "Force &centrale" of "F&orces" > "&Définir": the attraction of a central
// body ("&Newton") and the force of a fixed central charge ("&Coulomb"). Each
// sets its law, marks the centre and adds to the force list the force at the
// start of the motion ("Fg" or "Fe"), for display.
class CentralForceCommands : public QObject {
    Q_OBJECT

public:
    explicit CentralForceCommands(MainWindow& window);

    void newton();   // mnunewton
    void coulomb();  // mnucoulomb

private:
    enum class Outcome { Done, Stopped, Restart };
    // previousLaw: the law before the command, given back when the first
    // question is left empty.
    void runCommand(const QString& title, Outcome (CentralForceCommands::*once)(ForceLaw));
    Outcome newtonOnce(ForceLaw previousLaw);
    Outcome coulombOnce(ForceLaw previousLaw);
    void showZeroForceLabels();
    void refuseScale(const QString& text);
    int appendEntry(const QString& name);
    void storeAndDraw(int index, VectorComponents force);
    void drawEntry(int index);

    MainWindow& window_;
};

}  // namespace vortilo
