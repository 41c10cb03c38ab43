/*
 * Copies the session's points into single-precision columns when the model is built and turns them
 * into text only when a cell is asked for. In the plain case it lists every step_-th trajectory
 * point with six values. fillComparison() instead lists each comparison row with nine values and
 * sets step_ to 1. Row 0 holds the headers and column 0 the row numbers, both on a grey
 * background.
 */
#include "ui/analysis/table/ValuesTableModel.h"

#include "analysis/ModelComparison.h"
#include "analysis/ValuesTableLayout.h"
#include "shell/Session.h"
#include <QBrush>
#include <QColor>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vortilo {

namespace {

const QColor kFixedBackground(192, 192, 192);

// A value beyond single precision (a damaged file) is kept as an infinity.
float narrowed(double v)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (v > largest) return std::numeric_limits<float>::infinity();
    if (v < -largest) return -std::numeric_limits<float>::infinity();
    // A NaN fails both tests and passes unchanged; cellText() shows it as an empty cell.
    return static_cast<float>(v);
}

}  // namespace

// The number pattern is parsed once here and then used for every cell.
ValuesTableModel::ValuesTableModel(const Session& s, QObject* parent)
    : QAbstractTableModel(parent), step_(valuesTableStep(s.runOptions.markerStyle)),
      pattern_(parseNumberPattern(s.formats.shortFormat)), decimalComma_(s.decimalComma)
{
    if (comparisonShowsModel(s)) {
        fillComparison(s);
        return;
    }
    const TrajectoryStore& t = s.trajectory;
    // Clamped to 0..capacity, so a count beyond the store is never read.
    const int n = std::max(0, std::min(t.pointCount, t.capacity()));
    // A step of 10 with 95 points gives 9 rows.
    listed_ = n / step_;
    // Six plain value columns; the remaining column holds the row number.
    for (int c = 0; c < columns_ - 1; ++c) values_[std::size_t(c)].resize(std::size_t(listed_));
    const WorldFrame& f = s.frame;
    for (int r = 0; r < listed_; ++r) {
        // Row r holds point (r + 1) × step_, so with step 10 the rows list points 10, 20, ..., 90.
        const auto k = std::size_t((r + 1) * step_);
        const auto row = std::size_t(r);
        values_[0][row] = narrowed(f.shownX(t.x[k]));
        values_[1][row] = narrowed(f.shownY(t.y[k]));
        values_[2][row] = narrowed(t.vx[k]);
        values_[3][row] = narrowed(t.vy[k]);
        values_[4][row] = narrowed(t.ax[k]);
        values_[5][row] = narrowed(t.ay[k]);
    }
}

void ValuesTableModel::fillComparison(const Session& s)
{
    const std::vector<ComparisonRow> rows = comparisonRows(s);
    step_ = 1;
    // Nine value columns after the number column, three more than the plain case.
    columns_ = kPlainColumns + 3;
    listed_ = int(rows.size());
    for (auto& column : values_) column.reserve(rows.size());
    for (const ComparisonRow& r : rows) {
        int c = 0;
        for (double v : {r.x, r.y, r.vx, r.vy, r.ax, r.ay, r.modelX, r.modelY, r.deviation})
            values_[std::size_t(c++)].push_back(narrowed(v));
    }
}

int ValuesTableModel::rowCount(const QModelIndex& parent) const
{
    // One row more than the listed points, for the header; a valid parent gets 0, as the table is
    // flat.
    return parent.isValid() ? 0 : listed_ + 1;
}

int ValuesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QString ValuesTableModel::header(int col)
{
    static const char* const headers[] = {"N",        "x(m)",     "y(m)",    "vx(m/s)", "vy(m/s)",
                                          "ax(m/s2)", "ay(m/s2)", "xmod(m)", "ymod(m)", "écart(m)"};
    // Any column outside the ten headers gets an empty string.
    return col >= 0 && col < int(std::size(headers)) ? QString::fromUtf8(headers[col]) : QString();
}

QString ValuesTableModel::cellText(int row, int col) const
{
    if (row == 0) return header(col);
    if (row < 1 || row > listed_ || col < 0 || col >= columns_) return {};
    // With every tenth point listed the number is shown divided by 10.
    if (col == 0) return QString::number(row);
    // Cell column col reads value column col - 1.
    const float v = values_[std::size_t(col - 1)][std::size_t(row - 1)];
    if (std::isnan(v)) return {};
    return formatNumber(v, pattern_, decimalComma_);
}

QVariant ValuesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::BackgroundRole:
        // Only the header row and the number column get the grey background.
        if (index.row() == 0 || index.column() == 0) return QBrush(kFixedBackground);
        return {};
    default: return {};
    }
}

}  // namespace vortilo
