// The controls of the planetary economic simulator, built and laid out in three columns of frames. The
// window keeps this record of pointers and wires the handlers; building the widgets lives apart so that
// the window's own file holds only what happens when the player works them.
#pragma once

#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace sky {

struct EconomicSimControls {
    // Climate Host Settings
    QCheckBox* chkClimateLimitsPopulation = nullptr;
    QLabel* lblClimateDeathRate = nullptr;
    QScrollBar* vsbClimateDeathRate = nullptr;
    QCheckBox* chkColonistsEatSupplies = nullptr;
    // Planetary Environment
    QLineEdit* txtTemp = nullptr;
    QScrollBar* vsbTemp = nullptr;
    QLabel* lblClimate = nullptr;
    // Surface Structures
    QLineEdit* txtMines = nullptr;
    QScrollBar* vsbMines = nullptr;
    QLabel* lblMaxMines = nullptr;
    QLineEdit* txtFactories = nullptr;
    QScrollBar* vsbFactories = nullptr;
    QLabel* lblMaxFactories = nullptr;
    QLineEdit* txtSupplies = nullptr;
    QScrollBar* vsbSupplies = nullptr;
    // Mineral Densities
    QLabel* lblFuelDensity = nullptr;
    QScrollBar* vsbFuelDensity = nullptr;
    QLabel* lblFuelStats = nullptr;
    QLabel* lblDurDensity = nullptr;
    QScrollBar* vsbDurDensity = nullptr;
    QLabel* lblDurStats = nullptr;
    QLabel* lblTriDensity = nullptr;
    QScrollBar* vsbTriDensity = nullptr;
    QLabel* lblTriStats = nullptr;
    QLabel* lblMolDensity = nullptr;
    QScrollBar* vsbMolDensity = nullptr;
    QLabel* lblMolStats = nullptr;
    // Colonist Information
    QComboBox* cmbColonistRace = nullptr;
    QLineEdit* txtColonistPopulation = nullptr;
    QLabel* lblColonistPercentMaxPop = nullptr;
    QLabel* lblColonistMaxPopulation = nullptr;
    QLabel* lblRaceTaxModifier = nullptr;
    QScrollBar* vsbRaceTaxModifier = nullptr;
    QLabel* lblColonistTax = nullptr;
    QScrollBar* vsbColonistTax = nullptr;
    QLabel* lblColonistIncome = nullptr;
    QLabel* lblColonistHappiness = nullptr;
    QScrollBar* vsbColonistHappiness = nullptr;
    QLabel* lblColonistAttitude = nullptr;
    // Native Race Information
    QComboBox* cmbNativeRace = nullptr;
    QComboBox* cmbNativeGovernment = nullptr;
    QLineEdit* txtNativePopulation = nullptr;
    QLabel* lblNativePercentMaxPop = nullptr;
    QLabel* lblNativeMaxPopulation = nullptr;
    QLabel* lblNativeTax = nullptr;
    QScrollBar* vsbNativeTax = nullptr;
    QLabel* lblNativeIncome = nullptr;
    QLabel* lblNativeHappiness = nullptr;
    QScrollBar* vsbNativeHappiness = nullptr;
    QLabel* lblNativeAttitude = nullptr;
    // Hissssss Mission
    QCheckBox* chkHissMissionEnabled = nullptr;
    QLabel* lblHissEffectText = nullptr;
    QLabel* lblHissEffect = nullptr;
    QScrollBar* vsbHissEffect = nullptr;
    QLabel* lblShipsHissingText = nullptr;
    QLabel* lblShipsHissing = nullptr;
    QScrollBar* vsbShipsHissing = nullptr;
    // Projections for Next Turn
    QLabel* lblTotalIncome = nullptr;
    QLabel* lblNewSupplies = nullptr;
    QLabel* lblNewColonistHappiness = nullptr;
    QLabel* lblColonistNewAttitude = nullptr;
    QLabel* lblNewNativeHappiness = nullptr;
    QLabel* lblNativeNewAttitude = nullptr;
    QLabel* lblColonistGrowth = nullptr;
    QLabel* lblColonistGrowthClans = nullptr;
    QLabel* lblNativeGrowth = nullptr;
    QLabel* lblNativeGrowthClans = nullptr;
    QLabel* lblNeutroniumOutput = nullptr;
    QLabel* lblDuraniumOutput = nullptr;
    QLabel* lblTritaniumOutput = nullptr;
    QLabel* lblMolybdenumOutput = nullptr;
    // Buttons
    QPushButton* cmdResetDefaults = nullptr;
    QPushButton* cmdExitSimulator = nullptr;

    // The control arrays Frame1 and label1, by index.
    std::vector<QGroupBox*> Frame1;
    std::vector<QLabel*> label1;
};

// Builds every control as a child of `central` and lays them out. Scroll bars, check boxes and lists get
// their initial values; the lists stay empty (the window fills them as it loads).
EconomicSimControls BuildEconomicSimControls(QWidget* central);

} // namespace sky
