// Texts of the economic simulator; see economic_display.h. The texts are written into the strings of the
// list in place: the window rewrites all of them at every step of a scroll bar, and strings that keep
// their storage from the step before need no allocation.
#include "economics/core/economic_display.h"

#include "economics/core/climate.h"
#include "shell/core/windows_1252.h"

namespace sky {

namespace {

// Turns the simulator's state into a list of named texts, one for each control plus the window
// caption. A writer hands out the list's strings one after another, and small formatters append
// numbers and units to them. A list filled by an earlier call is reused by position, so the calls
// must come in the same order every time. The count must equal the number of texts handed out:
// with any other value a filled list would not be recognised and would be rebuilt at each call.
constexpr size_t kTextCount = 48;
constexpr const char* kFirstControl = "lblClimateDeathRate";

// Hands out the list's texts in order, each emptied. A list filled before keeps its names; any other is
// rebuilt, naming each entry as it is handed out.
class TextWriter {
public:
    // A list counts as filled before if its size and its first and last names match; the names
    // between are not compared. The size is tested first, so front() and back() are not reached on
    // an empty list.
    explicit TextWriter(ControlTexts& texts)
        : texts_(texts), naming_(texts.size() != kTextCount || texts.front().first != kFirstControl ||
                                 texts.back().first != kCaptionKey) {
        if (naming_) {
            texts_.clear();
            // Room for the whole list up front means that adding entries does not move the strings
            // already handed out.
            texts_.reserve(kTextCount);
        }
    }

