#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vortilo {

class MainWindow;

// Shpfrotte and what it frames: "h=", the coefficient box Txth, the slider
// HScrollfrotte (0..200, one step = 0.01) and "OK". The friction commands
// give the controls their actions.
class FrictionFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr int kSliderMax = 200;

    explicit FrictionFrame(MainWindow& window);

    QLabel* hLabel() const { return label_; }           // Lblh
    QLineEdit* coefficientBox() const { return box_; }  // Txth
    QScrollBar* slider() const { return slider_; }      // HScrollfrotte
    QPushButton* okButton() const { return ok_; }       // Cmdokfrotte

    // To the left of the scale box.
    void place();

private:
    MainWindow& window_;
    QLabel* label_;
    QLineEdit* box_;
    QScrollBar* slider_;
    QPushButton* ok_;
};

}  // namespace vortilo
