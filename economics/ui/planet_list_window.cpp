// The planet list's load, pick and unload steps; see planet_list_window.h.
#include "economics/ui/planet_list_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "economics/core/planet_selection.h"
#include "economics/ui/economic_sim_window.h"
#include "economics/ui/planet_list_model.h"

namespace sky {

namespace {

EconomicSim* Simulator(const WindowRegistry& windows) {
    return qobject_cast<EconomicSim*>(windows.Loaded(&SharedState::EconomicSimOpen));
}

} // namespace

PlanetList::PlanetList(SharedState& shared, WindowRegistry& windows, QWidget* parent)
    // A dialog of its parent: fixed border, no minimise or maximise button, no place in the taskbar.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      shared_(shared), windows_(windows) {
    setObjectName("PlanetList");
    setWindowTitle("Select Planet to Model");

    lstPlanetList_ = new QListView(this);
    lstPlanetList_->setObjectName("lstPlanetList");
    lstPlanetList_->setAccessibleName("Planets");
    lstPlanetList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the same font: the view measures one row instead of each of them.
    lstPlanetList_->setUniformItemSizes(true);
    // The names are padded to 20 characters; a fixed-pitch font keeps the padding honest.
    QFont names = font();
    names.setFamily("Monospace");
    names.setStyleHint(QFont::TypeWriter);
    lstPlanetList_->setFont(names);
    lstPlanetList_->setMinimumSize(QFontMetrics(names).horizontalAdvance(QString(24, 'M')), 240);

    cmdSelect_ = new QPushButton("&Select", this);
    cmdSelect_->setObjectName("cmdSelect");
    cmdSort_ = new QPushButton("Sor&t", this);
    cmdSort_->setObjectName("cmdSort");
    // The list is always in order; the button is there but has nothing to do.
    cmdSort_->setEnabled(false);
    cmdCancel_ = new QPushButton("&Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelect_);
    buttons->addWidget(cmdSort_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstPlanetList_, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(lstPlanetList_, cmdSelect_);
    setTabOrder(cmdSelect_, cmdCancel_);

    connect(cmdSelect_, &QPushButton::clicked, this, &PlanetList::SelectListedPlanet);
    connect(lstPlanetList_, &QListView::doubleClicked, this, &PlanetList::SelectListedPlanet);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

    // The load steps.
    shared_.PlanetListOpen = kTrue;
    if (EconomicSim* sim = Simulator(windows_)) {
        sim->SetPlanetMenusEnabled(false);
    }
    names_ = new PlanetListModel(shared_, this);
    lstPlanetList_->setModel(names_);
    lstPlanetList_->setFocus();
}

void PlanetList::SelectListedPlanet() {
    const QModelIndexList selected = lstPlanetList_->selectionModel()->selectedIndexes();
    const std::string name = selected.isEmpty() ? std::string() : names_->Name(selected.front());
    const int16_t index = FindListedPlanet(shared_, name);
    if (index >= 0) {
        if (EconomicSim* sim = Simulator(windows_)) {
            shared_.SelectedPlanet = index;
            sim->SetPlanetData();
        }
    }
    close();
}

void PlanetList::closeEvent(QCloseEvent* event) {
    shared_.PlanetListOpen = kFalse;
    // When the simulator itself is closing (or the main window's sweep has closed it), there is no menu
    // to give back, and asking the registry would not bring the simulator back.
    if (EconomicSim* sim = Simulator(windows_)) {
        sim->SetPlanetMenusEnabled(true);
    }
    event->accept();
}

} // namespace sky
