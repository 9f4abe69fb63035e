// EconomicSim, the planetary economic simulator window.
//
// How a value travels: a handler (a scroll bar's change, a list's click, a check box's click, or the
// commit of a text box as the focus leaves it) stores the control's value into the window's
// EconomicState and, unless SettingControls is up, runs CalculateEconomics. That stores the death rate
// bar and the climate check box, runs the core model, gives the attitude and growth labels the colours
// the model chose, and ends with DisplayValues, which writes the texts the core's display produced
// (control name -> text) into the text boxes, the labels and the caption. Nothing is formatted here.
#pragma once

#include <QMainWindow>

#include "economics/core/economic_model.h"
#include "economics/core/economic_state.h"
#include "economics/ui/database_file_dialog.h"
#include "economics/ui/economic_sim_controls.h"
#include "shell/core/control_texts.h"
#include "shell/core/number_format.h"
#include "shell/core/shared_state.h"
#include "shell/ui/control_text_applier.h"
#include "shell/ui/window_registry.h"

class QAction;
class QComboBox;
class QMenu;

namespace sky {

class NumericEntry;
class RaceMenu;

class EconomicSim : public QMainWindow {
    Q_OBJECT
public:
    // Runs the load steps: open flag, centring, Race menu disabled, lists filled, defaults shown.
    EconomicSim(SharedState& shared, WindowRegistry& windows, RaceMenu& raceMenu, QWidget* parent = nullptr);
    ~EconomicSim() override;

    void InitializeValues();
    void InitializeControls();
    void CalculateEconomics();
    void DisplayValues();
    // Models the planet SelectedPlanet names (the planet list sets it just before).
    void SetPlanetData();
    void OpenPlanetaryDatabase();

    // The planet list disables "&File" and "&Select Planet" while it is open.
    void SetPlanetMenusEnabled(bool enabled);
    // Another window has read a planetary database, or has modelled one of its planets here: "&Select
    // Planet" offers that database as after this window's own Open. While the planet list is open the menu
    // stays disabled; the list enables it as it closes.
    void OfferLoadedDatabase();

    void SetDatabaseFileChooser(DatabaseFileChooser chooser) { chooseFile_ = std::move(chooser); }

    const EconomicState& State() const { return state_; }

signals:
    // Every recalculation ends here, once the state holds its new results; windows that look further
    // ahead from this planet follow it.
    void Calculated();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void ConnectHandlers();
    void SetUpEntryFields();
    void SetTabOrder();

    // Selecting an item from code raises the list's click handler even when the item is already shown.
    void SelectListItem(QComboBox* list, int index);
    void ListClicked(QComboBox* list);

    void ClimateLimitsPopulationClicked();
    void HissMissionEnabledClicked();
    void ColonistRaceClicked();
    void NativeRaceClicked();
    void NativeGovernmentClicked();
    // Stores a value and recalculates unless the window is setting its own controls.
    void Store(int16_t& field, int value);

    SharedState& shared_;
    WindowRegistry& windows_;
    RaceMenu& raceMenu_;
    EconomicState state_;
    EconomicSimControls c_;
    NumberFormat format_;
    NumericEntry* entry_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QAction* mnuSelectPlanet_ = nullptr;
    DatabaseFileChooser chooseFile_;
    // The display's texts, kept from one recalculation to the next so that their storage is reused.
    ControlTexts texts_;
    ControlTextApplier textApplier_;
};

} // namespace sky
