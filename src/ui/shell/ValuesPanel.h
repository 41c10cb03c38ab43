#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;

namespace vortilo {

// Cadre2 "Valeurs": dt, m, q and g, one caption row then one value row each.
class ValuesPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ValuesPanel(QWidget* parent = nullptr);
    QLabel* label(const QString& name) const { return labels_.value(name); }
    // The large layout shows the nine rows; the small one only dt and m.
    void setLarge(bool large);
    bool isLarge() const { return large_; }
    // Rows moved down inside the frame (very large windows).
    void setRowsOffset(int pixels);

private:
    QHash<QString, QLabel*> labels_;
    QList<QLabel*> rows_;
    bool large_ = true;
};

}  // namespace vortilo
