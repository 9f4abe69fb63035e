// The table of tool windows as the program uses it: every row opens its own window, once, by its menu item
// or from the window it works with, and the main window's closing sweep unloads whatever is loaded.
#include <QAction>
#include <QMessageBox>
#include <QSet>
#include <QTest>

#include "app/tool_windows.h"
#include "tests/support/test_program.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

struct Program : testing::TestProgram {
    Program() { RegisterToolWindows(windows, state, *main); }

    // Opens the row's window as the program does: its menu item, or for the windows that another window
    // opens, that window first and then the registry.
    QWidget* Open(const ToolWindowRow& row) {
        if (row.Opener != nullptr) {
            windows.Open(row.Opener);
        }
        if (row.Entry.ItemName != nullptr) {
            auto* item = main->findChild<QAction*>(row.Entry.ItemName);
            if (item == nullptr) {
                return nullptr;
            }
            item->trigger();
            return windows.Loaded(row.Entry.Id);
        }
        return windows.Open(row.Entry.Id);
    }
};

// Reports of missing files (the mission order text is not in the test's start directory) are closed, so
// no window is left waiting for an answer.
void CloseReports(QWidget* window) {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
        box->close();
    }
}

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsNameDistinctWindowsAndMenuItems() {
        QSet<QString> names;
        QSet<QString> items;
        QSet<const Flag*> flags;
        SharedState state;
        for (const ToolWindowRow& row : ToolWindows()) {
            QVERIFY2(!names.contains(row.Name), row.Name);
            names << row.Name;
            QVERIFY2(!flags.contains(&(state.*row.Entry.Id)),
                     qPrintable(QString("%1 shares its open flag").arg(row.Name)));
            flags << &(state.*row.Entry.Id);
            QVERIFY2(
                (row.Entry.Menu == MainMenu::None) == (row.Entry.ItemName == nullptr),
                qPrintable(QString("%1 has a menu item exactly when it stands in a menu").arg(row.Name)));
            if (row.Entry.ItemName != nullptr) {
                QVERIFY2(!items.contains(row.Entry.ItemName), row.Entry.ItemName);
                items << row.Entry.ItemName;
            }
        }
    }

    void rowOpensItsOwnWindowOnce_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(ToolWindows().size()); ++i) {
            QTest::newRow(ToolWindows()[i].Name) << i;
        }
    }

    void rowOpensItsOwnWindowOnce() {
        QFETCH(int, index);
        const ToolWindowRow& row = ToolWindows()[index];
        Program p;
        QWidget* window = p.Open(row);
        QVERIFY2(window != nullptr, "the row's window opens");
        CloseReports(window);
        QCOMPARE(window->objectName(), QString(row.Name));
        QVERIFY2(window->isVisible(), "the opened window is shown");
        QVERIFY2(IsSet(p.windows.OpenFlag(row.Entry.Id)), "the window's load steps set the row's open flag");
        QVERIFY2(p.Open(row) == window, "opening it again shows the same window");
    }

    void closingTheMainWindowUnloadsEveryWindowOfTheTable() {
        Program p;
        for (const ToolWindowRow& row : ToolWindows()) {
            if (QWidget* window = p.Open(row)) {
                CloseReports(window);
            }
        }
        for (const ToolWindowRow& row : ToolWindows()) {
            QVERIFY2(IsSet(p.windows.OpenFlag(row.Entry.Id)), row.Name);
        }
        p.main->show();
        p.main->findChild<QAction*>("mnuExit")->trigger();
        for (const ToolWindowRow& row : ToolWindows()) {
            QVERIFY2(!IsSet(p.windows.OpenFlag(row.Entry.Id)),
                     qPrintable(QString("%1 is left loaded").arg(row.Name)));
            QVERIFY2(p.windows.Loaded(row.Entry.Id) == nullptr, row.Name);
        }
    }
};

SKYVELLUM_UI_TEST_MAIN(ToolWindowsTest)
#include "tool_windows_test.moc"
