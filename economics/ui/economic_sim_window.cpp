// The economic simulator's load and unload steps, its handlers and its display; see economic_sim_window.h.
#include "economics/ui/economic_sim_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "economics/core/economic_choices.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_fields.h"
#include "economics/core/natives.h"
#include "economics/core/planet_database.h"
#include "economics/core/planet_selection.h"
#include "economics/ui/economic_sim_widths.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/control_text_applier.h"
#include "shell/ui/label_helpers.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/problem_report.h"
#include "shell/ui/race_menu.h"
#include "shell/ui/tool_window_controls.h"
#include "shell/ui/tool_window_frame.h"

namespace sky {

namespace {

// The row of the input that a text box sets, by the box's control name.
const EconomicField& FieldOf(const QLineEdit* box) {
    // The lookup key is the widget's object name, so the builder must have named the box before
    // SetUpEntryFields runs, and a renamed box needs its row in kEconomicFields renamed with it.
    return FieldOfControl(kEconomicFields, box->objectName().toStdString());
}

} // namespace

EconomicSim::EconomicSim(SharedState& shared, WindowRegistry& windows, RaceMenu& raceMenu, QWidget* parent)
    : QMainWindow(parent), shared_(shared), windows_(windows), raceMenu_(raceMenu),
      format_(LocaleNumberFormat()), chooseFile_(ChooseDatabaseFileWithDialog), textApplier_(this) {
    setObjectName("EconomicSim");
    setWindowTitle("Planetary Economic Simulator");
    auto* central = new QWidget(this);
    central->setObjectName("EconomicSimClient");
    // The widgets are children of central and belong to Qt's parent tree; c_ only points at them.
    // Everything below that touches c_ depends on this having run.
    c_ = BuildEconomicSimControls(central);
    // The widths have to be in place before adjustSize below, so that the window is measured with
    // its widest texts already allowed for.
    ReserveWidths(central, EconomicDisplayExtremes(format_));
    setCentralWidget(central);
    BuildMenus();
    SetTextColour(c_.lblClimate, kGood);
    entry_ = new NumericEntry(this, format_);
    SetUpEntryFields();
    // Connected before the load steps, because InitializeControls relies on the handlers to grey
    // controls, fill the paired text boxes and store values.
    ConnectHandlers();
    SetTabOrder();
    // A click on the window's background, a frame or a caption (captions pass their clicks to their
    // frame) moves the focus to Exit Simulator, which commits a text box being edited.
    central->installEventFilter(this);
    for (QGroupBox* frame : c_.Frame1) {
        frame->installEventFilter(this);
    }
    MakeFixedToolWindow(this);

    // The load steps.
    shared_.EconomicSimOpen = kTrue;
    // The Race menu stays disabled for as long as this window is open; closeEvent enables it
    // again.
    raceMenu_.SetRaceMenuEnabled(false);
    // With -1, SetPlanetData returns without touching the state until a planet has been picked.
    shared_.SelectedPlanet = -1;
    // Must come before the native lists are filled, since their loop reads the names from state_.
    FillNameTables(state_);
    // Items go in by table index, so a list's currentIndex is the race number itself and the click
    // handlers pass it on unconverted. Adding the first item makes it current but does not emit
    // activated, so no handler runs while the lists fill.
    for (int i = 0; i < kRaceCount; ++i) {
        c_.cmbColonistRace->addItem(FromNative(shared_.RaceNames[i]));
    }
    for (int i = 0; i < kNativeRaceCount; ++i) {
        c_.cmbNativeRace->addItem(FromNative(state_.NativeRaceNames[i]));
        c_.cmbNativeGovernment->addItem(FromNative(state_.NativeGovernmentNames[i]));
    }
    // The state gets its defaults first, the controls are then moved to match it, and one last
    // recalculation brings results and labels into line. The Reset button runs the same three
    // steps.
    InitializeValues();
    InitializeControls();
    CalculateEconomics();
    // The size must be final before CentreOnScreen works out the position.
    adjustSize();
    CentreOnScreen(this);
    c_.cmdResetDefaults->setFocus();
}

EconomicSim::~EconomicSim() = default;

void EconomicSim::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a
    // system-wide bar.
    bar->setNativeMenuBar(false);
    mnuFile_ = bar->addMenu("&File");
    mnuFile_->setObjectName("mnuFile");
    QAction* open = mnuFile_->addAction("&Open Planetary Database");
    open->setObjectName("mnuOpen");
    connect(open, &QAction::triggered, this, &EconomicSim::OpenPlanetaryDatabase);
    mnuFile_->addSeparator()->setObjectName("mnuDivider1");
    QAction* directories = mnuFile_->addAction("&Set Default Directories");
    directories->setObjectName("mnuSetDefaultDirectories");
    // The registry is told which window to open by a pointer to that window's open flag in
    // SharedState.
    connect(directories, &QAction::triggered, this, [this] { windows_.Open(&SharedState::DefaultDirOpen); });
    mnuFile_->addSeparator()->setObjectName("mnuDivider2");
    QAction* exit = mnuFile_->addAction("&Exit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // A menu-bar item without a menu of its own: choosing it opens the planet list at once.
    mnuSelectPlanet_ = bar->addAction("&Select Planet");
    mnuSelectPlanet_->setObjectName("mnuSelectPlanet");
    // Stays disabled until a database has been read here, OfferLoadedDatabase finds one loaded, or
    // SetPlanetMenusEnabled turns it on.
    mnuSelectPlanet_->setEnabled(false);
    connect(mnuSelectPlanet_, &QAction::triggered, this,
            [this] { windows_.Open(&SharedState::PlanetListOpen); });

    bar->addSeparator()->setObjectName("mnuDivider3");
    QAction* projection = bar->addAction("&Projection");
    projection->setObjectName("mnuProjection");
    connect(projection, &QAction::triggered, this, [this] { windows_.Open(&SharedState::ProjectionOpen); });
}

void EconomicSim::SetUpEntryFields() {
    // Enter moves the focus on as Tab does, and a text box commits as it loses the focus, so Enter
    // commits too.
    entry_->EnterActsAsTab({c_.txtTemp, c_.txtMines, c_.txtFactories, c_.txtSupplies,
                            c_.txtColonistPopulation, c_.txtNativePopulation, c_.cmbColonistRace,
                            c_.cmbNativeRace, c_.cmbNativeGovernment});
    // The effect of hissing keeps its step of 1: its whole range is ten.
    entry_->StepWithShift({c_.vsbClimateDeathRate, c_.vsbTemp, c_.vsbMines, c_.vsbFactories, c_.vsbSupplies,
                           c_.vsbFuelDensity, c_.vsbDurDensity, c_.vsbTriDensity, c_.vsbMolDensity,
                           c_.vsbRaceTaxModifier, c_.vsbColonistTax, c_.vsbColonistHappiness, c_.vsbNativeTax,
                           c_.vsbNativeHappiness, c_.vsbShipsHissing});

    // Rewrites the texts from state_, which still holds the last stored values, without running
    // the model again.
    const auto restore = [this] { DisplayValues(); };
    // The four boxes with a bar store their field before moving the bar, so the bar's own handler finds
    // the state already holding the value; a bar that does not move raises nothing.
    entry_->AddField(c_.txtTemp, FieldOf(c_.txtTemp), restore, [this](int32_t v) {
        state_.Temperature = static_cast<int16_t>(v);
        c_.vsbTemp->setValue(v);
    });
    entry_->AddField(c_.txtMines, FieldOf(c_.txtMines), restore, [this](int32_t v) {
        // If the bar stands at 50 and 80 is entered, Mines becomes 80, the bar moves, and its
        // handler writes 80 to the box, stores it again and recalculates. That is why there is no
        // call to CalculateEconomics here.
        state_.Mines = static_cast<int16_t>(v);
        c_.vsbMines->setValue(v);
    });
    entry_->AddField(c_.txtFactories, FieldOf(c_.txtFactories), restore, [this](int32_t v) {
        state_.Factories = static_cast<int16_t>(v);
        c_.vsbFactories->setValue(v);
    });
    entry_->AddField(c_.txtSupplies, FieldOf(c_.txtSupplies), restore, [this](int32_t v) {
        state_.Supplies = static_cast<int16_t>(v);
        c_.vsbSupplies->setValue(v);
    });
    entry_->AddField(c_.txtColonistPopulation, FieldOf(c_.txtColonistPopulation), restore, [this](int32_t v) {
        // The populations have no bar whose handler could recalculate, so these two commits call
        // the model themselves. They also stay 32 bits wide, unlike the four fields above.
        state_.ColonistPopulation = v;
        CalculateEconomics();
    });
    entry_->AddField(c_.txtNativePopulation, FieldOf(c_.txtNativePopulation), restore, [this](int32_t v) {
        state_.NativePopulation = v;
        CalculateEconomics();
    });
}

void EconomicSim::ConnectHandlers() {
    // The check boxes use toggled rather than clicked, so a setChecked from InitializeControls
    // runs the same handler as the player's click. It fires only when the tick actually changes.
    connect(c_.chkClimateLimitsPopulation, &QCheckBox::toggled, this,
            &EconomicSim::ClimateLimitsPopulationClicked);
    connect(c_.chkColonistsEatSupplies, &QCheckBox::toggled, this,
            [this](bool ticked) { Store(state_.ColonistsEatSupplies, ticked ? 1 : 0); });
    connect(c_.chkHissMissionEnabled, &QCheckBox::toggled, this, &EconomicSim::HissMissionEnabledClicked);

    // The user's choice in a list; choices made from code call ListClicked themselves.
    for (QComboBox* list : {c_.cmbColonistRace, c_.cmbNativeRace, c_.cmbNativeGovernment}) {
        // Qt emits activated for the player's choice only, even when the item picked is the one
        // already shown. Picking the same colonist race again therefore brings back that race's
        // tax modifier.
        connect(list, &QComboBox::activated, this, [this, list] { ListClicked(list); });
    }

    const auto bar = [this](QScrollBar* b, int16_t& field) {
        // The inner lambda outlives this call, but field refers to a member of state_ and not to a
        // local, so it stays valid as long as the window's state does. Pass only members of state_
        // here.
        connect(b, &QScrollBar::valueChanged, this, [this, &field](int v) { Store(field, v); });
    };
    const auto paired = [this](QScrollBar* b, QLineEdit* box, int16_t& field) {
        connect(b, &QScrollBar::valueChanged, this, [this, box, &field](int v) {
            // The box is written here and not left to the display, because Store skips the
            // recalculation, and with it DisplayValues, while SettingControls is up.
            box->setText(QString::number(v));
            Store(field, v);
        });
    };
    bar(c_.vsbClimateDeathRate, state_.ClimateDeathRate);
    // txtTemp follows the temperature through the display.
    bar(c_.vsbTemp, state_.Temperature);
    paired(c_.vsbMines, c_.txtMines, state_.Mines);
    paired(c_.vsbFactories, c_.txtFactories, state_.Factories);
    paired(c_.vsbSupplies, c_.txtSupplies, state_.Supplies);
    bar(c_.vsbFuelDensity, state_.NeutroniumDensity);
    bar(c_.vsbDurDensity, state_.DuraniumDensity);
    bar(c_.vsbTriDensity, state_.TritaniumDensity);
    bar(c_.vsbMolDensity, state_.MolybdenumDensity);
    bar(c_.vsbRaceTaxModifier, state_.RaceTaxModifier);
    bar(c_.vsbColonistTax, state_.ColonistTax);
    bar(c_.vsbColonistHappiness, state_.ColonistHappiness);
    bar(c_.vsbNativeTax, state_.NativeTax);
    bar(c_.vsbNativeHappiness, state_.NativeHappiness);
    bar(c_.vsbHissEffect, state_.HissEffect);
    bar(c_.vsbShipsHissing, state_.ShipsHissing);

    // The order matters: InitializeControls copies state_ into the controls, and
    // CalculateEconomics then reads the death rate bar and the climate box back from them.
    connect(c_.cmdResetDefaults, &QPushButton::clicked, this, [this] {
        InitializeValues();
        InitializeControls();
        CalculateEconomics();
    });
    connect(c_.cmdExitSimulator, &QPushButton::clicked, this, &QWidget::close);
}

void EconomicSim::SetTabOrder() {
    QWidget* order[] = {c_.cmdResetDefaults,
                        c_.cmdExitSimulator,
                        c_.txtTemp,
                        c_.txtMines,
                        c_.txtFactories,
                        c_.txtSupplies,
                        c_.cmbColonistRace,
                        c_.txtColonistPopulation,
                        c_.cmbNativeRace,
                        c_.cmbNativeGovernment,
                        c_.txtNativePopulation};
    // Links each control to the one before it, so the 11 entries give 10 links; starting at 1
    // keeps order[i - 1] inside the array.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void EconomicSim::Store(int16_t& field, int value) {
    // The field is stored even while SettingControls is up; only the recalculation is held back.
    // The cast keeps 16 bits, so a bar connected through here needs a range that fits them.
    field = static_cast<int16_t>(value);
    if (!IsSet(state_.SettingControls)) {
        CalculateEconomics();
    }
}

void EconomicSim::SelectListItem(QComboBox* list, int index) {
    // setCurrentIndex does not emit activated, hence the direct call below. The index must be set
    // first, because the handlers read it back from the list.
    list->setCurrentIndex(index);
    ListClicked(list);
}

void EconomicSim::ListClicked(QComboBox* list) {
    if (list == c_.cmbColonistRace) {
        ColonistRaceClicked();
    } else if (list == c_.cmbNativeRace) {
        NativeRaceClicked();
    } else {
        // Whatever is not one of the two race lists lands here, so a further list would need a
        // branch of its own.
        NativeGovernmentClicked();
    }
}

void EconomicSim::ClimateLimitsPopulationClicked() {
    state_.ClimateLimitsPopulation = c_.chkClimateLimitsPopulation->isChecked() ? 1 : 0;
    const bool on = state_.ClimateLimitsPopulation != 0;
    // Greyed, not cleared: the death rate and the supplies setting come back as they were.
    c_.lblClimateDeathRate->setEnabled(on);
    c_.vsbClimateDeathRate->setEnabled(on);
    c_.chkColonistsEatSupplies->setEnabled(on);
    if (!IsSet(state_.SettingControls)) {
        CalculateEconomics();
    }
}

void EconomicSim::HissMissionEnabledClicked() {
    state_.HissMissionEnabled = c_.chkHissMissionEnabled->isChecked() ? 1 : 0;
    const bool on = state_.HissMissionEnabled != 0;
    // The bars keep their positions while greyed, so the effect and the number of ships are still
    // there when the mission is ticked again.
    c_.lblHissEffect->setEnabled(on);
    c_.vsbHissEffect->setEnabled(on);
    c_.lblShipsHissing->setEnabled(on);
    c_.vsbShipsHissing->setEnabled(on);
    if (!IsSet(state_.SettingControls)) {
        CalculateEconomics();
    }
}

void EconomicSim::ColonistRaceClicked() {
    // Each race comes with its own tax modifier, over whatever the player had set.
    ChooseColonistRace(state_, static_cast<int16_t>(c_.cmbColonistRace->currentIndex()));
    // With the flag up, moving the bar stores the modifier without recalculating. The single
    // recalculation follows below and happens even if the bar was already in place.
    state_.SettingControls = kTrue;
    c_.vsbRaceTaxModifier->setValue(state_.RaceTaxModifier);
    state_.SettingControls = kFalse;
    CalculateEconomics();
}

void EconomicSim::NativeRaceClicked() {
    const bool governmentChosen =
        ChooseNativeRace(state_, static_cast<int16_t>(c_.cmbNativeRace->currentIndex()));
    // Read only after ChooseNativeRace, which has to put the new race into the state first.
    const bool natives = state_.NativeRace != kNoNatives;
    // Greyed without clearing: the natives' population, tax and happiness wait for the next race.
    for (QWidget* control : std::initializer_list<QWidget*>{
             c_.cmbNativeGovernment, c_.txtNativePopulation, c_.lblNativePercentMaxPop,
             c_.lblNativeMaxPopulation, c_.lblNativeTax, c_.vsbNativeTax, c_.lblNativeIncome,
             c_.lblNativeHappiness, c_.vsbNativeHappiness, c_.lblNativeAttitude, c_.lblNewNativeHappiness,
             c_.lblNativeNewAttitude, c_.lblNativeGrowth, c_.lblNativeGrowthClans}) {
        control->setEnabled(natives);
    }
    // The list shows the government the race settled, through its own handler.
    if (governmentChosen) {
        SelectListItem(c_.cmbNativeGovernment, state_.NativeGovernment);
    }
    // If the race settled no government, nothing has recalculated yet and this call does it.
    // Otherwise the government's handler has already done so once, and Calculated is emitted a
    // second time.
    if (!IsSet(state_.SettingControls)) {
        CalculateEconomics();
    }
}

void EconomicSim::NativeGovernmentClicked() {
    ChooseNativeGovernment(state_, static_cast<int16_t>(c_.cmbNativeGovernment->currentIndex()));
    if (!IsSet(state_.SettingControls)) {
        CalculateEconomics();
    }
}

void EconomicSim::InitializeValues() {
    // The sky:: prefix is needed: inside the class the plain name finds the member function, which
    // hides the free function of the same name. The same goes for CalculateEconomics and
    // DisplayValues below.
    sky::InitializeValues(state_, shared_);
}

void EconomicSim::InitializeControls() {
    // The order matters: the death rate bar and the climate box are set before anything can recalculate
    // (the model reads them), and the colonist race comes before the tax modifier it resets.
    state_.SettingControls = kTrue;
    c_.chkClimateLimitsPopulation->setChecked(state_.ClimateLimitsPopulation != 0);
    c_.vsbClimateDeathRate->setValue(state_.ClimateDeathRate);
    c_.chkColonistsEatSupplies->setChecked(state_.ColonistsEatSupplies != 0);
    c_.vsbTemp->setValue(state_.Temperature);
    // A scroll bar holds a value to its own range, and when it moves its handler writes the result
    // back to state_. With a range ending at 100, a stored 120 would move the bar to 100 and leave
    // 100 in the state.
    c_.vsbMines->setValue(state_.Mines);
    c_.vsbFactories->setValue(state_.Factories);
    c_.vsbSupplies->setValue(state_.Supplies);
    c_.vsbFuelDensity->setValue(state_.NeutroniumDensity);
    c_.vsbDurDensity->setValue(state_.DuraniumDensity);
    c_.vsbTriDensity->setValue(state_.TritaniumDensity);
    c_.vsbMolDensity->setValue(state_.MolybdenumDensity);
    // The race handler sets the race's tax modifier, lowers SettingControls and recalculates; the steps
    // after it may recalculate too, and the caller's own recalculation has the last word.
    SelectListItem(c_.cmbColonistRace, state_.ColonistRace);
    c_.vsbRaceTaxModifier->setValue(state_.RaceTaxModifier);
    c_.vsbColonistTax->setValue(state_.ColonistTax);
    c_.vsbColonistHappiness->setValue(state_.ColonistHappiness);
    SelectListItem(c_.cmbNativeRace, state_.NativeRace);
    // The race handler just above may have settled a government of its own, so the field is read
    // only now and the list shows whichever one the state holds.
    SelectListItem(c_.cmbNativeGovernment, state_.NativeGovernment);
    c_.vsbNativeTax->setValue(state_.NativeTax);
    c_.vsbNativeHappiness->setValue(state_.NativeHappiness);
    c_.chkHissMissionEnabled->setChecked(state_.HissMissionEnabled != 0);
    c_.vsbHissEffect->setValue(state_.HissEffect);
    c_.vsbShipsHissing->setValue(state_.ShipsHissing);
    // The flag must be down on return, or the player's later changes would be stored without any
    // new results.
    state_.SettingControls = kFalse;
}

void EconomicSim::CalculateEconomics() {
    // For these two settings the controls overrule the state: a value written to state_ without
    // moving the bar or the box is lost here.
    state_.ClimateDeathRate = static_cast<int16_t>(c_.vsbClimateDeathRate->value());
    state_.ClimateLimitsPopulation = c_.chkClimateLimitsPopulation->isChecked() ? 1 : 0;
    const EconomicColours colours = sky::CalculateEconomics(state_);
    SetTextColour(c_.lblColonistAttitude, colours.lblColonistAttitude);
    SetTextColour(c_.lblNativeAttitude, colours.lblNativeAttitude);
    SetTextColour(c_.lblColonistNewAttitude, colours.lblColonistNewAttitude);
    SetTextColour(c_.lblNativeNewAttitude, colours.lblNativeNewAttitude);
    SetTextColour(c_.lblColonistGrowth, colours.lblColonistGrowth);
    SetTextColour(c_.lblColonistGrowthClans, colours.lblColonistGrowthClans);
    DisplayValues();
    // Emitted last, so that a directly connected listener finds the state and the labels both up
    // to date. Such a listener runs before this call returns and must not recalculate this window
    // in turn.
    emit Calculated();
}

void EconomicSim::DisplayValues() {
    sky::DisplayValues(state_, format_, texts_);
    SetTextColour(c_.lblClimate, ClimateColour(state_));
    textApplier_.Apply(texts_);
}

void EconomicSim::SetPlanetData() {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. With 500
    // planets, 0 to 499 pass, while -1 and 500 leave the state as it was.
    if (shared_.SelectedPlanet < 0 || static_cast<size_t>(shared_.SelectedPlanet) >= shared_.Planets.size()) {
        return;
    }
    ChoosePlanet(state_, shared_.Planets[shared_.SelectedPlanet], shared_.PlanetNames);
    InitializeControls();
    CalculateEconomics();
}

void EconomicSim::OpenPlanetaryDatabase() {
    // Lowered before the dialog opens, so it is also down after a cancelled or failed choice. The
    // menu item is not touched on those paths and stays as it was.
    shared_.DatabaseLoaded = kFalse;
    const DatabaseFileChoice choice = chooseFile_(this, FromNative(shared_.GameDir));
    if (choice.Result == DatabaseFileChoice::Outcome::Cancelled) {
        return;
    }
    if (choice.Result == DatabaseFileChoice::Outcome::Failed) {
        ReportProblem(this, kOpenDatabaseTitle, choice.Problem);
        return;
    }
    // A failed read keeps the database read before, so "Select Planet" still offers its planets.
    const Status read = ReadPlanetDatabase(shared_, ToNative(choice.Path));
    if (!read) {
        ReportProblem(this, kOpenDatabaseTitle, FromNative(read.Message));
        return;
    }
    // The flag was lowered at the top, so finding it up here means it has been raised since then;
    // otherwise there is no new list to show.
    if (!IsSet(shared_.DatabaseLoaded)) {
        return;
    }
    // Enabled before the list opens, because the open list disables this item. The other way
    // round, the item would be usable again over the open list.
    mnuSelectPlanet_->setEnabled(true);
    windows_.Open(&SharedState::PlanetListOpen);
    // An index kept from an earlier database could name a different planet in the new one.
    shared_.SelectedPlanet = -1;
}

void EconomicSim::SetPlanetMenusEnabled(bool enabled) {
    // Disables the File title on the bar as a whole; the actions inside the menu keep their own
    // enabled state.
    mnuFile_->menuAction()->setEnabled(enabled);
    mnuSelectPlanet_->setEnabled(enabled);
}

void EconomicSim::OfferLoadedDatabase() {
    // This only ever enables the item. With no database loaded, or with the list open, it leaves
    // the item as it finds it.
    if (IsSet(shared_.DatabaseLoaded) && !IsSet(shared_.PlanetListOpen)) {
        mnuSelectPlanet_->setEnabled(true);
    }
}

bool EconomicSim::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // Takes the focus only and does not press the button, so the window stays open.
        c_.cmdExitSimulator->setFocus(Qt::MouseFocusReason);
    }
    // The press is passed on and not swallowed, so the widget under the mouse still handles it as
    // usual.
    return QMainWindow::eventFilter(watched, event);
}

void EconomicSim::closeEvent(QCloseEvent* event) {
    // The planet list belongs to this simulator: a pick with no simulator open would have nowhere to go.
    windows_.Unload(&SharedState::PlanetListOpen);
    // The projection is opened from this window's menu and goes when it goes.
    windows_.Unload(&SharedState::ProjectionOpen);
    raceMenu_.SetRaceMenuEnabled(true);
    // Hands the race last modelled here to the Race menu, once the menu is enabled again. Nothing
    // else in the state is saved, and the next simulator starts from its defaults.
    raceMenu_.SelectRace(state_.ColonistRace);
    shared_.EconomicSimOpen = kFalse;
    event->accept();
}

} // namespace sky
