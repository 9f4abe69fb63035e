// The program's widget style; see program_style.h.
#include "shell/ui/program_style.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace sky {

namespace {

// Room Fusion leaves between a frame's title and its top line.
constexpr int kTitleGap = 3;

bool IsFusion(const QStyle* style) {
    return style != nullptr && style->name().compare("fusion", Qt::CaseInsensitive) == 0;
}

// The frame's outline within the group box, below the title as Fusion places it.
QRect FrameRect(const QStyle* style, const QStyleOption* option, const QWidget* widget) {
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kTitleGap;
    if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
        top += qMax(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, option, widget),
                    option->fontMetrics.height());
    }
    return option->rect.adjusted(0, top, 0, 0);
}

} // namespace

ProgramStyle::ProgramStyle() = default;

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameGroupBox || !IsFusion(baseStyle())) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's outline colour, with a lighter line inside it, as Fusion's picture has.
    const QColor window = option->palette.window().color();
    const QRect frame = FrameRect(this, option, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(window.darker(140)));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->setPen(QPen(window.lighter(108)));
    painter->drawRect(frame.adjusted(1, 1, -2, -2));
    painter->restore();
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (metric != PM_ScrollBarSliderMin || bar == nullptr) {
        return base;
    }
    const int length = bar->orientation == Qt::Horizontal ? bar->rect.width() : bar->rect.height();
    const int track = length - 2 * QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
    // A long bar keeps the style's own least thumb; a short one gets a third of its track.
    return qBound(1, track / 3, base);
}

void UseProgramStyle() {
    QApplication::setStyle(new ProgramStyle);
    // The windows are full of short Latin texts, laid out and drawn anew whenever a figure changes: with
    // shaping left to the scripts that need it, a text costs a fraction of its full shaping, and only
    // the kerning of a few letter pairs is lost. Opening the economic simulator took half as long.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace sky
