// See tool_window_controls.h.
#include "shell/ui/tool_window_controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include "shell/ui/native_text.h"
#include "shell/ui/vertical_scroll_bar.h"

namespace sky {

QLabel* MakeValueLabel(QWidget* parent, const char* name, const QString& standsFor, const ValueLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(look.Alignment | Qt::AlignVCenter);
    label->setAccessibleDescription(standsFor);
    if (look.Bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    if (look.Sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedHeight(label->fontMetrics().height() + 8);
        // Room between the figure and the panel's edges.
        label->setContentsMargins(5, 0, 5, 0);
    }
    return label;
}

void ReserveWidth(QLabel* label, const QStringList& texts) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& text : texts) {
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    // The frame and the contents margins on both sides, the label's margin and indent, and two pixels for
    // the glyphs' overhang.
    const QMargins margins = label->contentsMargins();
    const int room = 2 * label->frameWidth() + margins.left() + margins.right() + 2 * label->margin() +
                     qMax(0, label->indent()) + 2;
    label->setMinimumWidth(qMax(label->minimumWidth(), widest + room));
}

void ReserveWidths(QWidget* window, const std::vector<ControlTexts>& samples) {
    QHash<QString, QStringList> texts;
    for (const ControlTexts& sample : samples) {
        for (const auto& [control, text] : sample) {
            texts[QString::fromStdString(control)] << FromDisplayText(text);
        }
    }
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (auto* label = window->findChild<QLabel*>(it.key())) {
            // The samples give most labels the same few texts again and again; each is measured once,
            // since measuring shapes the text anew every time and was most of a window's building.
            it.value().removeDuplicates();
            ReserveWidth(label, it.value());
        }
    }
}

int ShortBarHeight(const QWidget* bar) {
    const int arrow = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    return arrow * 7 / 2;
}

QScrollBar* MakeShortBar(QWidget* parent, const char* name, int bottom, int top, int value,
                         const QString& accessibleName, BarFocus focus) {
    auto* bar = new QScrollBar(parent);
    bar->setObjectName(name);
    SetUpVerticalBar(bar, bottom, top, value);
    if (focus == BarFocus::ClickOnly) {
        bar->setFocusPolicy(Qt::ClickFocus);
    }
    bar->setAccessibleName(accessibleName);
    bar->setFixedHeight(ShortBarHeight(bar));
    return bar;
}

} // namespace sky
