// The planet list's rows as a model over the names the shared state already holds: one planet number per
// listed record, in the order PlanetListOrder gives, and the text of a row made only when the view asks
// for it. A database of 32,767 planets is listed without an object or a copied name per row, so the list
// opens in the same frame whatever the size of the game.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/shared_state.h"

namespace sky {

class PlanetListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Lists the records of the database read last; the names are read from `shared` as long as the
    // model lives.
    explicit PlanetListModel(const SharedState& shared, QObject* parent = nullptr);

    // The view asks for the index of every row when it lays the list out; answered here without the
    // base class's checks through rowCount and columnCount, which were most of a large list's opening.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The 20 characters of the row's name exactly as PLANET.NM holds them, so that a pick compares the
    // file's bytes and not a converted copy; the empty text for an index that is no row.
    const std::string& Name(const QModelIndex& index) const;

private:
    const SharedState& shared_;
    std::vector<int16_t> numbers_;
};

} // namespace sky
