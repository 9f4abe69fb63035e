// See mine_hit_window.h.
#include "combat/ui/mine_hit_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "combat/core/mine_hit_fields.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/label_helpers.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/tool_window_controls.h"
#include "shell/ui/tool_window_frame.h"

namespace sky {

namespace {

// The odds over every step of their bar, and the trip's probability from none to certain.
std::vector<ControlTexts> DisplayExtremes(const NumberFormat& format) {
    // Builds the texts that BuildControls hands to ReserveWidths. The state here is a scratch
    // record, so trying out every odds value leaves the window's own state_ alone.
    std::vector<ControlTexts> samples;
    combat::MineHitState state;
    const combat::MineHitField& odds = combat::MineHitFieldNamed("vsbMineOdds");
    // The counter is 16 bits wide like the scroll value, so the loop ends only while High stays
    // below 32767.
    for (auto step = static_cast<int16_t>(odds.Low); step <= odds.High; ++step) {
        // The conversion is the one the bar's handler uses, so each sample is a text that the
        // label can really show.
        state.MineOdds = combat::MineOddsFromScroll(step);
        samples.push_back({{"lblMineOdds", combat::MineOddsText(state, format)}});
    }
    for (float percent : {0.0f, 100.0f}) {
        samples.push_back({{"lblTripHit", combat::TripHitText(percent, format)}});
    }
    return samples;
}

} // namespace

MineHit::MineHit(SharedState& shared, QWidget* parent)
    : QWidget(parent), shared_(shared), format_(LocaleNumberFormat()) {
    setObjectName("MineHit");
    setWindowTitle("Mine Hit Calculator");
    // The controls must exist before the next two steps, which use the box and bar pointers that
    // BuildControls fills.
    BuildControls();
    SetUpEntryField();
    ConnectHandlers();
    MakeFixedToolWindow(this);

    shared_.MineHitOpen = kTrue;
    CentreOnScreen(this);
    // The controls already show these values; the odds label keeps its "1%" until the odds first move.
    combat::InitializeMineHitValues(state_);
    // Filling the record moves no bar, so no handler runs and the first probability has to be
    // worked out here.
    CalculateMineHit();
    // The arrow keys work on the odds at once.
    vsbMineOdds_->setFocus();
}

void MineHit::BuildControls() {
    QGroupBox* frame1 = MakeCaptionedFrame(QString(), "Frame1", this, FrameCaption::Plain);

    QLabel* label1 = MakeLabel("Mine Hit Odds per LY:", "Label1", frame1);
    lblMineOdds_ = MakeValueLabel(frame1, "lblMineOdds", "Mine hit odds per LY");
    vsbMineOdds_ = MakeShortBar(frame1, combat::MineHitFieldNamed("vsbMineOdds"), "Mine Hit Odds per LY",
                                BarFocus::TabStop);
    label1->setBuddy(vsbMineOdds_);

    QLabel* label2 = MakeLabel("Light Years Travelled:", "Label2", frame1);
    // One field record serves the box's starting text, its bar and the entry rule in
    // SetUpEntryField, which keeps the three in agreement.
    const combat::MineHitField& travelled = combat::MineHitFieldNamed("LYTravelled");
    txtLYTravelled_ = new QLineEdit(QString::number(travelled.Default), frame1);
    txtLYTravelled_->setObjectName("txtLYTravelled");
    txtLYTravelled_->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
    label2->setBuddy(txtLYTravelled_);
    vsbLYTravelled_ = MakeShortBar(frame1, travelled, "Light Years Travelled", BarFocus::TabStop);

    QLabel* label3 = MakeLabel("Trip Mine Hit Probability:", "Label3", frame1);
    lblTripHit_ =
        MakeValueLabel(frame1, "lblTripHit", "Trip mine hit probability", ValueLook{Qt::AlignLeft, true});
    // The samples name lblMineOdds and lblTripHit, so this comes after both labels are made.
    ReserveWidths(this, DisplayExtremes(format_));
    // The odds label keeps its "1%" until the odds first move.
    textApplier_.Apply({{"lblMineOdds", "1%"}});

    auto* grid = new QGridLayout(frame1);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(lblMineOdds_, 0, 1);
    grid->addWidget(vsbMineOdds_, 0, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(txtLYTravelled_, 1, 1, Qt::AlignCenter);
    grid->addWidget(vsbLYTravelled_, 1, 2);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(lblTripHit_, 2, 1, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);

    // Tab goes from the odds bar to the distance box and then to the distance bar.
    setTabOrder(vsbMineOdds_, txtLYTravelled_);
    setTabOrder(txtLYTravelled_, vsbLYTravelled_);
}

void MineHit::SetUpEntryField() {
    entry_ = new NumericEntry(this, format_);
    entry_->EnterActsAsTab({txtLYTravelled_});
    entry_->StepWithShift({vsbMineOdds_, vsbLYTravelled_});
    // The bar's change handling stores the distance and recalculates; the value the bar already holds
    // changes nothing, and the text stays as typed.
    entry_->AddField(txtLYTravelled_, combat::MineHitFieldNamed("LYTravelled"), {},
                     [this](int32_t value) { vsbLYTravelled_->setValue(value); });
}

void MineHit::ConnectHandlers() {
    // The order matters: the odds are stored first because both the odds text and the trip
    // calculation read them from state_.
    connect(vsbMineOdds_, &QScrollBar::valueChanged, this, [this](int value) {
        state_.MineOdds = combat::MineOddsFromScroll(static_cast<int16_t>(value));
        textApplier_.Apply({{"lblMineOdds", combat::MineOddsText(state_, format_)}});
        CalculateMineHit();
    });
    // A typed distance that differs from the bar's comes through here too: the commit moves the
    // bar, the bar signals the change, and the box then shows the bar's whole number.
    connect(vsbLYTravelled_, &QScrollBar::valueChanged, this, [this](int value) {
        state_.LYTravelled = static_cast<int16_t>(value);
        textApplier_.Apply({{"txtLYTravelled", P(value)}});
        CalculateMineHit();
    });
}

// Takes its input from state_ alone, so a handler must store its new value before calling it. The
// combat:: prefix is needed below, since the plain name would find this method instead of the
// core's function.
void MineHit::CalculateMineHit() {
    const float tripHit = combat::CalculateMineHit(state_);
    textApplier_.Apply({{"lblTripHit", combat::TripHitText(tripHit, format_)}});
}

// Takes back the open flag that the constructor set. The close is accepted in every case.
void MineHit::closeEvent(QCloseEvent* event) {
    shared_.MineHitOpen = kFalse;
    event->accept();
}

} // namespace sky
