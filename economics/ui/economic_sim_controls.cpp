// Building and laying out the economic simulator's controls; see economic_sim_controls.h.
#include "economics/ui/economic_sim_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "economics/core/economic_fields.h"
#include "shell/ui/captioned_frame.h"
#include "shell/ui/tool_window_controls.h"

namespace sky {

namespace {

// Creates the simulator's widgets frame by frame, stores their pointers in an EconomicSimControls
// and lays them out in three columns. Builder is a cursor: Frame sets the box that later controls
// are put in, and Caption sets the words that later value labels stand for, so the order of calls
// matters. The three column functions share one Builder and one control set, and place what it
// returns in the grid of the current frame. BuildEconomicSimControls runs them left, middle,
// right, which also fixes the numbers in the Frame1 and label1 names.
class Builder {
public:
    // Keeps a reference to `c`, which must therefore outlive the builder. The four fonts derive
    // from the central widget's font as it is now; a later change to that font does not reach
    // them.
    Builder(QWidget* central, EconomicSimControls& c) : central_(central), c_(c) {
        // Every font sets its weight explicitly, so the children of a frame do not inherit the frame's
        // bold caption font.
        normal_ = central->font();
        normal_.setBold(false);
        bold_ = normal_;
        bold_.setBold(true);
        underlined_ = normal_;
        underlined_.setUnderline(true);
        small_ = normal_;
        // The small font is 85 percent of the normal one: 10 points become 8.5.
        small_.setPointSizeF(normal_.pointSizeF() * 0.85);
    }

    // A frame of the Frame1 array with a bold caption; its children keep the window's own font.
    QGridLayout* Frame(const QString& caption, QVBoxLayout* column) {
        // The size is read before the push, so numbering starts at 0: "Climate Host Settings"
        // becomes Frame1(0) and "Projections for Next Turn", the eighth frame built, Frame1(7).
        // Inserting a frame shifts the numbers of those after it.
        QGroupBox* frame = MakeCaptionedFrame(caption, QString("Frame1(%1)").arg(c_.Frame1.size()), central_);
        c_.Frame1.push_back(frame);
        column->addWidget(frame);
        // From here on new controls get this frame as parent, so a frame must be filled completely
        // before the next one is begun.
        frame_ = frame;
        // Constructing the grid with the frame as its parent installs it as the frame's layout and
        // gives the frame ownership of it.
        auto* grid = new QGridLayout(frame);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        return grid;
    }

    // A fixed text of the label1 array; `buddy` is the field it names. The value labels after it in its
    // row stand for what it says, unless they are told otherwise.
    QLabel* Caption(const QString& text, QWidget* buddy = nullptr, const QFont* font = nullptr) {
        // Remembered without its colon for the value labels that follow: "Climate Death Rate:" is
        // kept as "Climate Death Rate", while the visible text keeps the colon.
        caption_ = text;
        caption_.remove(':');
        auto* label = new QLabel(text, frame_);
        label->setObjectName(QString("label1(%1)").arg(c_.label1.size()));
        label->setFont(font != nullptr ? *font : normal_);
        // The buddy must already exist, so callers create the input first and its caption second.
        // Box sets no accessible name, which leaves this link to tie an edit box to its text.
        if (buddy != nullptr) {
            label->setBuddy(buddy);
        }
        c_.label1.push_back(label);
        return label;
    }

    // Fills the caller's pointer through `slot` and also returns it, so a call can sit directly
    // inside addWidget. With `standsFor` empty the last caption is used, whichever row that came
    // from; a second label in the same row needs its own words to be told apart.
    QLabel* Value(QLabel*& slot, const char* name, Qt::Alignment alignment = Qt::AlignCenter,
                  const QFont* font = nullptr, const QString& standsFor = {}) {
        slot = MakeValueLabel(frame_, name, standsFor.isEmpty() ? caption_ : standsFor, ValueLook{alignment});
        slot->setFont(font != nullptr ? *font : normal_);
        // A minimum width keeps the column from collapsing while a label is empty or shows a short
        // number.
        slot->setMinimumWidth(40);
        return slot;
    }

