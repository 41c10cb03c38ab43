#pragma once

#include "forces/VectorGeometry.h"
#include <QObject>

namespace vortilo {

class MainWindow;

// "S&omme" of the forces menu: the sum S of the force vectors ("Non nulle"),
// the force X that balances them ("1 force inconnue") and the two forces X1,
// X2 along typed directions that balance them ("2 forces inconnues"). Each
// sets its balance mode; the force table and the redraw read the modes, and
// Tracé refuses to run an exercise with unknown forces.
class BalanceCommands : public QObject {
    Q_OBJECT

public:
    explicit BalanceCommands(MainWindow& window);

    void openSumMenu();  // mnusomme opens
    void nonZeroSum();   // mnunonnulle
    void oneUnknown();   // mnu1F
    void twoUnknowns();  // mnu2F

private:
    void startMode(bool sum, bool one, bool two);
    void computeSum();
    void drawBalance();
    bool askDirection(const QString& prompt, const QString& defaultText, double& angle);

    MainWindow& window_;
};

}  // namespace vortilo
