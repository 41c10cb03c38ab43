#pragma once

#include <QGroupBox>

class QPushButton;

namespace vortilo {

class MainWindow;

// cadreB: the buttons that set the value and the direction of B. The field
// commands give the buttons their actions.
class MagneticFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit MagneticFrame(MainWindow& window);

    QPushButton* plusButton() const { return plus_; }            // CmdB1 "+"
    QPushButton* minusButton() const { return minus_; }          // cmdB2 "-"
    QPushButton* directionButton() const { return direction_; }  // cmdB3 "<" / ">"
    QPushButton* timesTenButton() const { return timesTen_; }    // cmdB11 "*10"
    QPushButton* byTenButton() const { return byTen_; }          // cmdB22 "/10"
    QPushButton* okButton() const { return ok_; }                // cmdokB "OK"

    // "<" into the plane, ">" out of it.
    void showDirection(bool inward);

    // To the left of the scale box.
    void place();

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    MainWindow& window_;
    QPushButton* plus_;
    QPushButton* minus_;
    QPushButton* direction_;
    QPushButton* timesTen_;
    QPushButton* byTen_;
    QPushButton* ok_;
};

}  // namespace vortilo
