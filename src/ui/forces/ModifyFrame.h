#pragma once

#include "forces/ForceList.h"
#include <QGroupBox>
#include <QString>
#include <functional>
#include <map>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vortilo {

class MainWindow;

// Frmmodif: the small frame where a vector is typed as a value and an angle
// (or, with "En utilisant les coordonnées", as components). One frame serves
// every kind of vector; Session::vectorEdit.modifyTarget says which one the
// shared OK button applies to.
class ModifyFrame : public QGroupBox {
    Q_OBJECT

public:
    // What one kind of vector does with the frame.
    struct Target {
        // Puts the stored value and angle back after a refused separator.
        std::function<void()> resetBoxes;
        // The OK case: reads the boxes, checks, stores and draws. A text that
        // is not a number throws AppError(13) (see readValue).
        std::function<void()> accept;
    };

    // Made once per window by installCommandGroups, shared by the velocity,
    // force and field commands.
    explicit ModifyFrame(MainWindow& window);

    void setTarget(ModifyTarget modifyTarget, Target target);
    // Shows the frame for a target with its caption and box texts; the value
    // box takes the focus.
    void open(ModifyTarget modifyTarget, const QString& caption, const QString& valueText,
              const QString& angleText);

    QLineEdit* valueBox() const { return value_; }              // Txtmodifvaleur
    QLineEdit* angleBox() const { return angle_; }              // Txtmodifangle
    QCheckBox* coordinatesBox() const { return coordinates_; }  // Checkmodifcoordonnees
    QPushButton* okButton() const { return ok_; }               // cmdmodifok
    QPushButton* cancelButton() const { return cancel_; }       // Cmdmodifannuler
    bool usesCoordinates() const;

    // The boxes as numbers, with the regional separator; throw AppError(13)
    // for a text that is not a number.
    double readValue() const;
    double readAngle() const;

    // Input box for one component ("Vx : ", "Fy : "...): nullopt when it is
    // cancelled or left empty. A wrong separator shows its message and gives
    // nullopt too; a text that is not a number throws AppError(13).
    std::optional<double> askComponent(const QString& prompt, const QString& title, double current);

    // Shows "Réessayer" (title "Saisie incorrecte") and returns false when a
    // typed magnitude or angle is out of range; the box is given back the
    // stored text.
    bool checkValue(double v, const QString& storedText);
    bool checkAngle(double a, double limit, const QString& storedText);

    void ok();      // cmdmodifok
    void cancel();  // Cmdmodifannuler

    // Places the frame under the scale box.
    void place();

signals:
    // The frame was shown for a target.
    void opened(ModifyTarget target);

private:
    MainWindow& window_;
    QLineEdit* value_;
    QLineEdit* angle_;
    QCheckBox* coordinates_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::map<ModifyTarget, Target> targets_;
};

}  // namespace vortilo
