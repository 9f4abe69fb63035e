// The planet list's rows; see planet_list_model.h.
#include "economics/ui/planet_list_model.h"

#include "economics/core/planet_selection.h"
#include "shell/ui/native_text.h"

namespace sky {

namespace {

// Name returns a reference, so its empty answer must outlive the call; a local string would leave
// the caller with a dangling one.
const std::string kNoName;

} // namespace

// The order is taken once, here, while the names are read live. If the set of listed records
// changes, a new model is needed.
PlanetListModel::PlanetListModel(const SharedState& shared, QObject* parent)
    : QAbstractListModel(parent), shared_(shared), numbers_(PlanetListOrder(shared)) {}

QModelIndex PlanetListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || static_cast<size_t>(row) >= numbers_.size() || column != 0 || parent.isValid()) {
        return {};
    }
    return createIndex(row, column);
}

int PlanetListModel::rowCount(const QModelIndex& parent) const {
    // Qt also asks for the rows beneath a row; answering 0 keeps the list flat.
    return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

QVariant PlanetListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return FromGameText(Name(index));
}

Qt::ItemFlags PlanetListModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

const std::string& PlanetListModel::Name(const QModelIndex& index) const {
    // An index of another model is refused too, since its row number would pick an unrelated
    // planet here.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) {
        return kNoName;
    }
    // PlanetListOrder lists only numbers 1..500, each an index of PlanetNames.
    return shared_.PlanetNames[static_cast<size_t>(numbers_[static_cast<size_t>(index.row())])];
}

} // namespace sky
