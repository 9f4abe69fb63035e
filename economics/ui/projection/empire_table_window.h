// EmpireTable, every planet of one owner in the database loaded, some turns ahead, in one sortable table:
// the figures of each planet's projection and the tax rates its peoples bear. A double-click models the
// planet in the economic simulator, as picking it from the planet list does; "Save as CSV" writes what
// the table shows.
//
// How a value travels: the owner list and the turns box store their choice and ask the core for the rows
// (EmpireRows, the simulator's own path of choosing each planet, carried forward by the projection
// engine); the model hands the view the core's texts for the rows on screen, and sorts by the core's
// order. The window computes nothing itself.
#pragma once

#include <QMainWindow>

#include "economics/ui/database_file_dialog.h"
#include "economics/ui/projection/csv_save.h"
#include "shell/core/number_format.h"
#include "shell/core/shared_state.h"
#include "shell/ui/window_registry.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace sky {

class EmpireTableModel;
class NumericEntry;

inline constexpr int kMostTableTurns = 100;

class EmpireTable : public QMainWindow {
    Q_OBJECT
public:
    EmpireTable(SharedState& shared, WindowRegistry& windows, QWidget* parent = nullptr);
    ~EmpireTable() override;

    // Makes the rows anew from the database, the owner and the turns chosen.
    void Refresh();
    void OpenPlanetaryDatabase();
    void SaveAsCsv();
    // Models the planet shown in `row` in the economic simulator, opening the simulator if need be.
    void OpenInSimulator(int row);

    // The table as CSV: the headings, then every row as the view shows it, in its order.
    QByteArray CsvBytes() const;

    void SetDatabaseFileChooser(DatabaseFileChooser chooser) { chooseDatabase_ = std::move(chooser); }
    void SetSaveFileChooser(SaveFileChooser chooser) { chooseSaveFile_ = std::move(chooser); }

    EmpireTableModel* Model() const { return model_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Coming to the front after another database was read (by the simulator, say), the table is made anew.
    bool event(QEvent* event) override;

private:
    void BuildMenus();

    SharedState& shared_;
    WindowRegistry& windows_;
    NumberFormat format_;
    NumericEntry* entry_ = nullptr;
    QComboBox* cmbOwner_ = nullptr;
    QSpinBox* spnTurnsAhead_ = nullptr;
    QLabel* lblPlanetCount_ = nullptr;
    QTableView* tblEmpire_ = nullptr;
    EmpireTableModel* model_ = nullptr;
    DatabaseFileChooser chooseDatabase_;
    SaveFileChooser chooseSaveFile_;
    // The records the rows were made from; a read replaces them with new ones.
    const PlanetRecord* shownRecords_ = nullptr;
    size_t shownCount_ = 0;
};

} // namespace sky
