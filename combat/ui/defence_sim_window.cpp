// The defence simulator's controls, load and unload steps and handlers; see defence_sim_window.h.
#include "combat/ui/defence_sim_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "combat/core/defence_fields.h"
#include "combat/core/defence_texts.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/control_text_applier.h"
#include "shell/ui/label_helpers.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/tool_window_controls.h"
#include "shell/ui/tool_window_frame.h"

namespace sky {

namespace {

// The longest race name, "Missing Colonies of Man", in characters.
constexpr int kRaceNameLength = 23;

// The buddy ties the caption to the control it names, so that control must exist before its
// caption is made. Captions of plain read-outs pass nullptr, as there is nothing to focus.
QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The width is fixed from a sample text plus 20 pixels for frame and margins, so it does not
// change with what is typed. The sample sets no limit on the value.
QLineEdit* NumberBox(QWidget* parent, const char* name, const QString& widest) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 20);
    return box;
}

// A read-out of the simulation in a sunken panel, empty until the first display.
QLabel* ReadOut(QWidget* parent, const char* name, const QString& standsFor,
                Qt::Alignment alignment = Qt::AlignCenter) {
    return MakeValueLabel(parent, name, standsFor, ValueLook{alignment, false, true});
}

// The texts of the display for the ends of every field's range, each race as the victor and each beam as
// the armament, from which every read-out takes its width once.
std::vector<ControlTexts> DisplayExtremes(const SharedState& shared, const NumberFormat& format) {
    // One sample for each possible number of posts. The other fields are derived from the post
    // count, so a single loop also runs through races, beam techs and both ends of the clan
    // ranges.
    std::vector<ControlTexts> samples;
    // The planet's own beam and the number of beams follow the posts; the starbase's beam its tech.
    const combat::DefenceField& defending = combat::DefenceFieldNamed("DefendingClans");
    const combat::DefenceField& attacking = combat::DefenceFieldNamed("AttackingClans");
    const combat::DefenceField& beamTech = combat::DefenceFieldNamed("BeamTech");
    const combat::DefenceField& postsField = combat::DefenceFieldNamed("DefencePosts");
    // The counter has 16 bits, so the field's High must stay below 32767 for the loop to end.
    for (auto posts = static_cast<int16_t>(postsField.Low); posts <= postsField.High; ++posts) {
        combat::DefenceState state;
        state.BeamNames = combat::MakeBeamNames();
        // The defending race changes with each step and the attacking race once per full round,
        // which pairs them in turn. With 12 races, for example, 30 posts would give defender 6 and
        // attacker 2.
        state.DefendingRace = static_cast<int16_t>(posts % kRaceCount);
        state.AttackingRace = static_cast<int16_t>((posts / kRaceCount) % kRaceCount);
        // Even post counts take the top of both clan ranges, odd ones the bottom.
        state.DefendingClans = posts % 2 == 0 ? defending.High : defending.Low;
        state.AttackingClans = posts % 2 == 0 ? attacking.High : attacking.Low;
        state.DefencePosts = posts;
        state.StarbaseInOrbit = 1;
        state.StarbaseDefence = static_cast<int16_t>(combat::DefenceFieldNamed("StarbaseDefence").High);
        // The remainder keeps the tech inside its range. For a range of 1 to 10, 23 posts would
        // give 1 + 23 % 10 = 4.
        state.BeamTech = static_cast<int16_t>(beamTech.Low + posts % (beamTech.High - beamTech.Low + 1));
        state.FightersOnStarbase = static_cast<int16_t>(combat::DefenceFieldNamed("FightersOnStarbase").High);
        // The returned outcome is not needed, as the texts are made from the state. The survivors
        // are set after this call, so that the sample shows an extreme and not the result of this
        // one battle.
        combat::CalculateDefence(state, shared);
        // Survivors number at most the larger side.
        state.SurvivingClans = posts % 2 == 0 ? std::max(defending.High, attacking.High) : 0;
        samples.push_back(combat::DefenceDisplayTexts(state, format));
    }
    return samples;
}

} // namespace

