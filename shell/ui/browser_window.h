// Browser, the "Directory Browser" that fills one of the two directory labels of the default directories
// window.
//
// How a value travels: the drive list and double-clicks in the directory list move the open directory;
// a single click highlights an entry; Select hands the highlighted directory (the open one unless another
// is highlighted) to the label that BrowseTargetLabel names, in the letter case the file system reports,
// as the bytes of its name, so that a name in another character set is stored as it is.
#pragma once

#include <QWidget>

#include <string>

#include "shell/core/shared_state.h"
#include "shell/ui/window_registry.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace sky {

class Browser : public QWidget {
    Q_OBJECT
public:
    // Runs the load steps: Set Directories of the default directories window is disabled, the open flag
    // set; the lists start at the current directory and its volume.
    Browser(SharedState& shared, WindowRegistry& windows, QWidget* parent = nullptr);

    // Makes `directory` the open directory: the list shows its ancestors, itself (highlighted) and its
    // subdirectories, and the drive list the volume it lies on. A directory that no longer exists opens
    // its nearest existing ancestor instead.
    void OpenDirectory(const QString& directory);
    void OpenDirectory(const std::string& directory);
    QString OpenedDirectory() const;
    QString HighlightedDirectory() const;

    void SelectDirectory();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDrives();
    void ShowDriveOf(const QString& directory);
    // The highlighted entry's path as the system's bytes (the open directory when none is).
    std::string HighlightedPath() const;

    SharedState& shared_;
    WindowRegistry& windows_;
    QComboBox* dlbDrive_ = nullptr;
    QListWidget* dlbDirectory_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::string open_; // the system's bytes of the open directory's name
};

} // namespace sky
