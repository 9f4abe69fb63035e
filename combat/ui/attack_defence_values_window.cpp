// The ground combat values editor's controls, load and unload steps and handlers; see
// attack_defence_values_window.h.
#include "combat/ui/attack_defence_values_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "combat/core/ground_combat_fields.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/control_text_applier.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/tool_window_frame.h"

namespace sky {

namespace {

constexpr int kRows = combat::kEditedRaceCount;
constexpr int kRingLength = 2 * kRows;
constexpr int kRowSpacing = 4;

QString Indexed(const char* control, int index) {
    return QString("%1(%2)").arg(control).arg(index);
}

} // namespace

AttackDefenceValues::AttackDefenceValues(SharedState& shared, QWidget* parent)
    : QWidget(parent), shared_(shared) {
    BuildControls();

    shared_.AttackDefenceValuesOpen = kTrue;
    CentreOnScreen(this);
    // Each opening shows the tables as they stand now, not as they were at start-up.
    ControlTextApplier(this).Apply(combat::GroundCombatValueTexts(shared_));
    for (int row = 0; row < kRows; ++row) {
        const QString race = QString::fromStdString(shared_.RaceNames[row + 1]);
        txtAttackValue_[row]->setAccessibleName(race + " attack");
        txtDefenceValue_[row]->setAccessibleName(race + " defence");
    }
    ConnectHandlers();
    txtAttackValue_[0]->setFocus();
}

AttackDefenceValues::~AttackDefenceValues() {
    // The entry rules must not commit into a window that is half taken down.
    delete entry_;
}

void AttackDefenceValues::BuildControls() {
    setObjectName("AttackDefenceValues");
    setWindowTitle("Edit Ground Attack/Defence Values");

    auto* names = new QWidget(this);
    names->setObjectName("fraRaceNames");
    QGroupBox* attack = MakeCaptionedFrame("Attack", "fraAttack", this, FrameCaption::Plain);
    QGroupBox* defence = MakeCaptionedFrame("Defence", "fraDefence", this, FrameCaption::Plain);

    auto* namesLayout = new QVBoxLayout(names);
    auto* attackLayout = new QVBoxLayout(attack);
    auto* defenceLayout = new QVBoxLayout(defence);
    for (QVBoxLayout* column : {namesLayout, attackLayout, defenceLayout}) {
        column->setSpacing(kRowSpacing);
    }

    for (int row = 0; row < kRows; ++row) {
        txtAttackValue_[row] = new QLineEdit(attack);
        txtDefenceValue_[row] = new QLineEdit(defence);
        for (QLineEdit* box : {txtAttackValue_[row], txtDefenceValue_[row]}) {
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000") + 16);
            box->installEventFilter(this);
        }
        txtAttackValue_[row]->setObjectName(Indexed("txtAttackValue", row));
        txtDefenceValue_[row]->setObjectName(Indexed("txtDefenceValue", row));
        attackLayout->addWidget(txtAttackValue_[row]);
        defenceLayout->addWidget(txtDefenceValue_[row]);

        lblRaceNames_[row] = new QLabel(names);
        lblRaceNames_[row]->setObjectName(Indexed("lblRaceNames", row));
        lblRaceNames_[row]->setBuddy(txtAttackValue_[row]);
        lblRaceNames_[row]->setFixedHeight(txtAttackValue_[row]->sizeHint().height());
        lblRaceNames_[row]->setMinimumWidth(
            lblRaceNames_[row]->fontMetrics().horizontalAdvance("Missing Colonies of Man") + 8);
        namesLayout->addWidget(lblRaceNames_[row]);
    }

    // The names stand level with the boxes: the name column starts as far down as the frames' first boxes,
    // below the frame caption.
    attack->ensurePolished();
    const QMargins frameMargins = attack->contentsMargins();
    const QMargins boxMargins = attackLayout->contentsMargins();
    namesLayout->setContentsMargins(0, frameMargins.top() + boxMargins.top(), 0,
                                    frameMargins.bottom() + boxMargins.bottom());

    cmdSetValuesAndExit_ = new QPushButton("&Set Values and Exit", this);
    cmdSetValuesAndExit_->setObjectName("cmdSetValuesAndExit");
    // Not a tab stop, but a click takes the focus, so the box being edited stores its value first.
    cmdSetValuesAndExit_->setFocusPolicy(Qt::ClickFocus);
    cmdSetValuesAndExit_->setAutoDefault(false);

    auto* columns = new QHBoxLayout;
    columns->addWidget(names, 0, Qt::AlignTop);
    columns->addWidget(attack, 0, Qt::AlignTop);
    columns->addWidget(defence, 0, Qt::AlignTop);
    auto* window = new QVBoxLayout(this);
    window->addLayout(columns);
    window->addWidget(cmdSetValuesAndExit_, 0, Qt::AlignHCenter);

    // One ring of 22 boxes: down the attack column, then down the defence column, then round.
    for (int position = 0; position + 1 < kRingLength; ++position) {
        QWidget* from = position < kRows ? txtAttackValue_[position] : txtDefenceValue_[position - kRows];
        QWidget* to =
            position + 1 < kRows ? txtAttackValue_[position + 1] : txtDefenceValue_[position + 1 - kRows];
        setTabOrder(from, to);
    }

    MakeFixedToolWindow(this);
    // Neither minimise nor maximise: a small editor that is done with and closed.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
}

void AttackDefenceValues::ConnectHandlers() {
    entry_ = new NumericEntry(this, LocaleNumberFormat());
    for (int row = 0; row < kRows; ++row) {
        entry_->EnterActsAsTab({txtAttackValue_[row], txtDefenceValue_[row]});
        // A text that is no number, or a negative one, gives 1: no race is left without a factor by a slip
        // of the keyboard, and 0 is kept as typed.
        entry_->AddField(txtAttackValue_[row], combat::GroundCombatFieldNamed("GroundAttackValues"), nullptr,
                         [this, row](int32_t value) {
                             shared_.GroundAttackValues[row + 1] = static_cast<int16_t>(value);
                         });
        entry_->AddField(txtDefenceValue_[row], combat::GroundCombatFieldNamed("GroundDefenceValues"),
                         nullptr, [this, row](int32_t value) {
                             shared_.GroundDefenceValues[row + 1] = static_cast<int16_t>(value);
                         });
    }
    connect(cmdSetValuesAndExit_, &QPushButton::clicked, this, &QWidget::close);
}

bool AttackDefenceValues::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            for (int row = 0; row < kRows; ++row) {
                const int position = watched == txtAttackValue_[row]    ? row
                                     : watched == txtDefenceValue_[row] ? row + kRows
                                                                        : -1;
                if (position >= 0) {
                    MoveAlongRing(position, key == Qt::Key_Down ? 1 : -1);
                    break;
                }
            }
        }
    }
    // The arrow keys are not swallowed; a line box has no use for them anyway.
    return QWidget::eventFilter(watched, event);
}

void AttackDefenceValues::MoveAlongRing(int position, int step) {
    const int next = (position + step + kRingLength) % kRingLength;
    QLineEdit* box = next < kRows ? txtAttackValue_[next] : txtDefenceValue_[next - kRows];
    // Leaving the box this way stores its value, as a Tab would.
    box->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void AttackDefenceValues::closeEvent(QCloseEvent* event) {
    // Closing by the title bar ends the editing of the focused box as the button does, so a factor typed
    // just before is not lost.
    entry_->CommitFocusedField();
    shared_.AttackDefenceValuesOpen = kFalse;
    event->accept();
}

} // namespace sky