    // The bar of the input whose row names it; its range and first value are the row's.
    QScrollBar* Bar(QScrollBar*& slot, const char* name, const QString& accessible) {
        // Worked with the mouse, not a stop of the Tab key.
        slot = MakeShortBar(frame_, FieldOfControl(kEconomicFields, name), accessible, BarFocus::ClickOnly);
        return slot;
    }

    // Creates the box without placing it. Callers then pass it to Caption as the buddy and add
    // both to the grid.
    QLineEdit* Box(QLineEdit*& slot, const char* name, int width) {
        slot = new QLineEdit(frame_);
        slot->setObjectName(name);
        slot->setFont(normal_);
        slot->setFixedWidth(width);
        return slot;
    }

    QCheckBox* Check(QCheckBox*& slot, const char* name) {
        slot = new QCheckBox(frame_);
        slot->setObjectName(name);
        // Click focus keeps the check box out of the Tab order, as with the bars.
        slot->setFocusPolicy(Qt::ClickFocus);
        return slot;
    }

    // A list spans its row with no caption beside it, so its accessible name has to be given here.
    QComboBox* List(QComboBox*& slot, const char* name, const QString& accessible) {
        slot = new QComboBox(frame_);
        slot->setObjectName(name);
        slot->setFont(normal_);
        slot->setAccessibleName(accessible);
        return slot;
    }

    // A check box whose text is a separate caption beside it.
    void CheckRow(QGridLayout* grid, int row, QCheckBox*& slot, const char* name, const QString& text) {
        // Check runs in its own statement before Caption because it fills `slot`, which Caption
        // then takes as the buddy. The caption's stretch of 1 gives it the spare width and keeps
        // the box at the left. The pair spans all four grid columns, so it does not widen the
        // first one.
        auto* line = new QHBoxLayout;
        line->addWidget(Check(slot, name));
        line->addWidget(Caption(text, slot), 1);
        grid->addLayout(line, row, 0, 1, 4);
    }

