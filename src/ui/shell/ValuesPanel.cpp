/*
 * Builds the "Valeurs" box, a column of captions and value labels. Every label is kept in rows_ in
 * display order, and the four value labels are also kept in values_ by ValueRow. setValue writes a
 * value label's text. setRowsOffset moves the rows down with extra top margin. setLarge shows or
 * hides every row from the sixth on.
 */
#include "ui/shell/ValuesPanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vortilo {

ValuesPanel::ValuesPanel(QWidget* parent) : QGroupBox(QStringLiteral("Valeurs"), parent)
{
    setObjectName(QStringLiteral("Cadre2"));
    struct Row {
        const char* name;
        const char* text;
        int value;  // ValueRow of a value label, -1 otherwise
    };
    // Rows in display order; the Lblparam indexes follow the parameter tabs.
    static constexpr Row rows[] = {
        {"etiquette6", "", -1},  {"Lblparam(2)", "dt(s) :", -1},
        {"lbldt", "1,0E-02", 0}, {"Lblparam(1)", "m(kg) :", -1},
        {"lblm", "1,0E0", 1},    {"Lblparam(3)", "q(C) :", -1},
        {"lblq", "1,6E-19", 2},  {"Lblparam(4)", "g(N/kg) :", -1},
        {"lblg", "9,81", 3},
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    for (const Row& row : rows) {
        auto* label = new QLabel(QString::fromUtf8(row.text), this);
        label->setObjectName(QString::fromUtf8(row.name));
        column->addWidget(label);
        // Only the value labels are indexed here: lbldt is 0, lblm 1, lblq 2 and lblg 3.
        if (row.value >= 0) values_[std::size_t(row.value)] = label;
        rows_.append(label);
    }
    column->addStretch();
}

void ValuesPanel::setValue(ValueRow row, const QString& text) { value(row).setText(text); }

void ValuesPanel::setRowsOffset(int pixels)
{
    QMargins margins = layout()->contentsMargins();
    // The top margin is the base 2 plus the offset, with a negative offset counted as 0. For
    // example, 10 gives 12.
    margins.setTop(2 + qMax(0, pixels));
    layout()->setContentsMargins(margins);
}

void ValuesPanel::setLarge(bool large)
{
    large_ = large;
    // Index 5 is "Lblparam(3)". Rows 0 to 4 (the blank row and the dt and m rows) always stay,
    // while the q and g rows follow large.
    for (int i = 5; i < rows_.size(); ++i) rows_[i]->setVisible(large);
}

}  // namespace vortilo
