// The main window's menu bar shape and its bare twin; see menu_bar_shape.h.
#include "bench/menu_bar_shape.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace sky::bench {

// Goes two levels deep: the titles on the bar and the items under each. An item that opens a
// submenu is recorded as a plain item, without what lies beneath it, and a title without a menu
// gets an empty item list.
MainWindowShape ShapeOf(const QMainWindow& window) {
    MainWindowShape shape;
    shape.Title = window.windowTitle();
    shape.Size = window.size();
    for (QAction* title : window.menuBar()->actions()) {
        MenuShape menu;
        menu.Title = title->text();
        menu.Enabled = title->isEnabled();
        if (QMenu* items = title->menu()) {
            for (QAction* item : items->actions()) {
                // The values fill MenuItemShape by position. Four of them are bools, so an
                // exchanged pair would still compile and give a wrong twin.
                menu.Items.append({item->text(), item->isSeparator(), item->isCheckable(), item->isChecked(),
                                   item->isEnabled()});
            }
        }
        shape.Menus.append(menu);
    }
    return shape;
}

// Replays the shape in its stored order, which becomes the order on screen. The bar, menus and
// actions belong to the window through Qt's parent chain, so deleting the window frees them all.
QMainWindow* BuildBareWindow(const MainWindowShape& shape) {
    auto* window = new QMainWindow;
    window->setWindowTitle(shape.Title);
    QMenuBar* bar = window->menuBar();
    // Keeps the bar a widget inside the window, painted by Qt, even on a desktop that would
    // otherwise show it elsewhere.
    bar->setNativeMenuBar(false);
    for (const MenuShape& menu : shape.Menus) {
        QMenu* built = bar->addMenu(menu.Title);
        built->menuAction()->setEnabled(menu.Enabled);
        for (const MenuItemShape& item : menu.Items) {
            QAction* action = item.Separator ? built->addSeparator() : built->addAction(item.Text);
            // Only a checkable action can be checked, so this comes before setChecked.
            action->setCheckable(item.Checkable);
            action->setChecked(item.Checked);
            action->setEnabled(item.Enabled);
        }
    }
    // Fixing the size, rather than just resizing, keeps the layout from giving the window another
    // size and so another number of pixels than the real one.
    window->setFixedSize(shape.Size);
    return window;
}

// The keys are a contract with ReadShape, which looks them up by the same spelling; a key changed
// on one side alone reads back as an empty text, 0 or false instead of failing.
void WriteShape(const MainWindowShape& shape, const QString& path) {
    QJsonArray menus;
    for (const MenuShape& menu : shape.Menus) {
        QJsonArray items;
        for (const MenuItemShape& item : menu.Items) {
            items.append(QJsonObject{{"text", item.Text},
                                     {"separator", item.Separator},
                                     {"checkable", item.Checkable},
                                     {"checked", item.Checked},
                                     {"enabled", item.Enabled}});
        }
        menus.append(QJsonObject{{"title", menu.Title}, {"enabled", menu.Enabled}, {"items", items}});
    }
    const QJsonObject root{{"title", shape.Title},
                           {"width", shape.Size.width()},
                           {"height", shape.Size.height()},
                           {"menus", menus}};
    QFile file(path);
    // Truncating matters when the file already exists: a shorter document would otherwise be
    // followed by the tail of the longer old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(root).toJson()) < 0) {
        throw std::runtime_error("cannot write the menu bar shape to " + path.toStdString());
    }
}

// Rebuilds the shape in array order, so menus and items come back in the sequence in which
// WriteShape stored them.
MainWindowShape ReadShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the menu bar shape from " + path.toStdString());
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // Text that is not valid JSON gives a null document, whose object is empty, so this one test
    // catches both a broken file and a JSON file of another kind.
    if (!root.contains("menus")) {
        throw std::runtime_error("the menu bar shape in " + path.toStdString() + " is damaged");
    }
    MainWindowShape shape;
    shape.Title = root["title"].toString();
    shape.Size = QSize(root["width"].toInt(), root["height"].toInt());
    for (const QJsonValue& m : root["menus"].toArray()) {
        const QJsonObject menu = m.toObject();
        MenuShape built{menu["title"].toString(), menu["enabled"].toBool(), {}};
        for (const QJsonValue& i : menu["items"].toArray()) {
            const QJsonObject item = i.toObject();
            built.Items.append({item["text"].toString(), item["separator"].toBool(),
                                item["checkable"].toBool(), item["checked"].toBool(),
                                item["enabled"].toBool()});
        }
        shape.Menus.append(built);
    }
    return shape;
}

} // namespace sky::bench
