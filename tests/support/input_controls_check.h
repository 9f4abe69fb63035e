// Checks of a tool window's scroll bars and text boxes against the input table of its core, as the
// player meets them: each bar spans its row's range and opens at its row's default, and each text box,
// typed into and left, corrects a number beyond its limit to the limit, one below 0 to its below-zero
// text, and a text that is not a number by its row's rule. Each check lists what it found wrong, one line
// per control, for a QVERIFY2 message.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "shell/core/input_field.h"
#include "shell/core/numeric_text.h"
#include "shell/ui/locale_number_format.h"
#include "tests/support/window_test_support.h"

namespace sky::testing {

template <typename Table>
QStringList BarsOffTheirRows(QWidget* window, const Table& table, int16_t currentRace) {
    QStringList problems;
    for (const auto& field : table) {
        if (field.Bar.empty()) {
            continue;
        }
        const QString name = QString::fromStdString(std::string(field.Bar));
        auto* bar = window->findChild<QScrollBar*>(name);
        if (bar == nullptr) {
            problems << name + ": the window has no such bar";
            continue;
        }
        if (bar->minimum() != field.Low || bar->maximum() != field.High) {
            problems << QString("%1: spans %2..%3 instead of %4..%5")
                            .arg(name)
                            .arg(bar->minimum())
                            .arg(bar->maximum())
                            .arg(field.Low)
                            .arg(field.High);
        }
        if (bar->value() != field.DefaultFor(currentRace)) {
            problems << QString("%1: opens at %2 instead of %3")
                            .arg(name)
                            .arg(bar->value())
                            .arg(field.DefaultFor(currentRace));
        }
    }
    return problems;
}

// The value a box shows, read as the player's locale writes it.
inline std::optional<double> ShownValue(const QLineEdit* box) {
    return ParseNumericText(box->text().toStdString(), LocaleNumberFormat());
}

// Types `text` into `box` and leaves it with Tab; returns what the box shows then, as a value, next to
// the value `expected` it should show.
inline QString TypedProblem(QLineEdit* box, const QString& text, double expected) {
    ReplaceText(box, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const std::optional<double> shown = ShownValue(box);
    if (shown && *shown == expected) {
        return {};
    }
    return QString("%1: typing \"%2\" shows \"%3\" instead of %4")
        .arg(box->objectName(), text, box->text())
        .arg(expected);
}

// Every box of a row is named by the row's box, or by it with an index for an array of boxes ("(0)").
template <typename Table> QStringList BoxesOffTheirRows(QWidget* window, const Table& table) {
    QStringList problems;
    for (const auto& field : table) {
        if (!field.Entry) {
            continue;
        }
        const TextBoxRule& rule = *field.Entry;
        const QString name = QString::fromStdString(std::string(field.Box));
        const QRegularExpression named("^" + QRegularExpression::escape(name) + "(\\(\\d+\\))?$");
        const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>(named);
        if (boxes.isEmpty()) {
            problems << name + ": the window has no such text box";
        }
        for (QLineEdit* box : boxes) {
            if (!box->isEnabled()) {
                problems << box->objectName() + ": is disabled, so nothing can be typed into it";
                continue;
            }
            const std::optional<double> before = ShownValue(box);
            const double restored = before.value_or(-1);
            const double fallback =
                rule.Invalid == InvalidTextRule::Default ? std::stod(rule.DefaultText) : restored;
            for (const QString& problem : {TypedProblem(box, "abc", fallback),
                                           TypedProblem(box, QString::number(rule.Limit + 1), rule.Limit),
                                           TypedProblem(box, "-1", std::stod(rule.BelowZeroText))}) {
                if (!problem.isEmpty()) {
                    problems << problem;
                }
            }
        }
    }
    return problems;
}

} // namespace sky::testing
