// See free_fighters_window.h.
#include "economics/ui/free_fighters_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "economics/core/free_fighter_fields.h"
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

// A figure of the fighters' cost, described for a screen reader by its caption.
QLabel* MakeResultLabel(const char* name, QLabel* caption, QWidget* parent) {
    // Dropping the last character turns "Tritanium:" into "Tritanium", so a caption handed in here
    // has to end in its colon or the spoken name loses a letter.
    return MakeValueLabel(parent, name, caption->text().chopped(1), ValueLook{Qt::AlignRight});
}

// The figures for every cargo space the bar can give.
std::vector<ControlTexts> DisplayExtremes() {
    // One state is reused for all the samples, and each pass copies its texts out before the next
    // calculation overwrites it.
    std::vector<ControlTexts> samples;
    FreeFighterState state;
    const FreeFighterField& cargoField = FreeFighterFieldNamed("Cargo");
    // The counter is an int16_t, so the field's High has to stay below 32767; at that value the
    // increment could not pass the bound and the loop would not end.
    for (auto cargo = static_cast<int16_t>(cargoField.Low); cargo <= cargoField.High; ++cargo) {
        sky::CalculateFighters(state, cargo);
        samples.push_back(FighterTexts(state));
    }
    return samples;
}

} // namespace

// The controls are built first because the later steps work on the finished window and the focus
// goes to a control BuildControls creates. The open flag set here is cleared again in closeEvent.
FreeFighters::FreeFighters(SharedState& shared, QWidget* parent) : QWidget(parent), shared_(shared) {
    setObjectName("FreeFighters");
    setWindowTitle("Free Fighter Tool");
    BuildControls();
    MakeFixedToolWindow(this);

    CentreOnScreen(this);
    shared_.FreeFightersOpen = kTrue;
    txtCargo_->setFocus();
}

void FreeFighters::BuildControls() {
    QGroupBox* frame1 = MakeCaptionedFrame(QString(), "Frame1", this, FrameCaption::Plain);
    QLabel* label2 = MakeLabel("Free Cargo Space:", "Label2", frame1);
    const FreeFighterField& cargo = FreeFighterFieldNamed("Cargo");
    txtCargo_ = new QLineEdit(QString::number(cargo.Default), frame1);
    txtCargo_->setObjectName("txtCargo");
    txtCargo_->setFixedWidth(fontMetrics().horizontalAdvance("000000") + 12);
    label2->setBuddy(txtCargo_);
    vsbCargo_ = MakeShortBar(frame1, cargo, "Free Cargo Space", BarFocus::TabStop);

    QLabel* label3 = MakeLabel("Tritanium:", "Label3", frame1);
    QLabel* label4 = MakeLabel("Molybdenum:", "Label4", frame1);
    QLabel* label5 = MakeLabel("Supplies:", "Label5", frame1);
    // The opening figures of the opening cargo space, as the window is drawn; the record itself stays
    // untouched until the first calculation.
    lblTritanium_ = MakeResultLabel("lblTritanium", label3, frame1);
    lblMolybdenum_ = MakeResultLabel("lblMolybdenum", label4, frame1);
    lblSupplies_ = MakeResultLabel("lblSupplies", label5, frame1);
    // The result labels have to exist by now, since texts are matched to controls by object name.
    // Renaming a label means renaming its key in the texts as well.
    ReserveWidths(this, DisplayExtremes());
    // A local state supplies the opening figures, so State() returns a default-constructed record
    // until the bar first moves.
    FreeFighterState opening;
    sky::CalculateFighters(opening, static_cast<int16_t>(cargo.Default));
    textApplier_.Apply(FighterTexts(opening));

    auto* grid = new QGridLayout(frame1);
    grid->addWidget(label2, 0, 0);
    grid->addWidget(txtCargo_, 0, 1, Qt::AlignRight);
    grid->addWidget(vsbCargo_, 0, 2);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(lblTritanium_, 1, 1);
    grid->addWidget(label4, 2, 0);
    grid->addWidget(lblMolybdenum_, 2, 1);
    grid->addWidget(label5, 3, 0);
    grid->addWidget(lblSupplies_, 3, 1);

    QLabel* label1 = MakeLabel("(All values listed in Kilotons)", "Label1", this);
    label1->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(label1);

    setTabOrder(txtCargo_, vsbCargo_);

    entry_ = new NumericEntry(this, LocaleNumberFormat());
    entry_->EnterActsAsTab({txtCargo_});
    entry_->StepWithShift({vsbCargo_});
    // The bar's change handling rewrites the box and recalculates; the value the bar already holds
    // changes nothing, and the text stays as typed.
    entry_->AddField(txtCargo_, FreeFighterFieldNamed("Cargo"), {},
                     [this](int32_t value) { vsbCargo_->setValue(value); });

    // Typing, dragging and stepping all meet here. Typing 250 over 400 sets the bar to 250, which
    // emits once, rewrites the box as "250" and recalculates. No loop can arise, because setting a
    // bar to the value it holds emits nothing.
    connect(vsbCargo_, &QScrollBar::valueChanged, this, [this](int value) {
        textApplier_.Apply({{"txtCargo", P(value)}});
        CalculateFighters(static_cast<int16_t>(value));
    });
}

void FreeFighters::CalculateFighters(int16_t C) {
    // The sky:: prefix is needed: inside the class the bare name finds this one-argument member,
    // which hides the core's function.
    sky::CalculateFighters(state_, C);
    textApplier_.Apply(FighterTexts(state_));
}

// The flag is cleared only by the close event, so the window has to be closed, not merely deleted,
// for the flag to follow it.
void FreeFighters::closeEvent(QCloseEvent* event) {
    shared_.FreeFightersOpen = kFalse;
    event->accept();
}

} // namespace sky
