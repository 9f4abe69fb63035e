// See free_fighters_window.h.
#include "economics/ui/free_fighters_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/ui/captioned_frame.h"
#include "shell/ui/label_helpers.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/tool_window_frame.h"
#include "shell/ui/tool_window_controls.h"

namespace sky {

namespace {

// A figure of the fighters' cost, described for a screen reader by its caption.
QLabel* MakeResultLabel(const char* name, QLabel* caption, QWidget* parent) {
    return MakeValueLabel(parent, name, caption->text().chopped(1), ValueLook{Qt::AlignRight});
}

// The figures for every cargo space the bar can give.
std::vector<ControlTexts> DisplayExtremes() {
    std::vector<ControlTexts> samples;
    FreeFighterState state;
    for (int16_t cargo = 0; cargo <= 999; ++cargo) {
        sky::CalculateFighters(state, cargo);
        samples.push_back(FighterTexts(state));
    }
    return samples;
}

} // namespace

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
    txtCargo_ = new QLineEdit("400", frame1);
    txtCargo_->setObjectName("txtCargo");
    txtCargo_->setFixedWidth(fontMetrics().horizontalAdvance("000000") + 12);
    label2->setBuddy(txtCargo_);
    vsbCargo_ = MakeShortBar(frame1, "vsbCargo", 0, 999, 400, "Free Cargo Space", BarFocus::TabStop);

    QLabel* label3 = MakeLabel("Tritanium:", "Label3", frame1);
    QLabel* label4 = MakeLabel("Molybdenum:", "Label4", frame1);
    QLabel* label5 = MakeLabel("Supplies:", "Label5", frame1);
    // The opening figures of 400 KT, as the window is drawn.
    lblTritanium_ = MakeResultLabel("lblTritanium", label3, frame1);
    lblMolybdenum_ = MakeResultLabel("lblMolybdenum", label4, frame1);
    lblSupplies_ = MakeResultLabel("lblSupplies", label5, frame1);
    ReserveWidths(this, DisplayExtremes());
    textApplier_.Apply({{"lblTritanium", "120"}, {"lblMolybdenum", "80"}, {"lblSupplies", "200"}});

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
    entry_->AddField(txtCargo_, NumericFieldRule{999, "0", InvalidTextRule::Default, "400"}, {},
                     [this](int32_t value) { vsbCargo_->setValue(value); });

    connect(vsbCargo_, &QScrollBar::valueChanged, this, [this](int value) {
        textApplier_.Apply({{"txtCargo", P(value)}});
        CalculateFighters(static_cast<int16_t>(value));
    });
}

void FreeFighters::CalculateFighters(int16_t C) {
    sky::CalculateFighters(state_, C);
    textApplier_.Apply(FighterTexts(state_));
}

void FreeFighters::closeEvent(QCloseEvent* event) {
    shared_.FreeFightersOpen = kFalse;
    event->accept();
}

} // namespace sky
