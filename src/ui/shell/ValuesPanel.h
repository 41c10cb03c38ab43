#pragma once

#include <QGroupBox>
#include <QList>
#include <array>

class QLabel;

namespace vortilo {

// The value rows of the panel: lbldt, lblm, lblq, lblg.
enum class ValueRow { Dt, Mass, Charge, Gravity };

// Cadre2 "Valeurs": dt, m, q and g, one caption row then one value row each.
class ValuesPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ValuesPanel(QWidget* parent = nullptr);
    QLabel& value(ValueRow row) const { return *values_[static_cast<std::size_t>(row)]; }
    void setValue(ValueRow row, const QString& text);
    // The large layout shows the nine rows; the small one only dt and m.
    void setLarge(bool large);
    bool isLarge() const { return large_; }
    // Rows moved down inside the frame (very large windows).
    void setRowsOffset(int pixels);

private:
    std::array<QLabel*, 4> values_{};
    QList<QLabel*> rows_;
    bool large_ = true;
};

}  // namespace vortilo
