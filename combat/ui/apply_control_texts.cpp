// See apply_control_texts.h.
#include "combat/ui/apply_control_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace sky {

void ApplyControlTexts(QWidget* window, const combat::ControlTexts& texts) {
    for (const auto& [control, text] : texts) {
        auto* widget = window->findChild<QWidget*>(QString::fromStdString(control));
        const QString shown = QString::fromStdString(text);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            // Rewriting an unchanged text would still move the cursor of the box being edited.
            if (box->text() != shown) {
                box->setText(shown);
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(shown);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            check->setChecked(text == "1");
        }
    }
}

} // namespace sky
