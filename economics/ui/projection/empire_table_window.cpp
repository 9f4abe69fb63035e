// The empire table's controls, its database and its saving; see empire_table_window.h.
#include "economics/ui/projection/empire_table_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "economics/core/economic_model.h"
#include "economics/core/empire_table.h"
#include "economics/core/planet_database.h"
#include "economics/ui/economic_sim_window.h"
#include "economics/ui/projection/empire_table_model.h"
#include "shell/core/csv_text.h"
#include "shell/ui/centre_on_screen.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/locale_number_format.h"
#include "shell/ui/native_text.h"
#include "shell/ui/numeric_entry.h"
#include "shell/ui/problem_report.h"

namespace sky {

// Shows one owner's planets in a sortable table and passes a chosen one to the simulator. Refresh
// is the one place that rebuilds the rows: the constructor, the owner list, the turns box, a newly
// read database and a table found out of date all come back to it. It reads the loaded records
// from the shared state and notes which ones it used, for event to compare. Each row keeps its
// record's position in the database, so OpenInSimulator checks that the position still holds the
// same planet number before using it.
EmpireTable::EmpireTable(SharedState& shared, WindowRegistry& windows, QWidget* parent)
    : QMainWindow(parent, Qt::Window), shared_(shared), windows_(windows), format_(LocaleNumberFormat()),
      chooseDatabase_(ChooseDatabaseFileWithDialog), chooseSaveFile_(ChooseCsvFileWithDialog) {
    setObjectName("EmpireTable");
    setWindowTitle("Empire Table");
    setProperty(kHelpSectionProperty, "empire");
    shared_.EmpireTableOpen = kTrue;
    BuildMenus();

    auto* central = new QWidget(this);
    central->setObjectName("EmpireTableClient");
    auto* ownerCaption = new QLabel("&Owner:", central);
    cmbOwner_ = new QComboBox(central);
    cmbOwner_->setObjectName("cmbOwner");
    for (const std::string& race : shared_.RaceNames) {
        cmbOwner_->addItem(FromNative(race));
    }
    cmbOwner_->setCurrentIndex(shared_.CurrentRace);
    ownerCaption->setBuddy(cmbOwner_);
    auto* turnsCaption = new QLabel("&Turns ahead:", central);
    spnTurnsAhead_ = new QSpinBox(central);
    spnTurnsAhead_->setObjectName("spnTurnsAhead");
    spnTurnsAhead_->setRange(1, kMostTableTurns);
    spnTurnsAhead_->setValue(1);
    // A typed number counts when it is committed (Enter or leaving the box), as in every entry field.
    spnTurnsAhead_->setKeyboardTracking(false);
    turnsCaption->setBuddy(spnTurnsAhead_);
    lblPlanetCount_ = new QLabel(central);
    lblPlanetCount_->setObjectName("lblPlanetCount");

    model_ = new EmpireTableModel(format_, this);
    tblEmpire_ = new QTableView(central);
    tblEmpire_->setObjectName("tblEmpire");
    tblEmpire_->setAccessibleName("Planets");
    tblEmpire_->setModel(model_);
    tblEmpire_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblEmpire_->setSelectionMode(QAbstractItemView::SingleSelection);
    tblEmpire_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblEmpire_->setWordWrap(false);
    // Rows of one height: the view then places 32,767 of them without measuring each.
    tblEmpire_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblEmpire_->verticalHeader()->setDefaultSectionSize(tblEmpire_->fontMetrics().height() + 6);
    tblEmpire_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Each column as wide as its heading (and room for the sort mark), measured once: sizing to the
    // contents would measure the rows.
    const QFontMetrics heading(tblEmpire_->horizontalHeader()->font());
    for (int c = 0; c < kEmpireColumnCount; ++c) {
        const int title = heading.horizontalAdvance(EmpireColumnTitle(static_cast<EmpireColumn>(c)));
        // A title 50 pixels wide gives 78 and is raised to 90; one of 100 gives 128.
        tblEmpire_->horizontalHeader()->resizeSection(c, std::max(title + 28, 90));
    }
    // A planet's name holds up to 20 characters: room for that many letters of average width.
    const int name = tblEmpire_->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('n'))) + 12;
    tblEmpire_->horizontalHeader()->resizeSection(static_cast<int>(EmpireColumn::Name), name);
    tblEmpire_->setSortingEnabled(true);
    // Switching sorting on sorts at once by the header's current mark, so the wanted column is set
    // after it. The model remembers this choice, and rows from later refreshes come sorted by it.
    tblEmpire_->sortByColumn(static_cast<int>(EmpireColumn::PlanetNumber), Qt::AscendingOrder);

    auto* top = new QHBoxLayout;
    top->addWidget(ownerCaption);
    top->addWidget(cmbOwner_);
    top->addSpacing(16);
    top->addWidget(turnsCaption);
    top->addWidget(spnTurnsAhead_);
    top->addSpacing(16);
    top->addWidget(lblPlanetCount_, 1);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(tblEmpire_, 1);
    setCentralWidget(central);
    setTabOrder(cmbOwner_, spnTurnsAhead_);
    setTabOrder(spnTurnsAhead_, tblEmpire_);

    entry_ = new NumericEntry(this, format_);
    entry_->EnterActsAsTab({cmbOwner_, spnTurnsAhead_});

    // Connected only after the list is filled and the first values are set, so setting up does not
    // call Refresh for each change; the call below fills the table once.
    connect(cmbOwner_, &QComboBox::currentIndexChanged, this, &EmpireTable::Refresh);
    connect(spnTurnsAhead_, &QSpinBox::valueChanged, this, &EmpireTable::Refresh);
    // A double-click activates the row, and so does Enter, for the player at the keyboard.
    connect(tblEmpire_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            OpenInSimulator(index.row());
        }
    });

    Refresh();
    resize(1000, 560);
    CentreOnScreen(this);
    cmbOwner_->setFocus();
}