// The order of the steps matters. The controls must exist before the lists are filled, and the
// lists must be filled before the handlers listen. ConnectHandlers also creates entry_, which the
// display asks for its number format, so it has to run before anything that calculates or
// displays.
DefenceSim::DefenceSim(SharedState& shared, RaceMenu& raceMenu, QWidget* parent)
    : QWidget(parent), shared_(shared), raceMenu_(raceMenu) {
    BuildControls();

    // Stays set until closeEvent clears it.
    shared_.DefenceSimOpen = kTrue;
    CentreOnScreen(this);
    // The player's race stays put while it is the simulator's to hand back.
    raceMenu_.SetRaceMenuEnabled(false);
    // The beam names belong to the record that the display texts are made from, so they are filled
    // in before the first calculation.
    state_.BeamNames = combat::MakeBeamNames();
    // Both lists in race index order, so a list position is a race index.
    for (int i = 0; i < kRaceCount; ++i) {
        const QString name = QString::fromStdString(shared_.RaceNames[i]);
        cmbAttackingRace_->addItem(name);
        cmbDefendingRace_->addItem(name);
    }
    // Filling the lists selected their first items; the handlers listen only from here on.
    ConnectHandlers();
    InitializeDefenceValues();
    // Loading the controls need not have calculated anything: a list or tick box that already
    // holds its value sends no signal, and the bars only store while they are being loaded. This
    // call makes sure that the first figures appear.
    CalculateDefence();
    cmbDefendingRace_->setFocus();
}

// This body runs while state_ and the child controls still exist. The callbacks given to entry_
// reach both through this window.
DefenceSim::~DefenceSim() {
    // The entry rules must not commit into a window that is half taken down.
    delete entry_;
}

