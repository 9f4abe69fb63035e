// The directory browser's lists and its load, select and unload steps; see browser_window.h.
#include "shell/ui/browser_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "shell/ui/default_dir_window.h"

namespace sky {

namespace {

namespace fs = std::filesystem;

constexpr int kPathRole = Qt::UserRole;

DefaultDir* DirectoriesWindow(const WindowRegistry& windows) {
    return qobject_cast<DefaultDir*>(windows.Loaded(&SharedState::DefaultDirOpen));
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// Directory names are the system's bytes: a name that is not valid in the locale's character set has no
// QString that leads back to it, so the lists keep the bytes and show their decoding.
QString Decoded(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
std::string Encoded(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// `directory`, or where it was removed (by the player, in another program, while this one runs) the
// nearest of its ancestors that still exists; the root at worst. Never empty, so Select always has a
// directory to give.
std::string NearestExisting(const std::string& directory) {
    std::error_code error;
    fs::path path = fs::path(WithoutTrailingSeparator(directory)).lexically_normal();
    if (path.is_relative()) {
        path = fs::absolute(path, error);
    }
    while (!error && !fs::is_directory(path, error)) {
        if (!path.has_relative_path()) {
            break;
        }
        path = path.parent_path();
        error.clear();
    }
    if (error || !fs::is_directory(path, error)) {
        return Encoded(QDir::rootPath());
    }
    return WithoutTrailingSeparator(path.string());
}

// The subdirectories of `directory`, hidden ones left out, sorted by name as the player reads them.
std::vector<std::string> Subdirectories(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (!name.empty() && name.front() != '.' && it->is_directory(kind)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(Decoded(a), Decoded(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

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
    connect(dlbDirectory_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        OpenDirectory(item->data(kPathRole).toByteArray().toStdString());
    });
    connect(cmdSelect_, &QPushButton::clicked, this, &Browser::SelectDirectory);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

    // The load steps.
    if (DefaultDir* directories = DirectoriesWindow(windows_)) {
        directories->BrowserOpened();
    }
    shared_.BrowserOpen = kTrue;
    FillDrives();
    // The current directory is the start directory unless the player changed it; where it was removed
    // while the program runs, the system no longer gives its name, and the start directory tells where it
    // was.
    std::error_code removed;
    std::string current = fs::current_path(removed).string();
    if (removed || !fs::is_directory(current, removed)) {
        current = shared_.StartDir;
    }
    OpenDirectory(current.empty() ? Encoded(QDir::rootPath()) : current);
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
    roots << QStorageInfo(Decoded(NearestExisting(Encoded(QDir::currentPath())))).rootPath();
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
    if (!directory.isEmpty()) {
        OpenDirectory(Encoded(directory));
    }
}

void Browser::OpenDirectory(const std::string& directory) {
    open_ = NearestExisting(directory);
    dlbDirectory_->clear();

    // The open directory's ancestors, from the root down, then the open directory itself, each one step
    // further in; its subdirectories one step further still.
    std::vector<fs::path> chain;
    for (fs::path up(open_);; up = up.parent_path()) {
        chain.insert(chain.begin(), up);
        if (!up.has_relative_path()) {
            break;
        }
    }
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const fs::path& path : chain) {
        const QString name =
            path.has_relative_path() ? Decoded(path.filename().string()) : Shown(Decoded(path.string()));
        auto* item = new QListWidgetItem(openIcon, QString(depth * 2, ' ') + name, dlbDirectory_);
        item->setData(kPathRole, QByteArray::fromStdString(path.string()));
        ++depth;
    }
    const int openRow = dlbDirectory_->count() - 1;
    for (const std::string& name : Subdirectories(open_)) {
        auto* item = new QListWidgetItem(closedIcon, QString(depth * 2, ' ') + Decoded(name), dlbDirectory_);
        item->setData(kPathRole, QByteArray::fromStdString((fs::path(open_) / name).string()));
    }
    dlbDirectory_->setCurrentRow(openRow);
    ShowDriveOf(Decoded(open_));
}

QString Browser::OpenedDirectory() const {
    return Decoded(open_);
}

std::string Browser::HighlightedPath() const {
    const QListWidgetItem* item = dlbDirectory_->currentItem();
    return item != nullptr ? item->data(kPathRole).toByteArray().toStdString() : open_;
}

QString Browser::HighlightedDirectory() const {
    return Shown(Decoded(HighlightedPath()));
}

void Browser::SelectDirectory() {
    // Kept in the letter case the file system reports: on a system that tells cases apart, an upper-cased
    // name would be another directory, or none. A directory removed since the list was shown gives way
    // to its nearest remaining ancestor.
    const std::string directory = NearestExisting(HighlightedPath());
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
