// The main window's start-up, menus, race selection and closing sweep; see main_window.h.
#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "shell/core/paths_list.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/native_text.h"
#include "shell/ui/problem_report.h"

namespace sky {

Main::Main(SharedState& state, WindowRegistry& windows, const QString& currentDirectory,
           std::span<const ToolWindowEntry> toolWindows, QWidget* parent)
    : Main(state, windows, QFile::encodeName(currentDirectory).toStdString(), toolWindows, parent) {}

Main::Main(SharedState& state, WindowRegistry& windows, const std::string& currentDirectory,
           std::span<const ToolWindowEntry> toolWindows, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state), windows_(windows) {
    setObjectName("Main");
    setWindowTitle("Skyvellum");
    InitializeSharedState(state_, currentDirectory);
    for (const ToolWindowEntry& window : toolWindows) {
        windows_.OpenFlag(window.Id) = kFalse;
    }
    BuildMenus(toolWindows);

    // Fixed border: wide enough for the five menu titles on one line, and no taller than the menu bar and
    // the client area, which is only its grey line (painted by the window itself: a child widget for one
    // line of pixels cost the start-up more than reading the settings file).
    // The bar lays out its titles anew for every size hint, so it is asked once.
    const QSize bar = menuBar()->sizeHint();
    setFixedSize(bar.width() + 40, bar.height() + 1);
    PlaceAtTopCentre(this);

    Status paths = ReadPathsList(state_);
    if (!paths) {
        // Shown once the main window is up, so the message has a window to stand in front of.
        QString message = QFile::decodeName(QByteArray::fromStdString(paths.Message));
        QTimer::singleShot(0, this, [this, message] { ReportProblem(this, "Skyvellum", message); });
    }
}

Main::~Main() = default;

void Main::AddItems(QMenu* menu, MainMenu which, std::span<const ToolWindowEntry> toolWindows) {
    for (const ToolWindowEntry& window : toolWindows) {
        if (window.Menu != which) {
            continue;
        }
        if (window.DividerBefore != nullptr) {
            AddSeparator(menu, window.DividerBefore);
        }
        QAction* item = menu->addAction(window.Caption);
        item->setObjectName(window.ItemName);
        connect(item, &QAction::triggered, this, [this, id = window.Id] { windows_.Open(id); });
    }
}

QAction* Main::AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

void Main::BuildMenus(std::span<const ToolWindowEntry> toolWindows) {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    QAction* options = file->addAction("&Options");
    options->setObjectName("mnuOptions");
    options->setEnabled(false);
    AddSeparator(file, "mnuDivider1");
    QAction* exit = file->addAction("&Exit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);

    raceMenu_ = bar->addMenu("&Race");
    raceMenu_->setObjectName("mnuRace");
    for (int i = 0; i < kRaceCount; ++i) {
        QAction* item = raceMenu_->addAction(QString::fromStdString(state_.RaceNames[i]));
        item->setObjectName(QString("mnuRaceName(%1)").arg(i));
        item->setCheckable(true);
        item->setChecked(i == state_.CurrentRace);
        connect(item, &QAction::triggered, this, [this, i] { SelectRace(static_cast<int16_t>(i)); });
        raceItems_[i] = item;
    }

    QMenu* economics = bar->addMenu("&Economics");
    economics->setObjectName("mnuEconomics");
    AddItems(economics, MainMenu::Economics, toolWindows);

    QMenu* defence = bar->addMenu("&Defence");
    defence->setObjectName("mnuDefence");
    AddItems(defence, MainMenu::Defence, toolWindows);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* index = help->addAction("&Index");
    index->setObjectName("mnuIndex");
    // F1 opens the help from every window of the program, not only from the main window.
    index->setShortcut(QKeySequence::HelpContents);
    index->setShortcutContext(Qt::ApplicationShortcut);
    addAction(index);
    connect(index, &QAction::triggered, this, &Main::ShowHelp);
    AddItems(help, MainMenu::Help, toolWindows);
}

void Main::SelectRace(int16_t index) {
    if (index < 0 || index >= kRaceCount) {
        return;
    }
    raceItems_[state_.CurrentRace]->setChecked(false);
    raceItems_[index]->setChecked(true);
    state_.CurrentRace = index;
}

void Main::SetRaceMenuEnabled(bool enabled) {
    raceMenu_->menuAction()->setEnabled(enabled);
}

void Main::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new HelpViewer(FromNative(state_.StartDir), this);
    }
    // F1 opens the help at the section of the window it was pressed in, where that window has one.
    QWidget* active = QApplication::activeWindow();
    help_->ShowHelpFile(active != nullptr ? active->property(kHelpSectionProperty).toString() : QString());
}

void Main::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, menuBar()->geometry().bottom() + 1, width(), 1, QColor(0x80, 0x80, 0x80));
}

void Main::closeEvent(QCloseEvent* event) {
    // The sweep runs in a fixed order; each window's own unload steps run as it closes (the simulators
    // hand their race back to this window, the default directories window takes its browser along).
    windows_.UnloadAll();
    if (help_ != nullptr) {
        help_->close();
    }
    event->accept();
}

} // namespace sky
