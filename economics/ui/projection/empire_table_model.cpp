// See empire_table_model.h.
#include "economics/ui/projection/empire_table_model.h"

#include <algorithm>
#include <numeric>

#include "shell/ui/native_text.h"

namespace sky {

// Sorts a table of planets without moving its rows: rows_ keeps them as they were handed in, and
// order_ lists positions in rows_ in the order shown. The cells' texts are made on request through
// RowAt, which goes by way of order_. SetRows and sort both end in SortRows, each inside the
// signals a Qt view needs around such a change.
EmpireTableModel::EmpireTableModel(NumberFormat format, QObject* parent)
    : QAbstractTableModel(parent), format_(std::move(format)) {}

void EmpireTableModel::SetRows(std::vector<EmpireRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    order_.resize(rows_.size());
    // Starts from the order handed in, 0, 1, 2 and so on, so that equal rows keep that order after
    // SortRows and an unsorted table shows it as it is.
    std::iota(order_.begin(), order_.end(), size_t{0});
    SortRows();
    endResetModel();
}

int EmpireTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EmpireTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEmpireColumnCount;
}

QString EmpireTableModel::Text(int row, int column) const {
    return FromDisplayText(EmpireCellText(RowAt(row), static_cast<EmpireColumn>(column), format_));
}

QVariant EmpireTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kEmpireColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return Text(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        const bool numeric = EmpireColumnIsNumeric(static_cast<EmpireColumn>(index.column()));
        return QVariant::fromValue(
            Qt::Alignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant EmpireTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < kEmpireColumnCount
                   ? QString(EmpireColumnTitle(static_cast<EmpireColumn>(section)))
                   : QVariant();
    }
    return section + 1;
}

void EmpireTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kEmpireColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The view's current cell and selection stay on the planets they were on.
    const QModelIndexList before = persistentIndexList();
    // Noted as positions in rows_ before order_ changes, because a row number may mean another
    // planet afterwards.
    std::vector<size_t> planets;
    planets.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& index : before) {
        planets.push_back(order_[static_cast<size_t>(index.row())]);
    }
    sortColumn_ = column;
    sortOrder_ = order;
    SortRows();
    // Turns order_ round, from planet to row: if order_ becomes 2, 0, 1, then shownAt is 1, 2, 0,
    // and a selection on planet 0 moves to row 1.
    std::vector<int> shownAt(order_.size());
    for (size_t row = 0; row < order_.size(); ++row) {
        shownAt[order_[row]] = static_cast<int>(row);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after.append(index(shownAt[planets[static_cast<size_t>(i)]], before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void EmpireTableModel::SortRows() {
    if (sortColumn_ < 0) {
        return;
    }
    const auto column = static_cast<EmpireColumn>(sortColumn_);
    const bool down = sortOrder_ == Qt::DescendingOrder;
    std::stable_sort(order_.begin(), order_.end(), [this, column, down](size_t a, size_t b) {
        // Descending swaps the two rows instead of negating the test, so equal rows still compare
        // as equal and keep their order, as a stable sort requires.
        return down ? EmpireRowLess(rows_[b], rows_[a], column) : EmpireRowLess(rows_[a], rows_[b], column);
    });
}

} // namespace sky
