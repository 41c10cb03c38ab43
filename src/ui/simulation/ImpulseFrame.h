#pragma once

#include <QGroupBox>
#include <array>

class QPushButton;
class QRadioButton;

namespace vortilo {

// Frmrelancer "Ajout Impulsion": the five options Optrelancer(0..4) and the
// OK button Cmdparamrela, shown over the run buttons by "Stopper".
class ImpulseFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ImpulseFrame(QWidget* parent);

    QRadioButton* option(int index) const;
    QPushButton* okButton() const { return ok_; }

    // Just above the Stopper button, centred on the Relancer button.
    void placeOver(const QPushButton& stopper, const QPushButton& relancer);
    // Hidden with "Non" selected again.
    void dismiss();
    // A redraw puts the frame away with its first three options and its OK
    // button; Stopper shows them again.
    void hideForRedraw();

signals:
    // Every click, also on the option already selected: two clicks compound.
    void optionClicked(int index);
    void okClicked();

private:
    std::array<QRadioButton*, 5> options_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace vortilo
