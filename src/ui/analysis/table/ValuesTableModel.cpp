#include "ui/analysis/table/ValuesTableModel.h"

#include "analysis/ValuesTableLayout.h"
#include "shell/Session.h"
#include <QBrush>
#include <QColor>
#include <algorithm>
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
    return static_cast<float>(v);
}

}  // namespace

ValuesTableModel::ValuesTableModel(const Session& s, QObject* parent)
    : QAbstractTableModel(parent), step_(valuesTableStep(s.runOptions.markerStyle)),
      pattern_(parseNumberPattern(s.formats.shortFormat)), decimalComma_(s.decimalComma)
{
    const TrajectoryStore& t = s.trajectory;
    const int n = std::max(0, std::min(t.pointCount, t.capacity()));
    listed_ = n / step_;
    for (auto& column : values_) column.resize(std::size_t(listed_));
    const WorldFrame& f = s.frame;
    for (int r = 0; r < listed_; ++r) {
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

int ValuesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : listed_ + 1;
}

int ValuesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kValuesTableColumns;
}

QString ValuesTableModel::header(int col)
{
    static const char* const headers[] = {"N",       "x(m)",     "y(m)",    "vx(m/s)",
                                          "vy(m/s)", "ax(m/s2)", "ay(m/s2)"};
    return col >= 0 && col < kValuesTableColumns ? QString::fromLatin1(headers[col]) : QString();
}

QString ValuesTableModel::cellText(int row, int col) const
{
    if (row == 0) return header(col);
    if (row < 1 || row > listed_ || col < 0 || col >= kValuesTableColumns) return {};
    // With every tenth point listed the number is shown divided by 10.
    if (col == 0) return QString::number(row);
    return formatNumber(values_[std::size_t(col - 1)][std::size_t(row - 1)], pattern_,
                        decimalComma_);
}

QVariant ValuesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::BackgroundRole:
        if (index.row() == 0 || index.column() == 0) return QBrush(kFixedBackground);
        return {};
    default: return {};
    }
}

}  // namespace vortilo
