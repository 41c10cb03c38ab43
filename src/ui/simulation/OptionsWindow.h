#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace vortilo {

class MainWindow;

// OPTIONT "Options de tracé": the eight marker styles, the temporisation
// check box and its slider. Modeless; every click acts at once on the session.
class OptionsWindow : public QWidget {
    Q_OBJECT

public:
    explicit OptionsWindow(MainWindow& window);

    // The window's Load: check box, slider and highlighted style from the session.
    void load();
    // A click on icon label i.
    void chooseStyle(int style);

    QLabel* iconLabel(int style) const;                     // lbltraject(i)
    QLabel* textLabel(int style) const;                     // lbltrace(i)
    QCheckBox* temporisationBox() const { return check_; }  // Checkminuterie
    QSlider* slider() const { return slider_; }             // HScrolltempo
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(int style);
    void setTemporisation(bool on);
    void setInterval(int milliseconds);
    void confirm();

    MainWindow& w_;
    std::array<QLabel*, 8> icons_{};
    std::array<QLabel*, 8> texts_{};
    QCheckBox* check_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vortilo
