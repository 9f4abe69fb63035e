// The floor of the main window: a bare QMainWindow with a menu bar equal to the program's (the same menu
// titles, items, separators, check marks and enabled states) and the same fixed size, but none of the
// program's start-up work. The shape is taken from the real main window, so the two cannot drift apart,
// and is written to a file so that a separate process can build the bare window without ever building
// the real one.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QMainWindow;

namespace sky::bench {

struct MenuItemShape {
    QString Text;
    bool Separator = false;
    bool Checkable = false;
    bool Checked = false;
    bool Enabled = true;
};

struct MenuShape {
    QString Title;
    bool Enabled = true;
    QList<MenuItemShape> Items;
};

struct MainWindowShape {
    QString Title;
    QSize Size;
    QList<MenuShape> Menus;
};

MainWindowShape ShapeOf(const QMainWindow& window);

// A bare window of that shape, not shown yet; the caller owns it.
QMainWindow* BuildBareWindow(const MainWindowShape& shape);

// The shape as a file and back; reading throws when the file is missing or damaged.
void WriteShape(const MainWindowShape& shape, const QString& path);
MainWindowShape ReadShape(const QString& path);

} // namespace sky::bench
