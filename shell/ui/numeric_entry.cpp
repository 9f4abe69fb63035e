// Wiring of the shared entry-field rules; see numeric_entry.h.
#include "shell/ui/numeric_entry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace sky {

NumericEntry::NumericEntry(QWidget* window, NumberFormat format)
    : QObject(window), window_(window), format_(std::move(format)) {
    // Key preview: the window must see Shift wherever the focus is inside it, so the filter sits on the
    // application and picks out the events meant for this window's widgets.
    qApp->installEventFilter(this);
}

NumericEntry::~NumericEntry() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void NumericEntry::EnterActsAsTab(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        enterControls_.emplace_back(control);
    }
}

void NumericEntry::StepWithShift(std::initializer_list<QScrollBar*> bars) {
    for (QScrollBar* bar : bars) {
        shiftBars_.emplace_back(bar);
        bar->setSingleStep(step_);
    }
}

void NumericEntry::AddField(QLineEdit* box, NumericFieldRule rule, std::function<void()> restore,
                            std::function<void(int32_t)> commit) {
    fields_.push_back(Field{box, std::move(rule), std::move(restore), std::move(commit)});
}

void NumericEntry::CommitFocusedField() {
    QWidget* focused = QApplication::focusWidget();
    for (Field& field : fields_) {
        if (field.Box != nullptr && field.Box == focused) {
            Commit(field);
            return;
        }
    }
}

void NumericEntry::Commit(Field& field) {
    CommitResult result = CommitNumericText(field.Box->text().toStdString(), field.Rule, format_);
    if (result.Step == CommitStep::Restore) {
        if (field.Restore) {
            field.Restore();
        }
        if (field.Rule.Invalid == InvalidTextRule::RestoreAndStop || field.Box == nullptr) {
            return;
        }
        // The state's own value, as the window wrote it back, commits again.
        result = CommitNumericText(field.Box->text().toStdString(), field.Rule, format_);
        if (result.Step == CommitStep::Restore) {
            return;
        }
    }
    const QString corrected = QString::fromStdString(result.Text);
    if (field.Box->text() != corrected) {
        field.Box->setText(corrected);
    }
    field.Commit(result.Value);
}

void NumericEntry::SetStep(int step) {
    step_ = step;
    for (const auto& bar : shiftBars_) {
        if (bar != nullptr) {
            bar->setSingleStep(step);
        }
    }
}

bool NumericEntry::InWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && window_ != nullptr && (widget == window_ || window_->isAncestorOf(widget));
}

bool NumericEntry::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!InWindow(watched)) {
            break;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Shift) {
            SetStep(event->type() == QEvent::KeyPress ? 10 : 1);
            break;
        }
        // The keypad's Enter carries the keypad modifier, and Shift may be held for the bars' steps of 10;
        // both are still the Enter key. With Control or Alt it is some other command.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
        if (enter && plain &&
            std::find(enterControls_.begin(), enterControls_.end(), watched) != enterControls_.end()) {
            if (event->type() == QEvent::KeyPress) {
                // The Enter key is swallowed; a Tab takes its place and moves the focus on.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(watched, &tab);
            }
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Switching to another program or opening a menu is no move to another control of the window.
        if (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason) {
            break;
        }
        for (Field& field : fields_) {
            if (field.Box != nullptr && field.Box == watched) {
                Commit(field);
                break;
            }
        }
        break;
    }
    case QEvent::WindowDeactivate:
        // A Shift released while another program had the keyboard never reaches this window; going back
        // to steps of 1 when the window loses the keyboard keeps the bars from stepping by 10 unasked.
        if (watched == window_ && step_ != 1) {
            SetStep(1);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace sky
