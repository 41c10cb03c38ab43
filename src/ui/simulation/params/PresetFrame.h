#pragma once

#include <QGroupBox>
#include <array>

class QPushButton;
class QRadioButton;

namespace vortilo {

// frmParamètres "Paramètres dt,m,N,ech": the five choices Optparam(0..4) and
// the OK button Cmdokpar. New shows it.
class PresetFrame : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kOptions = 5;

    explicit PresetFrame(QWidget* parent = nullptr);

    QRadioButton* option(int index) const;
    QPushButton* okButton() const { return ok_; }
    // No choice selected, and nothing applied.
    void clearSelection();

signals:
    void presetChosen(int index);
    void confirmed();

private:
    std::array<QRadioButton*, kOptions> options_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace vortilo