    // The references stay valid as long as the builder does. Caption and Value copy the font into
    // the label, so a pointer to it is needed just for the call.
    const QFont& NormalFont() const { return normal_; }
    const QFont& BoldFont() const { return bold_; }
    const QFont& UnderlinedFont() const { return underlined_; }
    const QFont& SmallFont() const { return small_; }

private:
    QWidget* central_;
    EconomicSimControls& c_;
    // Null until the first call of Frame. A control made before that would have no parent.
    QGroupBox* frame_ = nullptr;
    // Text of the latest caption without colons. Starting a new frame does not clear it.
    QString caption_;
    QFont normal_;
    QFont bold_;
    QFont underlined_;
    QFont small_;
};

// Columns in these grids are caption, value or edit box, bar, and a further figure such as a
// maximum.
void BuildLeftColumn(Builder& b, EconomicSimControls& c, QVBoxLayout* column) {
    QGridLayout* g = b.Frame("Climate Host Settings", column);
    b.CheckRow(g, 0, c.chkClimateLimitsPopulation, "chkClimateLimitsPopulation", "Climate Limits Population");
    g->addWidget(b.Caption("Climate Death Rate:"), 1, 0);
    g->addWidget(b.Value(c.lblClimateDeathRate, "lblClimateDeathRate"), 1, 1);
    g->addWidget(b.Bar(c.vsbClimateDeathRate, "vsbClimateDeathRate", "Climate Death Rate"), 1, 2);
    b.CheckRow(g, 2, c.chkColonistsEatSupplies, "chkColonistsEatSupplies", "Colonists Eat Supplies");

    // Reusing `g` does not lose the previous grid, which belongs to its frame. This call also
    // switches the builder to the new frame.
    g = b.Frame("Planetary Environment", column);
    b.Box(c.txtTemp, "txtTemp", 56);
    g->addWidget(b.Caption("Temperature:", c.txtTemp), 0, 0);
    g->addWidget(c.txtTemp, 0, 1);
    g->addWidget(b.Bar(c.vsbTemp, "vsbTemp", "Temperature"), 0, 2);
    g->addWidget(b.Caption("Climate:"), 1, 0);
    g->addWidget(b.Value(c.lblClimate, "lblClimate", Qt::AlignLeft, &b.BoldFont()), 1, 1, 1, 3);

    g = b.Frame("Surface Structures", column);
    b.Box(c.txtMines, "txtMines", 56);
    g->addWidget(b.Caption("Mines:", c.txtMines), 0, 0);
    g->addWidget(c.txtMines, 0, 1);
    g->addWidget(b.Bar(c.vsbMines, "vsbMines", "Mines"), 0, 2);
    // Named explicitly, since the remembered caption is "Mines", which describes the current
    // number and not the maximum.
    g->addWidget(b.Value(c.lblMaxMines, "lblMaxMines", Qt::AlignCenter, nullptr, "Most mines"), 0, 3);
    b.Box(c.txtFactories, "txtFactories", 56);
    g->addWidget(b.Caption("Factories:", c.txtFactories), 1, 0);
    g->addWidget(c.txtFactories, 1, 1);
    g->addWidget(b.Bar(c.vsbFactories, "vsbFactories", "Factories"), 1, 2);
    g->addWidget(b.Value(c.lblMaxFactories, "lblMaxFactories", Qt::AlignCenter, nullptr, "Most factories"), 1,
                 3);
    b.Box(c.txtSupplies, "txtSupplies", 56);
    g->addWidget(b.Caption("Supplies in Stock:", c.txtSupplies), 2, 0);
    g->addWidget(c.txtSupplies, 2, 1);
    g->addWidget(b.Bar(c.vsbSupplies, "vsbSupplies", "Supplies in Stock"), 2, 2);

    g = b.Frame("Mineral Densities", column);
    // One row of the mineral table. The slots are pointers to the members of `c`, because the
    // widgets do not exist yet when the table is filled; Value and Bar write through them.
    struct Mineral {
        const char* Caption;
        const char* Accessible;
        const char* Amounts;
        QLabel** Density;
        const char* DensityName;
        QScrollBar** Bar;
        const char* BarName;
        QLabel** Stats;
        const char* StatsName;
    };
    const Mineral minerals[] = {
        {"Neu:", "Neutronium density", "Neutronium on the surface and in the ground", &c.lblFuelDensity,
         "lblFuelDensity", &c.vsbFuelDensity, "vsbFuelDensity", &c.lblFuelStats, "lblFuelStats"},
        {"Dur:", "Duranium density", "Duranium on the surface and in the ground", &c.lblDurDensity,
         "lblDurDensity", &c.vsbDurDensity, "vsbDurDensity", &c.lblDurStats, "lblDurStats"},
        {"Tri:", "Tritanium density", "Tritanium on the surface and in the ground", &c.lblTriDensity,
         "lblTriDensity", &c.vsbTriDensity, "vsbTriDensity", &c.lblTriStats, "lblTriStats"},
        {"Mol:", "Molybdenum density", "Molybdenum on the surface and in the ground", &c.lblMolDensity,
         "lblMolDensity", &c.vsbMolDensity, "vsbMolDensity", &c.lblMolStats, "lblMolStats"},
    };
    int row = 0;
    // Both labels of a row override the remembered caption, which would be just "Neu" for the
    // density and the amounts alike.
    for (const Mineral& m : minerals) {
        g->addWidget(b.Caption(m.Caption), row, 0);
        g->addWidget(b.Value(*m.Density, m.DensityName, Qt::AlignCenter, nullptr, m.Accessible), row, 1);
        g->addWidget(b.Bar(*m.Bar, m.BarName, m.Accessible), row, 2);
        g->addWidget(b.Value(*m.Stats, m.StatsName, Qt::AlignCenter, &b.SmallFont(), m.Amounts), row, 3);
        ++row;
    }
    // The stretch takes the surplus height when another column is taller, so the frames stay
    // together at the top.
    column->addStretch(1);
}

void BuildMiddleColumn(Builder& b, EconomicSimControls& c, QVBoxLayout* column) {
    QGridLayout* g = b.Frame("Colonist Information", column);
    g->addWidget(b.List(c.cmbColonistRace, "cmbColonistRace", "Colonist race"), 0, 0, 1, 4);
    b.Box(c.txtColonistPopulation, "txtColonistPopulation", 96);
    g->addWidget(b.Caption("Population:", c.txtColonistPopulation), 1, 0);
    g->addWidget(c.txtColonistPopulation, 1, 1, 1, 2);
    // Shares the population row, so it gets its own words; otherwise it would stand for
    // "Population" although it shows a percentage.
    g->addWidget(b.Value(c.lblColonistPercentMaxPop, "lblColonistPercentMaxPop", Qt::AlignCenter, nullptr,
                         "Colonists in percent of the most"),
                 1, 3);
    g->addWidget(b.Caption("Max Population:"), 2, 0);
    g->addWidget(b.Value(c.lblColonistMaxPopulation, "lblColonistMaxPopulation"), 2, 1, 1, 2);
    g->addWidget(b.Caption("Race Tax Modifier:"), 3, 0);
    g->addWidget(b.Value(c.lblRaceTaxModifier, "lblRaceTaxModifier"), 3, 1);
    g->addWidget(b.Bar(c.vsbRaceTaxModifier, "vsbRaceTaxModifier", "Race Tax Modifier"), 3, 2);
    g->addWidget(b.Caption("Tax Rate:"), 4, 0);
    g->addWidget(b.Value(c.lblColonistTax, "lblColonistTax"), 4, 1);
    // The bar's name says whose tax it is, because the native frame has a "Tax Rate:" row as well.
    g->addWidget(b.Bar(c.vsbColonistTax, "vsbColonistTax", "Colonist tax rate"), 4, 2);
    g->addWidget(b.Caption("Income:"), 5, 0);
    g->addWidget(b.Value(c.lblColonistIncome, "lblColonistIncome", Qt::AlignRight), 5, 1, 1, 2);
    g->addWidget(b.Caption("Happiness:"), 6, 0);
    g->addWidget(b.Value(c.lblColonistHappiness, "lblColonistHappiness"), 6, 1);
    g->addWidget(b.Bar(c.vsbColonistHappiness, "vsbColonistHappiness", "Colonist happiness"), 6, 2);
    g->addWidget(b.Value(c.lblColonistAttitude, "lblColonistAttitude", Qt::AlignCenter, &b.BoldFont(),
                         "Colonist attitude"),
                 6, 3);

    g = b.Frame("Native Race Information", column);
    g->addWidget(b.List(c.cmbNativeRace, "cmbNativeRace", "Native race"), 0, 0, 1, 4);
    // The second list pushes the population rows one down compared with the colonist frame. That
    // frame has the race tax modifier in row 3 instead, so tax, income and happiness are in rows 4
    // to 6 in both.
    g->addWidget(b.List(c.cmbNativeGovernment, "cmbNativeGovernment", "Native government"), 1, 0, 1, 4);
    b.Box(c.txtNativePopulation, "txtNativePopulation", 96);
    g->addWidget(b.Caption("Population:", c.txtNativePopulation), 2, 0);
    g->addWidget(c.txtNativePopulation, 2, 1, 1, 2);
    g->addWidget(b.Value(c.lblNativePercentMaxPop, "lblNativePercentMaxPop", Qt::AlignCenter, nullptr,
                         "Natives in percent of the most"),
                 2, 3);
    g->addWidget(b.Caption("Max Population:"), 3, 0);
    g->addWidget(b.Value(c.lblNativeMaxPopulation, "lblNativeMaxPopulation"), 3, 1, 1, 2);
    g->addWidget(b.Caption("Tax Rate:"), 4, 0);
    g->addWidget(b.Value(c.lblNativeTax, "lblNativeTax"), 4, 1);
    g->addWidget(b.Bar(c.vsbNativeTax, "vsbNativeTax", "Native tax rate"), 4, 2);
    g->addWidget(b.Caption("Income:"), 5, 0);
    g->addWidget(b.Value(c.lblNativeIncome, "lblNativeIncome", Qt::AlignRight), 5, 1, 1, 2);
    g->addWidget(b.Caption("Happiness:"), 6, 0);
    g->addWidget(b.Value(c.lblNativeHappiness, "lblNativeHappiness"), 6, 1);
    g->addWidget(b.Bar(c.vsbNativeHappiness, "vsbNativeHappiness", "Native happiness"), 6, 2);
    g->addWidget(
        b.Value(c.lblNativeAttitude, "lblNativeAttitude", Qt::AlignCenter, &b.BoldFont(), "Native attitude"),
        6, 3);
    column->addStretch(1);
}

// Needs `central` besides the builder because the two buttons at the bottom belong to no frame.
void BuildRightColumn(Builder& b, EconomicSimControls& c, QVBoxLayout* column, QWidget* central) {
    QGridLayout* g = b.Frame("Hissssss Mission", column);
    b.CheckRow(g, 0, c.chkHissMissionEnabled, "chkHissMissionEnabled", "Hissssss Mission Enabled");
    // These two captions are not of the label1 array: they stay enabled while their bars are greyed.
    QWidget* frame = c.Frame1.back();
    // Made without Caption, so these texts take no label1 number and do not update the remembered
    // caption. Their parent is the last frame pushed, which is right until Frame is called again.
    c.lblHissEffectText = new QLabel("Effect of Hissssssing:", frame);
    c.lblHissEffectText->setObjectName("lblHissEffectText");
    c.lblHissEffectText->setFont(b.NormalFont());
    g->addWidget(c.lblHissEffectText, 1, 0);
    // The explicit name is needed here: the remembered caption is still "Hissssss Mission Enabled"
    // from the check row above.
    g->addWidget(b.Value(c.lblHissEffect, "lblHissEffect", Qt::AlignCenter, nullptr, "Effect of Hissssssing"),
                 1, 1);
    g->addWidget(b.Bar(c.vsbHissEffect, "vsbHissEffect", "Effect of Hissssssing"), 1, 2);
    c.lblShipsHissingText = new QLabel("# of Hissssssing Ships:", frame);
    c.lblShipsHissingText->setObjectName("lblShipsHissingText");
    c.lblShipsHissingText->setFont(b.NormalFont());
    g->addWidget(c.lblShipsHissingText, 2, 0);
    g->addWidget(
        b.Value(c.lblShipsHissing, "lblShipsHissing", Qt::AlignCenter, nullptr, "# of Hissssssing Ships"), 2,
        1);
    g->addWidget(b.Bar(c.vsbShipsHissing, "vsbShipsHissing", "# of Hissssssing Ships"), 2, 2);

    g = b.Frame("Projections for Next Turn", column);
    int row = 0;
    // Each figure stands for its heading and its caption together ("Population Growth: Colonist").
    QString topic;
    // Sets the topic for the lines below it and moves to the next row. Both lambdas advance the
    // same `row`: the first heading takes row 0, its two lines rows 1 and 2, the next heading row
    // 3.
    const auto heading = [&](const QString& text) {
        topic = text;
        g->addWidget(b.Caption(text, nullptr, &b.UnderlinedFont()), row++, 0, 1, 3);
    };
    // Adds one figure, with an optional second label in column 2. `extra` and `extraName` go
    // together; a null `extraFont` means the normal font.
    const auto line = [&](const QString& caption, QLabel*& value, const char* name, QLabel** extra = nullptr,
                          const char* extraName = nullptr, const QFont* extraFont = nullptr,
                          const QString& extraStandsFor = {}) {
        g->addWidget(b.Caption(caption), row, 0);
        // Under "Population Happiness" the caption "Colonist:" gives "Population Happiness:
        // Colonist", and its extra label adds " attitude". The colon is removed from a copy
        // because remove() changes the string in place.
        const QString standsFor = topic + ": " + QString(caption).remove(':');
        g->addWidget(b.Value(value, name, Qt::AlignRight, nullptr, standsFor), row, 1);
        if (extra != nullptr) {
            g->addWidget(b.Value(*extra, extraName, Qt::AlignLeft, extraFont, standsFor + extraStandsFor),
                         row, 2);
        }
        ++row;
    };
    heading("Economic/Industrial Production");
    line("Totoal Tax Income:", c.lblTotalIncome, "lblTotalIncome");
    line("Supplies in Stock:", c.lblNewSupplies, "lblNewSupplies");
    heading("Population Happiness");
    line("Colonist:", c.lblNewColonistHappiness, "lblNewColonistHappiness", &c.lblColonistNewAttitude,
         "lblColonistNewAttitude", &b.BoldFont(), " attitude");
    line("Native:", c.lblNewNativeHappiness, "lblNewNativeHappiness", &c.lblNativeNewAttitude,
         "lblNativeNewAttitude", &b.BoldFont(), " attitude");
    heading("Population Growth");
    line("Colonist:", c.lblColonistGrowth, "lblColonistGrowth", &c.lblColonistGrowthClans,
         "lblColonistGrowthClans", nullptr, " in clans");
    line("Native:", c.lblNativeGrowth, "lblNativeGrowth", &c.lblNativeGrowthClans, "lblNativeGrowthClans",
         nullptr, " in clans");
    heading("Mineral Mine Production");
    const std::pair<const char*, QLabel**> outputs[] = {
        {"Neu:", &c.lblNeutroniumOutput},
        {"Dur:", &c.lblDuraniumOutput},
        {"Tri:", &c.lblTritaniumOutput},
        {"Mol:", &c.lblMolybdenumOutput},
    };
    // Matched to `outputs` by index, so both arrays must keep the same order and length.
    const char* outputNames[] = {"lblNeutroniumOutput", "lblDuraniumOutput", "lblTritaniumOutput",
                                 "lblMolybdenumOutput"};
    // Written out instead of using `line`, since these values are left-aligned, small and two
    // columns wide. `topic` still holds the last heading, so the first stands for "Mineral Mine
    // Production: Neu".
    for (int i = 0; i < 4; ++i) {
        g->addWidget(b.Caption(outputs[i].first), row, 0);
        g->addWidget(b.Value(*outputs[i].second, outputNames[i], Qt::AlignLeft, &b.SmallFont(),
                             topic + ": " + QString(outputs[i].first).remove(':')),
                     row, 1, 1, 2);
        ++row;
    }
    // Spare width goes to the last column, leaving captions and right-aligned figures close
    // together.
    g->setColumnStretch(2, 1);
    column->addStretch(1);

    // Added after the stretch, so the buttons sit at the bottom of the column whatever its height.
    // The ampersands make Alt+D and Alt+X their shortcuts on platforms that use mnemonics.
    auto* buttons = new QHBoxLayout;
    c.cmdResetDefaults = new QPushButton("Reset &Defaults", central);
    c.cmdResetDefaults->setObjectName("cmdResetDefaults");
    c.cmdExitSimulator = new QPushButton("E&xit Simulator", central);
    c.cmdExitSimulator->setObjectName("cmdExitSimulator");
    buttons->addWidget(c.cmdResetDefaults);
    buttons->addWidget(c.cmdExitSimulator);
    column->addLayout(buttons);
}

} // namespace

// The result holds plain pointers. The widgets belong to `central` and its frames through Qt's
// parent ownership, so the pointers are valid no longer than those widgets are.
EconomicSimControls BuildEconomicSimControls(QWidget* central) {
    EconomicSimControls c;
    Builder b(central, c);
    // Becomes the layout of `central`, which must not have one already. The three columns are
    // nested in it before they are filled, so widgets added to them get `central` as parent.
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    // Changing the order of these three calls would renumber the frames and captions, and with
    // them the object names that other code may look up.
    BuildLeftColumn(b, c, left);
    BuildMiddleColumn(b, c, middle);
    BuildRightColumn(b, c, right, central);
    return c;
}

} // namespace sky