// Creates the controls, then their layouts, then the reserved widths and the tab order. Each later
// step uses pointers set by an earlier one. No signal is connected yet, so nothing done here can
// start a calculation.
void DefenceSim::BuildControls() {
    setObjectName("DefenceSim");
    setWindowTitle("Planetary Defence Simulator");

    // Holds the two race frames and the outcome. The ship data frame belongs to the window itself
    // and stands below this one.
    auto* fraOuter = new QFrame(this);
    fraOuter->setObjectName("fraOuter");
    fraOuter->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // Defending race, on the left.
    QGroupBox* defending = MakeCaptionedFrame("Defending Race", "fraDefendingRace", fraOuter);
    cmbDefendingRace_ = new QComboBox(defending);
    cmbDefendingRace_->setObjectName("cmbDefendingRace");
    cmbDefendingRace_->setAccessibleName("Defending Race");
    // "150,000" only sets the width of the box. The limits of an entry come from the
    // DefendingClans field, passed to AddField in ConnectHandlers.
    txtDefendingClans_ = NumberBox(defending, "txtDefendingClans", "150,000");
    txtDefendingClans_->setAccessibleName("Number of defending clans");
    lblDefendingTroops_ = MakeValueLabel(defending, "lblDefendingTroops", "Defending troops");
    txtDefencePosts_ = NumberBox(defending, "txtDefencePosts", "0,000");
    // The bar and the text box beside it are both set up from the DefencePosts field, so a changed
    // range has to be made there and not in this window.
    vsbDefencePosts_ = MakeShortBar(defending, combat::DefenceFieldNamed("DefencePosts"), "Defence Posts");
    // The box has no text of its own, since its caption is a separate label, so it needs an
    // accessible name. It is no tab stop, but a click on it takes the focus and so ends the
    // editing of a text box first.
    chkStarbaseInOrbit_ = new QCheckBox(defending);
    chkStarbaseInOrbit_->setObjectName("chkStarbaseInOrbit");
    chkStarbaseInOrbit_->setFocusPolicy(Qt::ClickFocus);
    chkStarbaseInOrbit_->setAccessibleName("Starbase in Orbit");
    lblStarbaseDefence_ = ReadOut(defending, "lblStarbaseDefence", "Starbase Defence");
    vsbStarbaseDefence_ =
        MakeShortBar(defending, combat::DefenceFieldNamed("StarbaseDefence"), "Starbase Defence");
    lblBeamTech_ = ReadOut(defending, "lblBeamTech", "Beam Tech");
    vsbBeamTech_ = MakeShortBar(defending, combat::DefenceFieldNamed("BeamTech"), "Beam Tech");
    lblFightersOnStarbase_ = ReadOut(defending, "lblFightersOnStarbase", "Fighters on Starbase");
    vsbFightersOnStarbase_ =
        MakeShortBar(defending, combat::DefenceFieldNamed("FightersOnStarbase"), "Fighters on Starbase");

    // Column 0 holds the captions, column 1 the values and column 2 the bars. Rows without that
    // split span all three.
    auto* defendingGrid = new QGridLayout(defending);
    defendingGrid->addWidget(cmbDefendingRace_, 0, 0, 1, 3);
    defendingGrid->addWidget(Caption(defending, "Number of Clans:", txtDefendingClans_), 1, 0);
    defendingGrid->addWidget(txtDefendingClans_, 1, 1);
    defendingGrid->addWidget(lblDefendingTroops_, 2, 0, 1, 3);
    defendingGrid->addWidget(Caption(defending, "Defence Posts:", txtDefencePosts_), 3, 0);
    defendingGrid->addWidget(txtDefencePosts_, 3, 1);
    defendingGrid->addWidget(vsbDefencePosts_, 3, 2);
    // A row layout of its own keeps the tick box next to its caption, where the grid's columns
    // would pull them apart. The stretch pushes both to the left.
    auto* starbase = new QHBoxLayout;
    starbase->addWidget(chkStarbaseInOrbit_);
    starbase->addWidget(Caption(defending, "Starbase in Orbit", chkStarbaseInOrbit_));
    starbase->addStretch();
    defendingGrid->addLayout(starbase, 4, 0, 1, 3);
    defendingGrid->addWidget(Caption(defending, "Starbase Defence:", vsbStarbaseDefence_), 5, 0);
    defendingGrid->addWidget(lblStarbaseDefence_, 5, 1);
    defendingGrid->addWidget(vsbStarbaseDefence_, 5, 2);
    defendingGrid->addWidget(Caption(defending, "Beam Tech:", vsbBeamTech_), 6, 0);
    defendingGrid->addWidget(lblBeamTech_, 6, 1);
    defendingGrid->addWidget(vsbBeamTech_, 6, 2);
    defendingGrid->addWidget(Caption(defending, "Fighters on Starbase:", vsbFightersOnStarbase_), 7, 0);
    defendingGrid->addWidget(lblFightersOnStarbase_, 7, 1);
    defendingGrid->addWidget(vsbFightersOnStarbase_, 7, 2);
    // The empty row 8 takes up spare height, so the rows above stay together at the top.
    defendingGrid->setRowStretch(8, 1);

    // Attacking race, upper right.
    QGroupBox* attacking = MakeCaptionedFrame("Attacking Race", "fraAttackingRace", fraOuter);
    cmbAttackingRace_ = new QComboBox(attacking);
    cmbAttackingRace_->setObjectName("cmbAttackingRace");
    cmbAttackingRace_->setAccessibleName("Attacking Race");
    txtAttackingClans_ = NumberBox(attacking, "txtAttackingClans", "150,000");
    txtAttackingClans_->setAccessibleName("Number of attacking clans");
    // The only bar here that is a tab stop; it closes the tab order set below.
    vsbAttackingClans_ = MakeShortBar(attacking, combat::DefenceFieldNamed("AttackingClans"),
                                      "Number of attacking clans", BarFocus::TabStop);
    lblAttackingTroops_ = MakeValueLabel(attacking, "lblAttackingTroops", "Attacking troops");

    auto* attackingGrid = new QGridLayout(attacking);
    attackingGrid->addWidget(cmbAttackingRace_, 0, 0, 1, 3);
    attackingGrid->addWidget(Caption(attacking, "Number of Clans:", txtAttackingClans_), 1, 0);
    attackingGrid->addWidget(txtAttackingClans_, 1, 1);
    attackingGrid->addWidget(vsbAttackingClans_, 1, 2);
    attackingGrid->addWidget(lblAttackingTroops_, 2, 0, 1, 3);

    // Simulation outcome, lower right.
    QGroupBox* outcome = MakeCaptionedFrame("Simulation Outcome", "fraSimulationOutcome", fraOuter);
    lblVictor_ = MakeValueLabel(outcome, "lblVictor", "Victor");
    lblSurvivingClans_ = ReadOut(outcome, "lblSurvivingClans", "Surviving Clans");

    auto* outcomeGrid = new QGridLayout(outcome);
    // The outcome stands in the middle of its frame, which is as tall as the frame beside it allows.
    outcomeGrid->setRowStretch(0, 1);
    outcomeGrid->addWidget(lblVictor_, 1, 0, 1, 2);
    // The figure is a label that takes no input, so the caption has no buddy.
    outcomeGrid->addWidget(Caption(outcome, "Surviving Clans:", nullptr), 2, 0);
    outcomeGrid->addWidget(lblSurvivingClans_, 2, 1);
    outcomeGrid->setRowStretch(3, 1);

    // Ship to planet combat data, across the bottom.
    QGroupBox* ships = MakeCaptionedFrame("Ship to Planet Combat Data", "fraShipToPlanetCombatData", this);
    lblEffectiveMass_ = ReadOut(ships, "lblEffectiveMass", "Effective Mass");
    lblBeamArmament_ = ReadOut(ships, "lblBeamArmament", "Beam Armament", Qt::AlignLeft);
    lblTotalFighterCompliment_ = ReadOut(ships, "lblTotalFighterCompliment", "Total Fighter Compliment");

    auto* shipsGrid = new QGridLayout(ships);
    shipsGrid->addWidget(Caption(ships, "Effective Mass:", nullptr), 0, 0);
    shipsGrid->addWidget(lblEffectiveMass_, 0, 1, Qt::AlignLeft);
    shipsGrid->addWidget(Caption(ships, "Beam Armament:", nullptr), 1, 0);
    shipsGrid->addWidget(lblBeamArmament_, 1, 1, Qt::AlignLeft);
    shipsGrid->addWidget(Caption(ships, "Total Fighter Compliment:", nullptr), 2, 0);
    shipsGrid->addWidget(lblTotalFighterCompliment_, 2, 1, Qt::AlignLeft);
    shipsGrid->setColumnStretch(2, 1);

    for (QGroupBox* frame : {defending, attacking, ships}) {
        KeepContentsPlain(frame);
    }
    KeepContentsPlain(outcome, {lblVictor_});
    KeepContentsPlain(ships, {lblBeamArmament_});
    // Only the colour to start with: CalculateDefence sets it from the outcome on each run.
    SetTextColour(lblVictor_, kGood);

    // The lists are still empty here, and the constructor fills them later. Taking their width
    // from a fixed number of characters makes room for the longest name now and keeps the frames
    // from growing with the contents.
    for (QComboBox* list : {cmbDefendingRace_, cmbAttackingRace_}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(kRaceNameLength);
    }
    // Needs the finished read-outs, because the widths are measured for them. The samples use the
    // locale's number format, as entry_ does, so they have the same separators as the figures
    // shown later.
    ReserveWidths(this, DisplayExtremes(shared_, LocaleNumberFormat()));
    // The two figures stand one above the other, equally wide.
    const int figures = qMax(lblEffectiveMass_->minimumWidth(), lblTotalFighterCompliment_->minimumWidth());
    // Both labels get the larger of the two widths just reserved: 40 and 64 pixels would become 64
    // and 64. This has to follow ReserveWidths, which sets the widths compared here.
    lblEffectiveMass_->setMinimumWidth(figures);
    lblTotalFighterCompliment_->setMinimumWidth(figures);

    auto* right = new QVBoxLayout;
    right->addWidget(attacking);
    // The stretch of 1 gives the outcome frame whatever height the attacking frame leaves over.
    right->addWidget(outcome, 1);
    auto* outerLayout = new QHBoxLayout(fraOuter);
    outerLayout->addWidget(defending);
    outerLayout->addLayout(right);

    auto* window = new QVBoxLayout(this);
    window->addWidget(fraOuter);
    window->addWidget(ships);

    // Each call places its second control directly after its first, so the pairs must be made in
    // this order for the chain to hold. The starbase controls are left out of it.
    setTabOrder(cmbDefendingRace_, txtDefendingClans_);
    setTabOrder(txtDefendingClans_, txtDefencePosts_);
    setTabOrder(txtDefencePosts_, cmbAttackingRace_);
    setTabOrder(cmbAttackingRace_, txtAttackingClans_);
    setTabOrder(txtAttackingClans_, vsbAttackingClans_);

    MakeFixedToolWindow(this);
}

