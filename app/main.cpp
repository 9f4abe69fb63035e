// Skyvellum starts with its main window and nothing else. main owns the one shared state, the window
// registry and the main window, and hands both the table of tool windows.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QIcon>

#include <filesystem>
#include <system_error>

#include "app/tool_windows.h"
#include "shell/core/shared_state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/memory_reuse.h"
#include "shell/ui/program_style.h"
#include "shell/ui/window_registry.h"

int main(int argc, char** argv) {
    sky::ReuseFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Skyvellum");
    QApplication::setApplicationVersion(SKYVELLUM_VERSION);
    QApplication::setDesktopFileName(SKYVELLUM_APP_ID);
    QIcon icon;
    for (QDirIterator sizes(":/icons", QDir::Files, QDirIterator::Subdirectories); sizes.hasNext();) {
        icon.addFile(sizes.next());
    }
    QApplication::setWindowIcon(icon);
    sky::UseProgramStyle();

    sky::SharedState state;
    sky::WindowRegistry windows(state);
    // The start directory as the system's bytes, which lead back to it whatever its name.
    std::error_code unknown;
    sky::Main main(state, windows, std::filesystem::current_path(unknown).string(), sky::ToolWindowEntries());
    sky::RegisterToolWindows(windows, state, main);
    main.show();
    return app.exec();
}
