#pragma once

#include "shell/NumberFormat.h"
#include <QAbstractTableModel>
#include <array>
#include <vector>

namespace vortilo {

struct Session;

// The values of the listed trajectory points, as the table shows them: row 0
// holds the headers, then one row per listed point with its number, x, y
// (metres from the origin, y up), vx, vy, ax, ay. The values are copied when
// the table is built (a later run does not change them) and each cell's text
// is made only when the view asks for it, so a million points cost no more
// than their numbers. They are kept in single precision: the table shows
// two or three significant digits (six in the simplified version), and half
// the memory makes the first display of a long run twice as quick.
class ValuesTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ValuesTableModel(const Session& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of a cell, as the view shows it.
    QString cellText(int row, int col) const;
    static QString header(int col);
    // With a model compared: every measured point, its values, then the
    // model's position at its time and the distance to it.
    bool comparing() const { return columns_ > kPlainColumns; }

private:
    static constexpr int kPlainColumns = 7;
    void fillComparison(const Session& session);

    int step_ = 1;
    int listed_ = 0;
    int columns_ = kPlainColumns;
    NumberPattern pattern_;
    bool decimalComma_ = true;
    // Column c - 1 of the value columns, one entry per listed point (a NaN
    // is an empty cell: the model has ended).
    std::array<std::vector<float>, 9> values_;
};

}  // namespace vortilo