// Every handler writes its control's value into state_ first and calculates afterwards, because
// the calculation reads state_ and not the controls. This must run once, before the first display,
// since it also creates entry_.
void DefenceSim::ConnectHandlers() {
    connect(cmbDefendingRace_, &QComboBox::currentIndexChanged, this, [this](int position) {
        state_.DefendingRace = static_cast<int16_t>(position);
        CalculateDefence();
    });
    connect(cmbAttackingRace_, &QComboBox::currentIndexChanged, this, [this](int position) {
        state_.AttackingRace = static_cast<int16_t>(position);
        CalculateDefence();
    });
    // The bar handlers go through StoreFromBar, which can leave out the calculation while the
    // program itself moves the bars.
    connect(vsbDefencePosts_, &QScrollBar::valueChanged, this,
            [this](int value) { StoreFromBar(state_.DefencePosts, value); });
    connect(vsbStarbaseDefence_, &QScrollBar::valueChanged, this,
            [this](int value) { StoreFromBar(state_.StarbaseDefence, value); });
    connect(vsbBeamTech_, &QScrollBar::valueChanged, this,
            [this](int value) { StoreFromBar(state_.BeamTech, value); });
    connect(vsbFightersOnStarbase_, &QScrollBar::valueChanged, this,
            [this](int value) { StoreFromBar(state_.FightersOnStarbase, value); });
    // The clans are stored without a cast, while StoreFromBar takes a 16-bit field by reference,
    // so this handler spells out the same two steps itself.
    connect(vsbAttackingClans_, &QScrollBar::valueChanged, this, [this](int value) {
        state_.AttackingClans = value;
        if (!IsSet(state_.UpdatingControls)) {
            CalculateDefence();
        }
    });
    // The signal also comes when the program changes the tick. UpdatingControls is not consulted
    // here, so loading the controls can calculate from this handler as well.
    connect(chkStarbaseInOrbit_, &QCheckBox::toggled, this, [this](bool ticked) {
        state_.StarbaseInOrbit = ticked ? 1 : 0;
        EnableStarbaseControls();
        CalculateDefence();
    });

    // Besides applying the entry rules, this object supplies the number format for
    // DisplayDefenceValues, so typed and shown figures follow the same locale.
    entry_ = new NumericEntry(this, LocaleNumberFormat());
    entry_->EnterActsAsTab(
        {cmbDefendingRace_, txtDefendingClans_, txtDefencePosts_, cmbAttackingRace_, txtAttackingClans_});
    entry_->StepWithShift(
        {vsbDefencePosts_, vsbStarbaseDefence_, vsbBeamTech_, vsbFightersOnStarbase_, vsbAttackingClans_});
    // Text that is no number puts the stored figures back and commits nothing.
    auto restore = [this] { DisplayDefenceValues(); };
    // This field has no bar to keep in step, so storing and calculating is enough.
    entry_->AddField(txtDefendingClans_, combat::DefenceFieldNamed("DefendingClans"), restore,
                     [this](int32_t clans) {
                         state_.DefendingClans = clans;
                         CalculateDefence();
                     });
    // Typed posts stop short of the bar's top (the row's text box limit).
    entry_->AddField(txtDefencePosts_, combat::DefenceFieldNamed("DefencePosts"), restore,
                     [this](int32_t posts) {
                         state_.DefencePosts = static_cast<int16_t>(posts);
                         // Moving the bar runs its handler at once. With the flag set, the handler
                         // stores the same posts again but does not calculate. The calculation
                         // follows explicitly, since a bar that already stands at the value sends
                         // no signal; without the flag a changed value would be calculated twice.
                         state_.UpdatingControls = kTrue;
                         vsbDefencePosts_->setValue(state_.DefencePosts);
                         state_.UpdatingControls = kFalse;
                         CalculateDefence();
                     });
    entry_->AddField(txtAttackingClans_, combat::DefenceFieldNamed("AttackingClans"), restore,
                     [this](int32_t clans) {
                         state_.AttackingClans = clans;
                         state_.UpdatingControls = kTrue;
                         vsbAttackingClans_->setValue(static_cast<int16_t>(state_.AttackingClans));
                         state_.UpdatingControls = kFalse;
                         CalculateDefence();
                     });
}

