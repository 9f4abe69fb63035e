// DefaultDir, "Set Default Directories (Include Path)": where the player sets the main Planets/Winplan
// directory (which holds PLANET.NM) and the player game directory (where the open-database dialog
// starts).
//
// How a value travels: the two labels are the window's working copy, filled from PlanetsDir and GameDir
// as it opens and changed only by the directory browser's Select; Set Directories copies both labels into
// the shared state and writes them to PATHS.LST through WritePathsList.
#pragma once

#include <QWidget>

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
    void BrowserOpened();
    void BrowserClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Browse(BrowseTarget target);
    void SetDirectories();

    SharedState& shared_;
    WindowRegistry& windows_;
    QLabel* lblPlanetsDir_ = nullptr;
    QLabel* lblGameDir_ = nullptr;
    QPushButton* cmdBrowsePlanetsDir_ = nullptr;
    QPushButton* cmdBrowseGameDir_ = nullptr;
    QPushButton* cmdSetDir_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace sky
