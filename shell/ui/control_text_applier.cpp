// See control_text_applier.h.
#include "shell/ui/control_text_applier.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "shell/ui/native_text.h"

namespace sky {

ControlTextApplier::ControlTextApplier(QWidget* window) : window_(window) {}

void ControlTextApplier::Resolve(Target& target, const std::string& name) const {
    target = Target{};
    target.Name = name;
    if (name == kCaptionKey) {
        target.Control = window_;
        target.Type = Kind::Caption;
        return;
    }
    target.Control = window_->findChild<QWidget*>(QString::fromStdString(name));
    if (qobject_cast<QLabel*>(target.Control) != nullptr) {
        target.Type = Kind::Label;
    } else if (qobject_cast<QLineEdit*>(target.Control) != nullptr) {
        target.Type = Kind::Box;
    } else if (qobject_cast<QCheckBox*>(target.Control) != nullptr) {
        target.Type = Kind::Check;
    } else {
        qWarning("%s has no control %s to show a text in", qPrintable(window_->objectName()), name.c_str());
    }
}

QString ControlTextApplier::Current(const Target& target) {
    switch (target.Type) {
    case Kind::Caption:
        return target.Control->windowTitle();
    case Kind::Label:
        return static_cast<QLabel*>(target.Control)->text();
    case Kind::Box:
        return static_cast<QLineEdit*>(target.Control)->text();
    default:
        return {};
    }
}

void ControlTextApplier::Write(const Target& target, const QString& shown) {
    switch (target.Type) {
    case Kind::Caption:
        target.Control->setWindowTitle(shown);
        break;
    case Kind::Label:
        static_cast<QLabel*>(target.Control)->setText(shown);
        break;
    case Kind::Box:
        static_cast<QLineEdit*>(target.Control)->setText(shown);
        break;
    default:
        break;
    }
}

void ControlTextApplier::Apply(const ControlTexts& texts) {
    // Every control is found before any is written: a handler run by a write may apply texts again, and
    // the list of targets must not move under the loop below.
    if (targets_.size() != texts.size()) {
        targets_.resize(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            Resolve(targets_[i], texts[i].first);
        }
    } else {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (targets_[i].Name != texts[i].first) {
                Resolve(targets_[i], texts[i].first);
            }
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i].second;
        Target& target = targets_[i];
        if (target.Type == Kind::Missing) {
            continue;
        }
        if (target.Type == Kind::Check) {
            auto* check = static_cast<QCheckBox*>(target.Control);
            const bool ticked = text == "1";
            if (check->isChecked() != ticked) {
                check->setChecked(ticked);
            }
            continue;
        }
        // The same text as last time, and the control still shows what was written then: nothing to do,
        // and no conversion either. A text the user typed since, or another write, fails the second test.
        if (target.Written && target.Text == text && Current(target) == target.Shown) {
            continue;
        }
        QString shown = FromDisplayText(text);
        if (Current(target) != shown) {
            Write(target, shown);
        }
        // A handler run by the write may have applied texts itself; this target is still in place.
        Target& written = targets_[i];
        written.Written = true;
        written.Text = text;
        written.Shown = std::move(shown);
    }
}

} // namespace sky
