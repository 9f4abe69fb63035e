// The empire table's rows for a view: one row per planet, one column per EmpireColumn, the texts and the
// order of a sort both made by the core. The texts are made as the view asks for them, so only the rows
// on screen cost anything, whatever the size of the database.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "economics/core/empire_table.h"
#include "shell/core/number_format.h"

namespace sky {

class EmpireTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    EmpireTableModel(NumberFormat format, QObject* parent = nullptr);

    // Replaces every row; the rows keep the last sort chosen.
    void SetRows(std::vector<EmpireRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The row shown at `row` (after sorting).
    const EmpireRow& RowAt(int row) const { return rows_[order_[static_cast<size_t>(row)]]; }

    // The text of a cell as the view shows it.
    QString Text(int row, int column) const;

private:
    void SortRows();

    NumberFormat format_;
    std::vector<EmpireRow> rows_;
    std::vector<size_t> order_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace sky
