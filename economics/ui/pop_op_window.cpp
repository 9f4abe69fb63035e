// See pop_op_window.h.
#include "economics/ui/pop_op_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "economics/core/population_optimizer_fields.h"
#include "economics/core/population_optimizer_texts.h"
#include "shell/core/status_colours.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/label_helpers.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/race_menu.h"
#include "shell/ui/tool_window_controls.h"
#include "shell/ui/tool_window_frame.h"

namespace sky {

namespace {

// font() gives a font whose changes do not reach the label, so the altered copy has to be set
// back.
void SetBold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void SetUnderlined(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

// The texts the labels can show: the death rate over its range, and the most clans of every race at every
// temperature, with the climate limit on and off and the death rate at both ends.
std::vector<ControlTexts> DisplayExtremes(const NumberFormat& format) {
    std::vector<ControlTexts> samples;
    for (int16_t rate = 0; rate <= 100; ++rate) {
        samples.push_back({{"lblCDR", DeathRateText(rate)}});
    }
    PopOptimizerState state;
    // Each race adds 101 temperatures x 2 limit settings x 2 death rates = 404 samples, so the
    // cost of opening the window grows with the number of races.
    for (int16_t race = 0; race < kRaceCount; ++race) {
        for (int16_t temperature = 0; temperature <= 100; ++temperature) {
            for (int16_t limits : {0, 1}) {
                for (int16_t rate : {0, 100}) {
                    state.Race = race;
                    state.ClimateDeathRate = rate;
                    sky::CalculateClans(state, temperature, limits);
                    samples.push_back({{"MaxClans", MaxClansText(state, format)}});
                }
            }
        }
    }
    return samples;
}

} // namespace

// format_ is set in the initializer list because BuildControls already uses it to work out the
// label texts. The handlers are connected before the load steps, so a bar moved during those steps
// would run a calculation at once.
PopOp::PopOp(SharedState& shared, RaceMenu& raceMenu, QWidget* parent)
    : QWidget(parent), shared_(shared), raceMenu_(raceMenu), format_(LocaleNumberFormat()) {
    setObjectName("PopOp");
    setWindowTitle("Planetary Population Optimization");
    BuildControls();
    SetUpEntryField();
    ConnectHandlers();
    MakeFixedToolWindow(this);

    // The load steps, in their order: the race list's click runs once the list is filled and the race
    // chosen, so the first result is already the player's race.
    shared_.PopOpOpen = kTrue;
    CentreOnScreen(this);
    InitializeOptimizer(state_, shared_.CurrentRace);
    raceMenu_.SetRaceMenuEnabled(false);
    // FillRaces takes the row to show from state_.Race, so the race has to be stored before the
    // list is filled.
    state_.Race = shared_.CurrentRace;
    FillRaces();
    // The load steps move no bar, so no change signal fills the box and the death rate label; they
    // are written by hand. FillRaces has already run a calculation by now, which copied the death
    // rate bar into the state, so the label shows the bar's own value. The temperature is not
    // copied that way: its default in the state has to match the bar's starting value.
    textApplier_.Apply(
        {{"txtTemp", P(state_.Temperature)}, {"lblCDR", DeathRateText(state_.ClimateDeathRate)}});
    CalculateClans(state_.Temperature);
    txtTemp_->setFocus();
}

void PopOp::BuildControls() {
    chkClimateLimitsPop_ = new QCheckBox(this);
    chkClimateLimitsPop_->setObjectName("chkClimateLimitsPop");
    chkClimateLimitsPop_->setChecked(true);
    QLabel* label13 = MakeLabel("Climate Limits Population", "Label13", this);
    label13->setBuddy(chkClimateLimitsPop_);
    // The check box has no text of its own, so a screen reader needs the name taken from the label
    // beside it.
    chkClimateLimitsPop_->setAccessibleName(label13->text());

    QLabel* label16 = MakeLabel("Climate Death Rate:", "Label16", this);
    lblCDR_ = MakeValueLabel(this, "lblCDR", "Climate death rate");
    vsbCDR_ =
        MakeShortBar(this, OptimizerFieldNamed("ClimateDeathRate"), "Climate Death Rate", BarFocus::TabStop);
    label16->setBuddy(vsbCDR_);

    cmbRaces_ = new QComboBox(this);
    cmbRaces_->setObjectName("cmbRaces");
    cmbRaces_->setAccessibleName("Race");

    QGroupBox* frame2 = MakeCaptionedFrame("Colonist Calculator", "Frame2", this, FrameCaption::Plain);
    QLabel* label14 = MakeLabel("Temperature:", "Label14", frame2);
    txtTemp_ = new QLineEdit(frame2);
    txtTemp_->setObjectName("txtTemp");
    txtTemp_->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
    label14->setBuddy(txtTemp_);
    vsbTemp_ = MakeShortBar(frame2, OptimizerFieldNamed("Temperature"), "Temperature", BarFocus::TabStop);
    QLabel* label15 = MakeLabel("Max # Colonists:", "Label15", frame2);
    MaxClans_ = MakeValueLabel(frame2, "MaxClans", "Max # Colonists", ValueLook{Qt::AlignRight, true});
    QLabel* label17 = MakeLabel("clans", "Label17", frame2);
    // This comes after lblCDR and MaxClans are made, because the samples address those two labels
    // by object name.
    ReserveWidths(this, DisplayExtremes(format_));

    auto* calculator = new QGridLayout(frame2);
    calculator->addWidget(label14, 0, 0);
    calculator->addWidget(txtTemp_, 0, 1, Qt::AlignRight);
    calculator->addWidget(vsbTemp_, 0, 2);
    calculator->addWidget(label15, 1, 0);
    calculator->addWidget(MaxClans_, 1, 1);
    calculator->addWidget(label17, 1, 2);

    // The legend of the climate bands is fixed; the code never changes it.
    QGroupBox* frame1 = MakeCaptionedFrame("Planetary Environments", "Frame1", this, FrameCaption::Plain);
    auto* legend = new QGridLayout(frame1);
    QLabel* label1 = MakeLabel("Temp.", "Label1", frame1);
    QLabel* label7 = MakeLabel("Climate", "Label7", frame1);
    SetUnderlined(label1);
    SetUnderlined(label7);
    legend->addWidget(label1, 0, 0);
    legend->addWidget(label7, 0, 1);
    struct Band {
        const char* Temperatures;
        const char* Climate;
    };
    // The bands run from hot to cold and cover 0 to 100 without a gap or an overlap. The row order
    // matters below, where the first and last rows are picked out by number.
    const Band bands[] = {{"85-100", "Desert"},
                          {"65-84", "Tropical"},
                          {"40-64", "Warm"},
                          {"15-39", "Cool"},
                          {"0-14", "Arctic"}};
    for (int row = 0; row < 5; ++row) {
        // The names follow the row: row 0 gives Label2 and Label8, row 4 gives Label6 and Label12.
        // Label1 and Label7 are the headings, so the two runs of numbers do not meet.
        const QString temperatureName = QString("Label%1").arg(2 + row);
        const QString climateName = QString("Label%1").arg(8 + row);
        QLabel* temperature = MakeLabel(bands[row].Temperatures, qPrintable(temperatureName), frame1);
        QLabel* climate = MakeLabel(bands[row].Climate, qPrintable(climateName), frame1);
        // Only the two extreme bands stand out: Desert in kBad and Arctic in kArctic, both bold.
        if (row == 0 || row == 4) {
            for (QLabel* label : {temperature, climate}) {
                SetBold(label);
                SetTextColour(label, row == 0 ? kBad : kArctic);
            }
        }
        // Grid row 0 holds the headings, so band 0 goes into row 1.
        legend->addWidget(temperature, row + 1, 0);
        legend->addWidget(climate, row + 1, 1);
    }

    auto* settings = new QGridLayout;
    settings->addWidget(chkClimateLimitsPop_, 0, 0);
    settings->addWidget(label13, 0, 1, 1, 3);
    settings->addWidget(label16, 1, 0, 1, 2);
    settings->addWidget(lblCDR_, 1, 2);
    settings->addWidget(vsbCDR_, 1, 3);
    settings->addWidget(cmbRaces_, 2, 0, 1, 4);
    // Column 1 takes the spare width, which keeps the death rate and its bar together at the right
    // edge under the longer check box caption.
    settings->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(settings);
    left->addWidget(frame2);
    left->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(frame1, 0, Qt::AlignTop);

    // Each call places its second control right after its first, so the chain has to be built in
    // this order, from the check box to the temperature bar.
    setTabOrder(chkClimateLimitsPop_, vsbCDR_);
    setTabOrder(vsbCDR_, cmbRaces_);
    setTabOrder(cmbRaces_, txtTemp_);
    setTabOrder(txtTemp_, vsbTemp_);
}

void PopOp::SetUpEntryField() {
    // The entry gets the same format_ as the result text, so typed and shown numbers follow one
    // set of separators.
    entry_ = new NumericEntry(this, format_);
    // The race list keeps Enter for itself.
    entry_->EnterActsAsTab({txtTemp_});
    entry_->StepWithShift({vsbCDR_, vsbTemp_});
    // Moving the bar runs its change handling, which stores and recalculates; a value the bar already
    // holds changes nothing, and the text stays as typed.
    entry_->AddField(txtTemp_, OptimizerFieldNamed("Temperature"), {},
                     [this](int32_t value) { vsbTemp_->setValue(value); });
}

void PopOp::ConnectHandlers() {
    // clicked comes from the user's action only; a setChecked call in code does not emit it and so
    // would not recalculate.
    connect(chkClimateLimitsPop_, &QCheckBox::clicked, this, [this] { CalculateClans(state_.Temperature); });
    // The new rate is not stored here, because CalculateClans reads the bar itself on every run.
    connect(vsbCDR_, &QScrollBar::valueChanged, this, [this](int value) {
        textApplier_.Apply({{"lblCDR", DeathRateText(static_cast<int16_t>(value))}});
        CalculateClans(state_.Temperature);
    });
    // Unlike the death rate, the temperature has to be stored before the calculation: the check
    // box, death rate and race handlers all reuse state_.Temperature, and without this line they
    // would go back to an older value.
    connect(vsbTemp_, &QScrollBar::valueChanged, this, [this](int value) {
        textApplier_.Apply({{"txtTemp", P(value)}});
        state_.Temperature = static_cast<int16_t>(value);
        CalculateClans(state_.Temperature);
    });
}

void PopOp::FillRaces() {
    for (const std::string& name : shared_.RaceNames) {
        cmbRaces_->addItem(FromNative(name));
    }
    // Connected only now: filling the list is no choice of the player's.
    connect(cmbRaces_, &QComboBox::currentIndexChanged, this, [this] { RacesClicked(); });
    // This has to be read before setCurrentIndex, after which the two would agree in any case.
    // Adding the first name makes item 0 current, so race 0 is already shown and needs the call by
    // hand, while race 3 changes the index and reaches RacesClicked through the signal.
    const bool alreadyShown = cmbRaces_->currentIndex() == state_.Race;
    cmbRaces_->setCurrentIndex(state_.Race);
    // Qt stays silent when the item is already shown; choosing the race still counts as its click.
    if (alreadyShown) {
        RacesClicked();
    }
}

void PopOp::RacesClicked() {
    // The row number is used directly as the race number, so the items must stay in the order of
    // RaceNames; sorting the list or adding a heading row would select the wrong race.
    state_.Race = static_cast<int16_t>(cmbRaces_->currentIndex());
    CalculateClans(state_.Temperature);
}

// T itself is not stored by this function. The handlers pass state_.Temperature, and a caller
// passing another value would see its result replaced at the next change of any control.
void PopOp::CalculateClans(int16_t T) {
    state_.ClimateDeathRate = static_cast<int16_t>(vsbCDR_->value());
    // The prefix selects the core's function, which the member of the same name would otherwise
    // hide. The check box travels as 1 or 0, the same two values DisplayExtremes samples.
    sky::CalculateClans(state_, T, chkClimateLimitsPop_->isChecked() ? 1 : 0);
    textApplier_.Apply({{"MaxClans", MaxClansText(state_, format_)}});
}

// The Race menu disabled by the constructor is given back here, and the race last chosen in this
// window is passed on to it. RacesClicked keeps state_.Race in step with the list, so no control
// has to be read again.
void PopOp::closeEvent(QCloseEvent* event) {
    shared_.PopOpOpen = kFalse;
    raceMenu_.SetRaceMenuEnabled(true);
    raceMenu_.SelectRace(state_.Race);
    event->accept();
}

} // namespace sky
