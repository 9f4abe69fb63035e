// See mission_order_ref_window.h.
#include "reference/ui/mission_order_ref_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "reference/core/mission_order_file.h"
#include "shell/core/long_lines.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/data_file.h"
#include "shell/ui/native_text.h"
#include "shell/ui/problem_report.h"

namespace sky {

namespace {

// Builds a fixed-size window around a locked text box, marks it as open in the shared state and
// fills it, all within the constructor. Loading keeps two forms of the text: the converted file in
// missionOrderText_, and a version with overlong lines broken for the text box. Whatever goes
// wrong is gathered into one message that is shown after the constructor has returned. Closing the
// window clears the open mark, and the shared state must outlive the window because it is held by
// reference.
constexpr const char* kTitle = "Mission Order Reference";

} // namespace

MissionOrderRef::MissionOrderRef(SharedState& state, QWidget* parent)
    // A fixed frame without minimise and maximise buttons.
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName("MissionOrderRef");
    setWindowTitle(kTitle);

    txtMissionOrderRef_ = new QPlainTextEdit(this);
    txtMissionOrderRef_->setObjectName("txtMissionOrderRef");
    txtMissionOrderRef_->setAccessibleName(kTitle);
    // Locked: the player scrolls, selects and copies, but cannot change the text.
    txtMissionOrderRef_->setReadOnly(true);
    // Comes after setReadOnly, which chooses interaction flags of its own and would replace these.
    txtMissionOrderRef_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMissionOrderRef_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtMissionOrderRef_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMissionOrderRef_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMissionOrderRef_->verticalScrollBar()->setAccessibleName("Position in the mission order reference");
    // The reference is a plain text file laid out in columns; a fixed-pitch font keeps them aligned.
    txtMissionOrderRef_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtMissionOrderRef_);

    // Room for a line of 78 characters beside the scroll bar, and some 30 lines.
    const QFontMetrics metrics(txtMissionOrderRef_->font());
    // In a fixed-pitch font one M is as wide as any other letter, so 80 of them measure 80
    // columns. The metrics must be taken after the font is set.
    const int width = metrics.horizontalAdvance(QString(80, QChar('M'))) +
                      txtMissionOrderRef_->verticalScrollBar()->sizeHint().width() + 12;
    setFixedSize(width, metrics.lineSpacing() * 30 + 12);

    // The size is fixed first, because the centred position depends on it.
    CentreOnScreen(this);
    // Set before loading and kept even if loading fails, since the window opens either way.
    state_.MissionOrderRefOpen = kTrue;
    LoadMissionOrderText();
}

void MissionOrderRef::LoadMissionOrderText() {
    const QString startDir = FromNative(state_.StartDir);
    const QString path = FindDataFile(reference::kMissionOrderFileName, startDir);
    QString problem;
    ShownText shown;
    if (path.isEmpty()) {
        problem = QString("The mission order reference %1 was not found. Looked for:\n%2")
                      .arg(reference::kMissionOrderFileName,
                           DataFileCandidates(reference::kMissionOrderFileName, startDir).join("\n"));
    } else {
        const reference::MissionOrderFile file = reference::ReadMissionOrderFile(ToNative(path));
        if (!file.Outcome) {
            problem = FromNative(file.Outcome.Message);
        } else {
            // Stored before long lines are broken; on a failure it stays empty.
            missionOrderText_ = FromGameText(file.Text);
            if (file.Cut) {
                // The cap divided by 1024 * 1024 gives 16, so the message says 16 MB. It is also
                // the reader's default cap, which the call above relies on.
                problem =
                    QString("The mission order reference %1 is larger than %2 MB; only its beginning is "
                            "shown.")
                        .arg(path)
                        .arg(reference::kLargestMissionOrderText / (1024 * 1024));
            }
            // Works on the file's bytes, not on the converted text; the result is converted when
            // it is put into the text box.
            shown = BreakLongLines(file.Text, kLongestShownLine, reference::kLargestMissionOrderText);
            if (shown.LinesBroken) {
                // A file can be both cut and broken, such as 20 MB without a line end. The line
                // break then separates the two notes.
                problem += QString(problem.isEmpty() ? "" : "\n") +
                           QString("The mission order reference %1 has lines longer than %2 characters; they "
                                   "are shown broken into shorter lines.")
                               .arg(path)
                               .arg(kLongestShownLine);
            }
        }
    }
    // Reached on failure too, where the untouched ShownText leaves the box empty.
    txtMissionOrderRef_->setPlainText(FromGameText(shown.Text));
    // The window is the timer's context, so the call is dropped if the window is destroyed first.
    // The message is captured by value because the local is gone by then.
    if (!problem.isEmpty()) {
        // Reported once the window is on the screen, so the message sits above it.
        QTimer::singleShot(0, this, [this, problem] { ReportProblem(this, kTitle, problem); });
    }
}

void MissionOrderRef::closeEvent(QCloseEvent* event) {
    state_.MissionOrderRefOpen = kFalse;
    event->accept();
}

} // namespace sky
