// See window_test_support.h.
#include "tests/support/window_test_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace sky::testing {

// Qt reads QT_QPA_PLATFORM when the application object is built, so this has to run before that. A
// platform already set in the environment is kept, which lets the tests run on a real display.
void PrepareUiTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

ScopedLocale::ScopedLocale(const QLocale& locale) {
    QLocale::setDefault(locale);
}

// Goes back to the fixed test locale, not to the one in force before, so an inner scope that ends
// inside an outer one also ends the outer one's effect.
ScopedLocale::~ScopedLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Activation arrives through events, so asking for it is not enough: the wait runs the event loop
// until the window is active, and gives false when the time runs out.
bool ShowAndActivate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

namespace {

// The style option that the bar paints itself with, for asking its style where each part lies.
QStyleOptionSlider SliderOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return option;
}

void ClickPart(QScrollBar* bar, QStyle::SubControl part, bool belowCentre = false) {
    // A bar that no layout has sized yet would give empty rectangles for its parts, so it first
    // gets its size hint, widened to at least 16 by 120 pixels.
    if (bar->width() == 0 || bar->height() == 0) {
        bar->resize(bar->sizeHint().expandedTo(QSize(16, 120)));
    }
    const QStyleOptionSlider option = SliderOption(bar);
    QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    QPoint at = rect.center();
    // Track clicks land one pixel inside the end far from the thumb, not at the centre. A part
    // above the thumb from y 16 to 60 is clicked at 17; one below it from 80 to 103 is clicked at
    // 102.
    if (part == QStyle::SC_ScrollBarAddPage || part == QStyle::SC_ScrollBarSubPage) {
        at.setY(belowCentre ? rect.bottom() - 1 : rect.top() + 1);
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Qt's own names for the parts follow its default direction: the "sub" line is the upper arrow and the
// "sub" page the track above the thumb, whichever way the bar counts.
void ClickUpperArrow(QScrollBar* bar) {
    ClickPart(bar, QStyle::SC_ScrollBarSubLine);
}
void ClickLowerArrow(QScrollBar* bar) {
    ClickPart(bar, QStyle::SC_ScrollBarAddLine);
}
void ClickTrackAboveThumb(QScrollBar* bar) {
    ClickPart(bar, QStyle::SC_ScrollBarSubPage);
}
void ClickTrackBelowThumb(QScrollBar* bar) {
    ClickPart(bar, QStyle::SC_ScrollBarAddPage, true);
}

// Works in two phases, measuring the distance again before each key: from 3 to 27 it presses
// Shift+Up twice, to 13 and 23, then Up four times. A press that leaves the value unchanged ends
// its loop, since a target out of range would otherwise keep it running forever.
void StepBarWithKeys(QScrollBar* bar, int target) {
    bar->setFocus(Qt::TabFocusReason);
    const auto distance = [bar, target] { return target - bar->value(); };
    if (qAbs(distance()) >= 10) {
        QTest::keyPress(bar, Qt::Key_Shift);
        while (qAbs(distance()) >= 10) {
            const int before = bar->value();
            // A simulated key event carries just the modifiers passed with it, so Shift is given
            // again here although its own press was sent above.
            QTest::keyClick(bar, distance() > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            if (bar->value() == before) {
                break; // the bar is at its end
            }
        }
        // Also reached after the break, so the Shift press always gets its release before the
        // single steps.
        QTest::keyRelease(bar, Qt::Key_Shift);
    }
    while (distance() != 0) {
        const int before = bar->value();
        QTest::keyClick(bar, distance() > 0 ? Qt::Key_Up : Qt::Key_Down);
        if (bar->value() == before) {
            break; // the bar is at its end
        }
    }
}

namespace {

// The text a label's name is made of: its mnemonic marks taken out, as Qt reads them out.
QString WithoutMnemonics(QString text) {
    // Doubled marks are parked as a control character while the single ones are removed, then come
    // back as one "&": "R&&D &Total" becomes "R&D Total".
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

// Depth first. An invisible node ends its branch, children included. A node without a QObject
// fails every cast below, so it is not reported itself, but its children are still visited.
void Walk(QAccessibleInterface* node, QStringList& problems, int& labels) {
    if (node == nullptr || node->state().invisible) {
        return;
    }
    QObject* object = node->object();
    const QString who = object != nullptr && !object->objectName().isEmpty() ? object->objectName()
                        : object != nullptr ? QString(object->metaObject()->className())
                                            : QString("(no object)");
    const QString name = node->text(QAccessible::Name);
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (!label->pixmap().isNull()) {
            if (name.isEmpty()) {
                problems << who + ": a picture without a name";
            }
        } else {
            const QString shown = WithoutMnemonics(label->text());
            // A label that shows nothing yet is read by its frame's title, as Qt names it; there is no
            // figure it could hide.
            if (!shown.isEmpty() && name != shown) {
                problems << QString("%1: a screen reader hears \"%2\" but the label shows \"%3\"")
                                .arg(who, name, shown);
            }
            if (!shown.isEmpty()) {
                ++labels;
            }
        }
    } else if (qobject_cast<QLineEdit*>(object) != nullptr || qobject_cast<QScrollBar*>(object) != nullptr ||
               qobject_cast<QCheckBox*>(object) != nullptr || qobject_cast<QComboBox*>(object) != nullptr ||
               qobject_cast<QAbstractItemView*>(object) != nullptr) {
        // A name of nothing but spaces counts as none.
        if (name.trimmed().isEmpty()) {
            problems << who + ": no name says what it holds";
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), problems, labels);
    }
}

} // namespace

// A window that is not visible stops the walk at its root and gives an empty list too, so a caller
// should also look at the label count to know that something was examined.
QStringList UnreadableControls(QWidget* window, int* labels) {
    QStringList problems;
    int found = 0;
    Walk(QAccessible::queryAccessibleInterface(window), problems, found);
    if (labels != nullptr) {
        *labels = found;
    }
    return problems;
}

BarParts ScrollBarParts(QScrollBar* bar) {
    const QStyleOptionSlider option = SliderOption(bar);
    const QRect track =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const bool vertical = bar->orientation() == Qt::Vertical;
    return {vertical ? track.height() : track.width(), vertical ? thumb.height() : thumb.width()};
}

QStringList BarsHardToAim(QWidget* window) {
    QStringList faults;
    const QList<QScrollBar*> bars = window->findChildren<QScrollBar*>(QRegularExpression("^vsb"));
    // Without this, a window whose bars were renamed would pass with nothing checked.
    if (bars.isEmpty()) {
        faults << window->objectName() + " has no bars to check";
    }
    for (QScrollBar* bar : bars) {
        const BarParts parts = ScrollBarParts(bar);
        // Multiplying avoids the rounding of an integer division: in a track of 100 px a thumb of
        // 33 passes (99) and one of 34 is reported (102).
        if (parts.Thumb <= 0 || 3 * parts.Thumb > parts.Track) {
            faults << QString("%1: a thumb of %2 px in a track of %3 px")
                          .arg(bar->objectName())
                          .arg(parts.Thumb)
                          .arg(parts.Track);
        }
        const int before = bar->value();
        // A bar at its maximum or disabled cannot rise, so only its proportions are checked. The
        // others keep the value that the click gave them; it is not put back.
        if (before < bar->maximum() && bar->isEnabled()) {
            ClickTrackAboveThumb(bar);
            if (bar->value() != before + 1) {
                faults << QString("%1: a click above the thumb gave %2 instead of %3")
                              .arg(bar->objectName())
                              .arg(bar->value())
                              .arg(before + 1);
            }
        }
    }
    return faults;
}

QSize SettledSize(QWidget* window) {
    // Handling one layout request can post another, to a parent for instance, so the queue is
    // emptied several times before the size is read.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return window->size();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure these macros record it and return from this function only; the calling test runs
    // on unless it checks for itself. Truncating keeps the tail of a longer old file from
    // surviving.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// An unreadable file and an empty one give the same result here.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReplaceText(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    // The first key typed replaces the selection, but an empty text types no key at all and would
    // leave the old content, so Delete removes it instead.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
}

} // namespace sky::testing