// Stores in every case, but calculates only when the player moved the bar. The field is a member
// of state_, so the calculation that follows already sees the new value.
void DefenceSim::StoreFromBar(int16_t& field, int value) {
    field = static_cast<int16_t>(value);
    if (!IsSet(state_.UpdatingControls)) {
        CalculateDefence();
    }
}

// The record is filled first and then copied into the controls. The combat:: prefix is needed:
// without it the call would find this method, which takes no arguments.
void DefenceSim::InitializeDefenceValues() {
    combat::InitializeDefenceValues(state_, shared_.CurrentRace);
    InitializeDefenceControls();
}

// Copies the record into the controls. Their handlers run during this and write the same values
// back, so the record has to be complete beforehand. The flag holds back a calculation for each
// bar that moves.
void DefenceSim::InitializeDefenceControls() {
    state_.UpdatingControls = kTrue;
    // Selecting a race runs its list's handler, which recalculates; the record is complete by now, so
    // that does no harm.
    cmbAttackingRace_->setCurrentIndex(state_.AttackingRace);
    cmbDefendingRace_->setCurrentIndex(state_.DefendingRace);
    chkStarbaseInOrbit_->setChecked(state_.StarbaseInOrbit != 0);
    // Called directly because setChecked signals only a change. If both the box and the record are
    // clear, the handler does not run and the starbase controls would stay enabled.
    EnableStarbaseControls();
    vsbDefencePosts_->setValue(state_.DefencePosts);
    vsbStarbaseDefence_->setValue(state_.StarbaseDefence);
    vsbBeamTech_->setValue(state_.BeamTech);
    vsbFightersOnStarbase_->setValue(state_.FightersOnStarbase);
    vsbAttackingClans_->setValue(static_cast<int16_t>(state_.AttackingClans));
    // Left set, this flag would make the bars store the player's moves without ever calculating
    // them.
    state_.UpdatingControls = kFalse;
}

