#pragma once

#include <QTabWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace vortilo {

struct Session;

// SSTab: the five tabs "dt", "m", "q", "g" and "N", each with its caption,
// its box txtparam(i), "OK" Cmdparamok(i) and "Annuler" Cmdparamannuler(i).
// It lies over the canvas and stays until OK succeeds or Annuler.
class ParameterDialog : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int kTabs = 5;
    enum Tab { Dt = 0, Mass = 1, Charge = 2, Gravity = 3, MaxPoints = 4 };

    explicit ParameterDialog(QWidget* parent = nullptr);

    QLineEdit* box(int tab) const;
    QPushButton* okButton(int tab) const;
    QPushButton* cancelButton(int tab) const;

    // The boxes from the current values: dt, m, q with the parameter pattern,
    // g with "#0.00", N as plain decimal text.
    void fill(const Session& session);
    // The simplified version hides "q" and "g".
    void setSimplified(bool simplified);
    // The next visible tab; after "N" comes "dt".
    void showNextTab();
    void focusCurrentBox();

signals:
    void okPressed(int tab);
    void cancelPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, kTabs> boxes_{};
    std::array<QPushButton*, kTabs> okButtons_{};
    std::array<QPushButton*, kTabs> cancelButtons_{};
};

}  // namespace vortilo
