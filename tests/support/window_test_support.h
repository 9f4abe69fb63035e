// The common frame of the window tests: an offscreen QApplication with an English locale, so the texts
// the tests compare do not depend on the machine's settings. Each test file ends with
// SKYVELLUM_UI_TEST_MAIN(TestClass).
#pragma once

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "shell/ui/program_style.h"

class QLineEdit;
class QScrollBar;

namespace sky::testing {

// Sets the platform (when none is given) and the locale before the application starts.
void PrepareUiTestEnvironment();

// Makes `locale` the default locale of every window built while it lives, and gives the tests' English
// locale back at its end. Windows read the locale when they are built.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

// Waits until `window` is shown and active, so focus and keys reach it.
bool ShowAndActivate(QWidget* window);

// Walks the window's accessibility tree as a screen reader does and lists what a blind player could not
// read, one line per control: a visible label with a text whose accessible name is not that text (a value
// hidden behind a name), and a visible text box, scroll bar, check box, list or picture without a name.
// `labels` counts the visible labels with text that the walk found.
QStringList UnreadableControls(QWidget* window, int* labels = nullptr);

// The thumb's and the track's length of a vertical or horizontal scroll bar, as its style lays it out.
struct BarParts {
    int Track = 0;
    int Thumb = 0;
};
BarParts ScrollBarParts(QScrollBar* bar);

// Every bar of `window` named as a control ("vsb..."), checked as a player aims at it: its thumb takes at
// most a third of its track, and a click on the track above the thumb adds 1. One line per fault.
QStringList BarsHardToAim(QWidget* window);

// The window's size once its layout has taken in the texts just shown.
QSize SettledSize(QWidget* window);

// Mouse clicks on the parts of a vertical scroll bar, where the style draws them: the upper and lower
// arrows, and the track above and below the thumb.
void ClickUpperArrow(QScrollBar* bar);
void ClickLowerArrow(QScrollBar* bar);
void ClickTrackAboveThumb(QScrollBar* bar);
void ClickTrackBelowThumb(QScrollBar* bar);

// Moves a focused vertical bar to `target` as a player would with the keyboard: Up and Down, holding
// Shift for steps of 10 while the distance allows. The bar's window must be active.
void StepBarWithKeys(QScrollBar* bar, int target);

// Gives `box` the focus as a click would and replaces its text by typing; the caller then leaves the box
// (Tab, Enter, a click elsewhere) to commit it.
void ReplaceText(QLineEdit* box, const QString& text);

// Writes `bytes` as the whole of the file at `path`; a file that cannot be written fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);

// The whole of the file at `path`, or nothing when it cannot be read.
QByteArray ReadBytes(const QString& path);

} // namespace sky::testing

#define SKYVELLUM_UI_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char** argv) {                                                                        \
        sky::testing::PrepareUiTestEnvironment();                                                            \
        QApplication app(argc, argv);                                                                        \
        sky::UseProgramStyle();                                                                              \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
