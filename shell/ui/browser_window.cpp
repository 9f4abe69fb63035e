// The directory browser's lists and its load, select and unload steps; see browser_window.h.
#include "shell/ui/browser_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "shell/ui/default_dir_window.h"

namespace sky {

namespace {

constexpr int kPathRole = Qt::UserRole;

DefaultDir* DirectoriesWindow(const WindowRegistry& windows) {
    return qobject_cast<DefaultDir*>(windows.Loaded(&SharedState::DefaultDirOpen));
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

} // namespace

Browser::Browser(SharedState& shared, WindowRegistry& windows, QWidget* parent)
    : QWidget(parent, Qt::Window), shared_(shared), windows_(windows) {
    setObjectName("Browser");
    setWindowTitle("Directory Browser");

    dlbDrive_ = new QComboBox(this);
    dlbDrive_->setObjectName("dlbDrive");
    dlbDrive_->setAccessibleName("Drive");
    dlbDirectory_ = new QListWidget(this);
    dlbDirectory_->setObjectName("dlbDirectory");
    dlbDirectory_->setAccessibleName("Directory");
    dlbDirectory_->setSelectionMode(QAbstractItemView::SingleSelection);
    dlbDirectory_->setMinimumSize(300, 260);
    cmdSelect_ = new QPushButton("&Select", this);
    cmdSelect_->setObjectName("cmdSelect");
    cmdCancel_ = new QPushButton("&Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelect_);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dlbDrive_);
    layout->addWidget(dlbDirectory_, 1);
    layout->addLayout(buttons);

    setTabOrder(dlbDrive_, dlbDirectory_);
    setTabOrder(dlbDirectory_, cmdSelect_);
    setTabOrder(cmdSelect_, cmdCancel_);

    // Choosing a drive moves the directory list to it; the game's files are often on another volume.
    connect(dlbDrive_, &QComboBox::activated, this,
            [this](int index) { OpenDirectory(dlbDrive_->itemData(index, kPathRole).toString()); });
    connect(dlbDirectory_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenDirectory(item->data(kPathRole).toString()); });
    connect(cmdSelect_, &QPushButton::clicked, this, &Browser::SelectDirectory);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

    // The load steps.
    if (DefaultDir* directories = DirectoriesWindow(windows_)) {
        directories->BrowserOpened();
    }
    shared_.BrowserOpen = kTrue;
    FillDrives();
    OpenDirectory(QDir::currentPath());
    dlbDrive_->setFocus();
}

void Browser::FillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            roots << volume.rootPath();
        }
    }
    // The volume of the current directory is listed even where the system hides it from the list.
    roots << QStorageInfo(QDir::currentPath()).rootPath();
    roots.removeAll(QString());
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    for (const QString& root : roots) {
        dlbDrive_->addItem(Shown(root), root);
        dlbDrive_->setItemData(dlbDrive_->count() - 1, root, kPathRole);
    }
}

void Browser::ShowDriveOf(const QString& directory) {
    const int index = dlbDrive_->findData(QStorageInfo(directory).rootPath(), kPathRole);
    if (index >= 0) {
        dlbDrive_->setCurrentIndex(index);
    }
}

void Browser::OpenDirectory(const QString& directory) {
    QDir dir(directory);
    if (directory.isEmpty() || !dir.exists()) {
        return;
    }
    open_ = dir.absolutePath();
    dlbDirectory_->clear();

    // The open directory's ancestors, from the root down, then the open directory itself, each one step
    // further in; its subdirectories one step further still.
    QStringList chain;
    for (QDir up(open_);; ) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp()) {
            break;
        }
    }
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? Shown(path) : QDir(path).dirName();
        auto* item = new QListWidgetItem(openIcon, QString(depth * 2, ' ') + name, dlbDirectory_);
        item->setData(kPathRole, path);
        ++depth;
    }
    const int openRow = dlbDirectory_->count() - 1;
    const QStringList subdirectories =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subdirectories) {
        auto* item = new QListWidgetItem(closedIcon, QString(depth * 2, ' ') + name, dlbDirectory_);
        item->setData(kPathRole, dir.absoluteFilePath(name));
    }
    dlbDirectory_->setCurrentRow(openRow);
    ShowDriveOf(open_);
}

QString Browser::HighlightedDirectory() const {
    const QListWidgetItem* item = dlbDirectory_->currentItem();
    return Shown(item != nullptr ? item->data(kPathRole).toString() : open_);
}

void Browser::SelectDirectory() {
    // Kept in the letter case the file system reports: on a system that tells cases apart, an upper-cased
    // name would be another directory, or none.
    const QString directory = HighlightedDirectory();
    if (DefaultDir* directories = DirectoriesWindow(windows_)) {
        directories->SetBrowseResult(shared_.BrowseTargetLabel, directory);
    }
    close();
}

void Browser::closeEvent(QCloseEvent* event) {
    shared_.BrowserOpen = kFalse;
    if (DefaultDir* directories = DirectoriesWindow(windows_)) {
        directories->BrowserClosed();
    }
    event->accept();
}

} // namespace sky
