#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace vortilo {

// cadreechelle: "1 cm" with a red bar one centimetre of the canvas long,
// "pour", the scale text box txtechelle and the unit label lblunite.
class ScaleBox : public QGroupBox {
    Q_OBJECT

public:
    explicit ScaleBox(QWidget* parent = nullptr);
    QLineEdit* textBox() const { return text_; }
    QLabel* unitLabel() const { return unit_; }
    // lblunite: the unit of the scale shown ("m", "N", "m/s" ...).
    void setUnit(const QString& unit);
    QString unit() const;
    QLabel* centimetreLabel() const { return centimetre_; }
    QLabel* forLabel() const { return for_; }
    // Length of the red bar: 390 canvas units in pixels.
    void setBarLength(int pixels);
    int barLength() const { return barLength_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* centimetre_;
    QLabel* for_;
    QLineEdit* text_;
    QLabel* unit_;
    int barLength_ = 38;
};

}  // namespace vortilo
