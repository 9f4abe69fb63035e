// The default directories window's load, browse, store and unload steps; see default_dir_window.h.
#include "shell/ui/default_dir_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/core/paths_list.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/problem_report.h"

namespace sky {

namespace {

QLabel* DirectoryLabel(QGroupBox* frame, const char* name, const QString& accessible) {
    auto* label = new QLabel(frame);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(320);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont larger;
    larger.setBold(false);
    larger.setPointSizeF(label->font().pointSizeF() * 1.15);
    label->setFont(larger);
    // A screen reader reads the path as the label's name; what the path is for is its description.
    label->setAccessibleDescription(accessible);
    return label;
}

} // namespace

DefaultDir::DefaultDir(SharedState& shared, WindowRegistry& windows, QWidget* parent)
    : QWidget(parent, Qt::Window), shared_(shared), windows_(windows) {
    setObjectName("DefaultDir");
    setWindowTitle("Set Default Directories (Include Path)");

    QGroupBox* planets = MakeCaptionedFrame("Main Planets/Winplan Directory", "Frame1(0)", this);
    lblPlanetsDir_ = DirectoryLabel(planets, "lblPlanetsDir", "Main Planets/Winplan Directory");
    cmdBrowsePlanetsDir_ = new QPushButton("Browse", planets);
    cmdBrowsePlanetsDir_->setObjectName("cmdBrowsePlanetsDir");
    cmdBrowsePlanetsDir_->setAccessibleName("Browse for the main Planets/Winplan directory");
    QGroupBox* game = MakeCaptionedFrame("Player Game Directory", "Frame1(1)", this);
    lblGameDir_ = DirectoryLabel(game, "lblGameDir", "Player Game Directory");
    cmdBrowseGameDir_ = new QPushButton("Browse", game);
    cmdBrowseGameDir_->setObjectName("cmdBrowseGameDir");
    cmdBrowseGameDir_->setAccessibleName("Browse for the player game directory");
    // The frames' bold caption is theirs alone.
    KeepContentsPlain(planets);
    KeepContentsPlain(game);

    for (auto [frame, label, button] : {std::tuple{planets, lblPlanetsDir_, cmdBrowsePlanetsDir_},
                                        std::tuple{game, lblGameDir_, cmdBrowseGameDir_}}) {
        auto* row = new QHBoxLayout(frame);
        row->addWidget(label, 1);
        row->addWidget(button);
    }

    cmdSetDir_ = new QPushButton("Set &Directories", this);
    cmdSetDir_->setObjectName("cmdSetDir");
    cmdCancel_ = new QPushButton("&Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetDir_);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(planets);
    layout->addWidget(game);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setTabOrder(cmdCancel_, cmdBrowsePlanetsDir_);
    setTabOrder(cmdBrowsePlanetsDir_, cmdBrowseGameDir_);
    setTabOrder(cmdBrowseGameDir_, cmdSetDir_);

    connect(cmdBrowsePlanetsDir_, &QPushButton::clicked, this, [this] { Browse(BrowseTarget::PlanetsDir); });
    connect(cmdBrowseGameDir_, &QPushButton::clicked, this, [this] { Browse(BrowseTarget::GameDir); });
    connect(cmdSetDir_, &QPushButton::clicked, this, &DefaultDir::SetDirectories);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

    // The load steps.
    shared_.DefaultDirOpen = kTrue;
    planetsDir_ = shared_.PlanetsDir;
    gameDir_ = shared_.GameDir;
    ShowDirectories();
    if (shared_.GameDir.empty() || shared_.PlanetsDir.empty()) {
        // Without both directories there is nothing to keep (Cancel) and nothing whole to store yet; the
        // close control still leaves without storing.
        cmdSetDir_->setEnabled(false);
        cmdCancel_->setEnabled(false);
    }
    for (QWidget* first : std::initializer_list<QWidget*>{cmdCancel_, cmdBrowsePlanetsDir_}) {
        if (first->isEnabled()) {
            first->setFocus();
            break;
        }
    }
}

void DefaultDir::Browse(BrowseTarget target) {
    if (IsSet(shared_.BrowserOpen)) {
        // The browser is already choosing a directory, and keeps its first target.
        QApplication::beep();
        return;
    }
    shared_.BrowseTargetLabel = target;
    windows_.Open(&SharedState::BrowserOpen);
}

void DefaultDir::ShowDirectories() {
    lblPlanetsDir_->setText(QFile::decodeName(QByteArray::fromStdString(planetsDir_)));
    lblGameDir_->setText(QFile::decodeName(QByteArray::fromStdString(gameDir_)));
}

void DefaultDir::SetBrowseResult(BrowseTarget target, const QString& directory) {
    SetBrowseResult(target, QFile::encodeName(directory).toStdString());
}

void DefaultDir::SetBrowseResult(BrowseTarget target, const std::string& directory) {
    if (target == BrowseTarget::PlanetsDir) {
        planetsDir_ = directory;
    } else if (target == BrowseTarget::GameDir) {
        gameDir_ = directory;
    }
    ShowDirectories();
}

void DefaultDir::BrowserOpened() {
    cmdSetDir_->setEnabled(false);
}

void DefaultDir::BrowserClosed() {
    if (!planetsDir_.empty() && !gameDir_.empty()) {
        cmdSetDir_->setEnabled(true);
    }
}

void DefaultDir::SetDirectories() {
    // A directory that PATHS.LST cannot hold would come back as another one at the next start: refused
    // before anything is stored or written.
    for (const std::string* directory : {&planetsDir_, &gameDir_}) {
        if (std::string problem = PathsListDirectoryProblem(*directory); !problem.empty()) {
            const QString text = "The directory " + QFile::decodeName(QByteArray::fromStdString(*directory)) +
                                 " cannot be set: " + QString::fromStdString(problem) +
                                 ". Please choose or rename another directory.";
            ReportProblem(this, windowTitle(), text);
            return;
        }
    }
    shared_.PlanetsDir = planetsDir_;
    shared_.GameDir = gameDir_;
    const Status written = WritePathsList(shared_);
    if (!written) {
        // The directories hold for this session; the window stays open so the player can try again
        // once the start directory takes the file.
        ReportProblem(this, windowTitle(), QFile::decodeName(QByteArray::fromStdString(written.Message)));
        return;
    }
    close();
}

void DefaultDir::closeEvent(QCloseEvent* event) {
    shared_.DefaultDirOpen = kFalse;
    if (IsSet(shared_.BrowserOpen)) {
        windows_.Unload(&SharedState::BrowserOpen);
    }
    event->accept();
}

} // namespace sky
