// PlanetList, the list of the planets of the database last read, from which the player picks the planet
// the economic simulator models.
//
// How a value travels: the list shows the untrimmed names in the order PlanetListOrder gives, read
// through PlanetListModel from the names the shared state holds; Select (or a double-click) takes the
// highlighted name, FindListedPlanet turns it into a record index, which goes into SelectedPlanet, and the
// simulator's SetPlanetData copies that record into its state, sets its controls and recalculates. The
// list then closes.
#pragma once

#include <QWidget>

#include "shell/core/shared_state.h"
#include "shell/ui/window_registry.h"

class QListView;
class QPushButton;

namespace sky {

class PlanetListModel;

class PlanetList : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: open flag, the simulator's File and Select Planet menus disabled, names listed.
    PlanetList(SharedState& shared, WindowRegistry& windows, QWidget* parent = nullptr);

    void SelectListedPlanet();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SharedState& shared_;
    WindowRegistry& windows_;
    QListView* lstPlanetList_ = nullptr;
    PlanetListModel* names_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdSort_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace sky
