// DefaultDir, "Set Default Directories (Include Path)": where the player sets the main Planets/Winplan
// directory (which holds PLANET.NM) and the player game directory (where the open-database dialog
// starts).
//
// How a value travels: the two labels show the window's working copy, filled from PlanetsDir and GameDir
// as it opens and changed only by the directory browser's Select; Set Directories copies both into the
// shared state and writes them to PATHS.LST through WritePathsList. The copy is kept as the bytes of the
// directory names, as the file system and PATHS.LST hold them: a name that is not valid in the locale's
// character set is shown as well as it can be, and stored unchanged.
#pragma once

#include <QWidget>

#include <string>

#include "shell/core/shared_state.h"
#include "shell/ui/window_registry.h"

class QLabel;
class QPushButton;

namespace sky {

class DefaultDir : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: open flag, labels from the shared state, buttons enabled by what is set.
    DefaultDir(SharedState& shared, WindowRegistry& windows, QWidget* parent = nullptr);

    // The browser's part: it takes Set Directories away while it is open, fills the label it was opened
    // for, and gives Set Directories back once both labels hold a directory.
    void SetBrowseResult(BrowseTarget target, const QString& directory);
    void SetBrowseResult(BrowseTarget target, const std::string& directory);
    void BrowserOpened();
    void BrowserClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Browse(BrowseTarget target);
    void SetDirectories();
    void ShowDirectories();

    SharedState& shared_;
    WindowRegistry& windows_;
    QLabel* lblPlanetsDir_ = nullptr;
    QLabel* lblGameDir_ = nullptr;
    QPushButton* cmdBrowsePlanetsDir_ = nullptr;
    QPushButton* cmdBrowseGameDir_ = nullptr;
    QPushButton* cmdSetDir_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::string planetsDir_;
    std::string gameDir_;
};

} // namespace sky