// Changes only whether the controls can be used; it writes nothing to state_.
void DefenceSim::EnableStarbaseControls() {
    // With the box cleared the starbase's figures keep their values for when it comes back.
    const bool inOrbit = state_.StarbaseInOrbit != 0;
    // The element type is spelled out because the list mixes labels and scroll bars, from which
    // the compiler could not deduce a common pointer type.
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblStarbaseDefence_, vsbStarbaseDefence_, lblBeamTech_, vsbBeamTech_,
                                         lblFightersOnStarbase_, vsbFightersOnStarbase_}) {
        control->setEnabled(inOrbit);
    }
}

// The common end of the handlers. The calculation writes its figures into state_, from which the
// display is made, while the returned outcome serves only to choose the victor's colour. entry_
// must exist by now, because the display uses it.
void DefenceSim::CalculateDefence() {
    const combat::DefenceOutcome outcome = combat::CalculateDefence(state_, shared_);
    SetTextColour(lblVictor_, combat::VictorColour(outcome));
    DisplayDefenceValues();
}

// Shows state_ as it stands, without calculating. That is why it also serves as the restore step
// for unreadable entries: the stored figures replace the text and nothing else changes.
void DefenceSim::DisplayDefenceValues() {
    textApplier_.Apply(combat::DefenceDisplayTexts(state_, entry_->Format()));
}

// Undoes what the constructor did to the shared state and the race menu. The destructor does none
// of this, so the window has to be closed, not just deleted, for the menu to be handed back.
void DefenceSim::closeEvent(QCloseEvent* event) {
    raceMenu_.SetRaceMenuEnabled(true);
    // The race defended here becomes the player's race.
    raceMenu_.SelectRace(state_.DefendingRace);
    // Pairs with the flag set in the constructor, so that the shared state no longer reports the
    // simulator as open.
    shared_.DefenceSimOpen = kFalse;
    event->accept();
}

} // namespace sky