    // When a list is reused the control name is ignored and only the position counts. A call that
    // is skipped on some condition would therefore shift every later text to the wrong control,
    // which is why a label without content is still handed out, and left empty.
    std::string& operator()(const char* control) {
        if (naming_) {
            texts_.emplace_back(control, std::string());
            return texts_.back().second;
        }
        std::string& text = texts_[next_++].second;
        // clear() drops the old text but in practice keeps its storage, and the formatters rely on
        // it because they only append.
        text.clear();
        return text;
    }

private:
    ControlTexts& texts_;
    bool naming_;
    size_t next_ = 0;
};

void Percent(std::string& out, int64_t n) {
    AppendS(out, n);
    out.push_back('%');
}

// A percent of 0 means no people (or no capacity) and leaves its label empty.
void PercentOrEmpty(std::string& out, int64_t n) {
    if (n != 0) {
        Percent(out, n);
    }
}

void Money(std::string& out, int64_t n) {
    AppendS(out, n);
    out.append(" MC");
}

void Growth(std::string& out, float percent, const NumberFormat& format) {
    AppendFixed(out, static_cast<double>(percent), 2, format);
    out.push_back('%');
}

void Clans(std::string& out, int32_t n, const NumberFormat& format) {
    out.push_back('(');
    AppendGrouped(out, n, format);
    out.append(" clans)");
}

void Maximum(std::string& out, int64_t n) {
    out.append("(Max=");
    AppendS(out, n);
    out.push_back(')');
}

// The three figures are the amount mined, the amount on the surface and their sum.
void MineralOutput(std::string& out, int16_t mined, int32_t onSurface) {
    AppendS(out, mined);
    out.append("KT + ");
    AppendS(out, onSurface);
    out.append("KT = ");
    // The sum is formed in 64 bits, so a surface amount near the 32-bit limit does not overflow:
    // 2147483647 plus 10 gives 2147483657.
    AppendS(out, static_cast<int64_t>(onSurface) + mined);
    out.append("KT");
}

void MineralStats(std::string& out, int32_t onSurface, int32_t inGround) {
    out.push_back('(');
    AppendS(out, onSurface);
    out.append("KT/");
    AppendS(out, inGround);
    out.append("KT )");
}

} // namespace

// The first text must be kFirstControl and the last kCaptionKey, since the writer recognises a
// filled list by these two.
void WriteEconomicDisplayTexts(const EconomicState& s, const NumberFormat& format, ControlTexts& texts) {
    TextWriter text(texts);
    // The modifier is shown as the single the game divides it into.
    const float taxModifier = static_cast<float>(s.RaceTaxModifier / 10.0);

    Percent(text(kFirstControl), s.ClimateDeathRate);
    AppendP(text("txtTemp"), s.Temperature);
    text("lblClimate").append(ClimateBandOf(s.Temperature).Name);
    AppendP(text("txtMines"), s.Mines);
    Maximum(text("lblMaxMines"), s.MaxMines);
    AppendP(text("txtFactories"), s.Factories);
    Maximum(text("lblMaxFactories"), s.MaxFactories);
    AppendP(text("txtSupplies"), s.Supplies);
    Percent(text("lblFuelDensity"), s.NeutroniumDensity);
    Percent(text("lblDurDensity"), s.DuraniumDensity);
    Percent(text("lblTriDensity"), s.TritaniumDensity);
    Percent(text("lblMolDensity"), s.MolybdenumDensity);
    AppendGrouped(text("txtColonistPopulation"), s.ColonistPopulation, format);
    PercentOrEmpty(text("lblColonistPercentMaxPop"), s.ColonistPercentOfMax);
    AppendGrouped(text("lblColonistMaxPopulation"), s.MaxColonists, format);
    // The state holds the modifier in tenths, so 20 is shown as 2 with one decimal.
    AppendFixed(text("lblRaceTaxModifier"), static_cast<double>(taxModifier), 1, format);
    Percent(text("lblColonistTax"), s.ColonistTax);
    Money(text("lblColonistIncome"), s.ColonistIncome);
    AppendP(text("lblColonistHappiness"), s.ColonistHappiness);
    text("lblColonistAttitude").append(s.ColonistAttitude);
    AppendGrouped(text("txtNativePopulation"), s.NativePopulation, format);
    AppendGrouped(text("lblNativeMaxPopulation"), s.MaxNatives, format);
    PercentOrEmpty(text("lblNativePercentMaxPop"), s.NativePercentOfMax);
    Percent(text("lblNativeTax"), s.NativeTax);
    Money(text("lblNativeIncome"), s.NativeIncome);
    AppendP(text("lblNativeHappiness"), s.NativeHappiness);
    text("lblNativeAttitude").append(s.NativeAttitude);
    AppendP(text("lblHissEffect"), s.HissEffect);
    AppendP(text("lblShipsHissing"), s.ShipsHissing);
    Money(text("lblTotalIncome"), s.TotalIncome);
    // The reference is kept because two pieces go into the same text; a second call for it would
    // move on to the next entry.
    std::string& supplies = text("lblNewSupplies");
    AppendS(supplies, s.NewSupplies);
    supplies.append(" KT");
    AppendP(text("lblNewColonistHappiness"), s.NewColonistHappiness);
    text("lblColonistNewAttitude").append(s.ColonistNewAttitude);
    AppendP(text("lblNewNativeHappiness"), s.NewNativeHappiness);
    text("lblNativeNewAttitude").append(s.NativeNewAttitude);
    Growth(text("lblColonistGrowth"), s.ColonistGrowth, format);
    Clans(text("lblColonistGrowthClans"), s.ColonistGrowthClans, format);
    Growth(text("lblNativeGrowth"), s.NativeGrowth, format);
    Clans(text("lblNativeGrowthClans"), s.NativeGrowthClans, format);
    MineralOutput(text("lblNeutroniumOutput"), s.NeutroniumMined, s.NeutroniumOnSurface);
    MineralOutput(text("lblDuraniumOutput"), s.DuraniumMined, s.DuraniumOnSurface);
    MineralOutput(text("lblTritaniumOutput"), s.TritaniumMined, s.TritaniumOnSurface);
    MineralOutput(text("lblMolybdenumOutput"), s.MolybdenumMined, s.MolybdenumOnSurface);
    MineralStats(text("lblFuelStats"), s.NeutroniumOnSurface, s.NeutroniumInGround);
    MineralStats(text("lblDurStats"), s.DuraniumOnSurface, s.DuraniumInGround);
    MineralStats(text("lblTriStats"), s.TritaniumOnSurface, s.TritaniumInGround);
    MineralStats(text("lblMolStats"), s.MolybdenumOnSurface, s.MolybdenumInGround);
    std::string& caption = text(kCaptionKey);
    caption.append("Planetary Economic Simulator - ");
    // The name is the game file's 8-bit text; the display's texts are UTF-8.
    AppendWindows1252AsUtf8(caption, s.PlanetName);
}

// Starts from an empty list, so every entry is created and named.
ControlTexts EconomicDisplayTexts(const EconomicState& state, const NumberFormat& format) {
    ControlTexts texts;
    WriteEconomicDisplayTexts(state, format, texts);
    return texts;
}

// Also stores the climate name in the state, taken from the same band as the label, so the two
// agree after a temperature change. WriteEconomicDisplayTexts leaves the state untouched.
void DisplayValues(EconomicState& state, const NumberFormat& format, ControlTexts& texts) {
    state.ClimateName = ClimateBandOf(state.Temperature).Name;
    WriteEconomicDisplayTexts(state, format, texts);
}

ControlTexts DisplayValues(EconomicState& state, const NumberFormat& format) {
    ControlTexts texts;
    DisplayValues(state, format, texts);
    return texts;
}

// Taken from the same band as the climate's name, so word and colour change at the same
// temperatures: 84 is still "Tropical" in kGood, 85 is "Desert" in kBad.
Rgb ClimateColour(const EconomicState& state) {
    return ClimateBandOf(state.Temperature).Colour;
}

} // namespace sky