EmpireTable::~EmpireTable() = default;

void EmpireTable::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the menu bar inside the window on platforms that would move it to a shared bar of the
    // desktop.
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    QAction* open = file->addAction("&Open Planetary Database");
    open->setObjectName("mnuOpen");
    connect(open, &QAction::triggered, this, &EmpireTable::OpenPlanetaryDatabase);
    QAction* save = file->addAction("Save as &CSV...");
    save->setObjectName("mnuSaveCsv");
    connect(save, &QAction::triggered, this, &EmpireTable::SaveAsCsv);
    file->addSeparator()->setObjectName("mnuDivider1");
    QAction* exit = file->addAction("&Exit");
    exit->setObjectName("mnuExit");
    // Goes through close, so closeEvent clears the open flag here too.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void EmpireTable::Refresh() {
    // The list was filled in the order of RaceNames, so its index is the race's index.
    const auto owner = static_cast<int16_t>(cmbOwner_->currentIndex());
    // The host settings of a fresh simulator: the table compares planets, not one player's settings.
    EconomicState host;
    InitializeValues(host, owner);
    // Stays empty while no database is loaded, which clears the table as well.
    std::vector<EmpireRow> rows;
    if (IsSet(shared_.DatabaseLoaded)) {
        rows = EmpireRows(shared_.Planets, shared_.PlanetNames, owner, spnTurnsAhead_->value(), host);
    }
    // Counted before the move below, after which the contents of rows can no longer be relied on.
    const size_t count = rows.size();
    model_->SetRows(std::move(rows));
    // Kept only to be compared in event; nothing is read through this address, since another read
    // may have replaced the records.
    shownRecords_ = shared_.Planets.data();
    shownCount_ = shared_.Planets.size();
    if (!IsSet(shared_.DatabaseLoaded)) {
        lblPlanetCount_->setText("No planetary database is loaded: choose File, Open Planetary Database.");
    } else {
        // The three texts go in with one arg call, so a percent sign in a race name is not taken
        // for a place marker. With 12 rows from 500 records the label begins "12 of 500 planets".
        lblPlanetCount_->setText(
            QString("%1 of %2 planets belong to %3.")
                .arg(FromDisplayText(FormatGrouped(static_cast<int64_t>(count), format_)),
                     FromDisplayText(FormatGrouped(static_cast<int64_t>(shared_.Planets.size()), format_)),
                     cmbOwner_->currentText()));
    }
}

