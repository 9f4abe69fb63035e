// The main window: a title bar and a menu bar, nothing more. Its load steps are the program's start-up
// (shared state, race menu, PATHS.LST); its menus open the tool windows through the window registry; its
// closing sweep unloads every tool window that is still loaded before the program ends.
#pragma once

#include <QMainWindow>

#include <array>
#include <span>
#include <string>

#include "shell/core/shared_state.h"
#include "shell/ui/race_menu.h"
#include "shell/ui/tool_window_entry.h"
#include "shell/ui/window_registry.h"

class QAction;
class QMenu;

namespace sky {

class HelpViewer;

class Main : public QMainWindow, public RaceMenu {
    Q_OBJECT
public:
    // Runs the start-up: `currentDirectory` becomes StartDir, the open flag of every window of `toolWindows`
    // is cleared, their items join the menus in the order given, and PATHS.LST is read from StartDir. The
    // name as the system's bytes is the one to pass where there is one: a directory whose name is not valid
    // in the locale's character set has no QString that leads back to it.
    Main(SharedState& state, WindowRegistry& windows, const std::string& currentDirectory,
         std::span<const ToolWindowEntry> toolWindows = {}, QWidget* parent = nullptr);
    Main(SharedState& state, WindowRegistry& windows, const QString& currentDirectory,
         std::span<const ToolWindowEntry> toolWindows = {}, QWidget* parent = nullptr);
    ~Main() override;

    void SelectRace(int16_t index) override;
    void SetRaceMenuEnabled(bool enabled) override;

    // Opens the help viewer on SKYVELLUM.HLP (Help, Index and the F1 key in any window of the program).
    void ShowHelp();

    QAction* RaceItem(int index) const { return raceItems_[index]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus(std::span<const ToolWindowEntry> toolWindows);
    void AddItems(QMenu* menu, MainMenu which, std::span<const ToolWindowEntry> toolWindows);
    QAction* AddSeparator(QMenu* menu, const char* name);

    SharedState& state_;
    WindowRegistry& windows_;
    QMenu* raceMenu_ = nullptr;
    std::array<QAction*, kRaceCount> raceItems_{};
    HelpViewer* help_ = nullptr;
};

} // namespace sky