// Ends early on a cancelled choice, a failed choice and a failed read, with a message for the last
// two; the simulator's list and the table are renewed only after a successful read.
void EmpireTable::OpenPlanetaryDatabase() {
    const DatabaseFileChoice choice = chooseDatabase_(this, FromNative(shared_.GameDir));
    if (choice.Result == DatabaseFileChoice::Outcome::Cancelled) {
        return;
    }
    if (choice.Result == DatabaseFileChoice::Outcome::Failed) {
        ReportProblem(this, kOpenDatabaseTitle, choice.Problem);
        return;
    }
    // A failed read keeps the database read before, and the table with it.
    if (const Status read = ReadPlanetDatabase(shared_, ToNative(choice.Path)); !read) {
        ReportProblem(this, kOpenDatabaseTitle, FromNative(read.Message));
        return;
    }
    // The simulator's planet list offers the database read last, whichever window read it.
    if (auto* simulator = qobject_cast<EconomicSim*>(windows_.Loaded(&SharedState::EconomicSimOpen))) {
        simulator->OfferLoadedDatabase();
    }
    // Needed even when the window stays in front: the rows hold positions in the records just
    // replaced.
    Refresh();
}

// Reads headings and cells through the model, so the lines follow the current sort and the numbers
// carry the display's formatting. One fields list serves every line, since each pass fills all its
// entries. Both conversions give UTF-8.
QByteArray EmpireTable::CsvBytes() const {
    std::string out;
    std::vector<std::string> fields(kEmpireColumnCount);
    for (int c = 0; c < kEmpireColumnCount; ++c) {
        fields[c] = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    }
    AppendCsvLine(out, fields);
    for (int r = 0; r < model_->rowCount(); ++r) {
        for (int c = 0; c < kEmpireColumnCount; ++c) {
            fields[c] = model_->Text(r, c).toUtf8().toStdString();
        }
        AppendCsvLine(out, fields);
    }
    return QByteArray::fromStdString(out);
}

void EmpireTable::SaveAsCsv() {
    // Suggests the game folder, or the start folder when no game folder is set; for owner index 3
    // the name is empire-3.csv.
    const QString suggested = QDir(FromNative(shared_.GameDir.empty() ? shared_.StartDir : shared_.GameDir))
                                  .filePath(QString("empire-%1.csv").arg(cmbOwner_->currentIndex()));
    const QString path = chooseSaveFile_(this, suggested);
    if (path.isEmpty()) {
        return;
    }
    if (const QString problem = SaveWholeFile(path, CsvBytes()); !problem.isEmpty()) {
        ReportProblem(this, kSaveCsvTitle, problem);
    }
}

void EmpireTable::OpenInSimulator(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    // The row is the place on screen; RowAt follows the sort to the planet shown there. The
    // reference points into the model's rows and holds only until the next Refresh.
    const EmpireRow& shown = model_->RowAt(row);
    // The simulator may have opened another database since the table was made.
    if (static_cast<size_t>(shown.Record) >= shared_.Planets.size() ||
        shared_.Planets[static_cast<size_t>(shown.Record)].PlanetNumber != shown.PlanetNumber) {
        Refresh();
        ReportProblem(this, windowTitle(),
                      "The planetary database has changed since the table was made; the table now shows the "
                      "database loaded.");
        return;
    }
    // Copied out before the simulator opens: should anything refresh this table meanwhile, the
    // reference would be left pointing at rows that are gone.
    const int32_t record = shown.Record;
    auto* simulator = qobject_cast<EconomicSim*>(windows_.Open(&SharedState::EconomicSimOpen));
    if (simulator == nullptr) {
        return;
    }
    // After the opening: a simulator that was not open starts with no planet selected.
    shared_.SelectedPlanet = static_cast<int16_t>(record);
    simulator->SetPlanetData();
    // A simulator modelling a planet of the database can offer the database's other planets too.
    simulator->OfferLoadedDatabase();
}

// Compares where the records lie and how many there are with what Refresh last used, so coming
// back to an unchanged database keeps the rows. The event goes on to QMainWindow in either case,
// which does its own work on activation.
bool EmpireTable::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate &&
        (shared_.Planets.data() != shownRecords_ || shared_.Planets.size() != shownCount_)) {
        Refresh();
    }
    return QMainWindow::event(event);
}

void EmpireTable::closeEvent(QCloseEvent* event) {
    shared_.EmpireTableOpen = kFalse;
    event->accept();
}

} // namespace sky
