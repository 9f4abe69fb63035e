// Texts of the economic simulator; see economic_display.h.
#include "economics/core/economic_display.h"

#include "economics/core/climate.h"

namespace sky {

namespace {

std::string Percent(int64_t n) {
    return S(n) + "%";
}

// A percent of 0 means no people (or no capacity) and leaves its label empty.
std::string PercentOrEmpty(int64_t n) {
    return n == 0 ? std::string() : Percent(n);
}

std::string MineralOutput(int16_t mined, int32_t onSurface) {
    return S(mined) + "KT + " + S(onSurface) + "KT = " + S(static_cast<int64_t>(onSurface) + mined) + "KT";
}

std::string MineralStats(int32_t onSurface, int32_t inGround) {
    return "(" + S(onSurface) + "KT/" + S(inGround) + "KT )";
}

} // namespace

ControlTexts EconomicDisplayTexts(const EconomicState& s, const NumberFormat& format) {
    const auto grouped = [&](int64_t n) { return FormatGrouped(n, format); };
    const auto growth = [&](float percent) {
        return FormatFixed(static_cast<double>(percent), 2, format) + "%";
    };
    const auto clans = [&](int32_t n) { return "(" + grouped(n) + " clans)"; };
    // The modifier is shown as the single the game divides it into.
    const float taxModifier = static_cast<float>(s.RaceTaxModifier / 10.0);

    return {
        {"lblClimateDeathRate", Percent(s.ClimateDeathRate)},
        {"txtTemp", P(s.Temperature)},
        {"lblClimate", ClimateName(s.Temperature)},
        {"txtMines", P(s.Mines)},
        {"lblMaxMines", "(Max=" + S(s.MaxMines) + ")"},
        {"txtFactories", P(s.Factories)},
        {"lblMaxFactories", "(Max=" + S(s.MaxFactories) + ")"},
        {"txtSupplies", P(s.Supplies)},
        {"lblFuelDensity", Percent(s.NeutroniumDensity)},
        {"lblDurDensity", Percent(s.DuraniumDensity)},
        {"lblTriDensity", Percent(s.TritaniumDensity)},
        {"lblMolDensity", Percent(s.MolybdenumDensity)},
        {"txtColonistPopulation", grouped(s.ColonistPopulation)},
        {"lblColonistPercentMaxPop", PercentOrEmpty(s.ColonistPercentOfMax)},
        {"lblColonistMaxPopulation", grouped(s.MaxColonists)},
        {"lblRaceTaxModifier", FormatFixed(static_cast<double>(taxModifier), 1, format)},
        {"lblColonistTax", Percent(s.ColonistTax)},
        {"lblColonistIncome", S(s.ColonistIncome) + " MC"},
        {"lblColonistHappiness", P(s.ColonistHappiness)},
        {"lblColonistAttitude", s.ColonistAttitude},
        {"txtNativePopulation", grouped(s.NativePopulation)},
        {"lblNativeMaxPopulation", grouped(s.MaxNatives)},
        {"lblNativePercentMaxPop", PercentOrEmpty(s.NativePercentOfMax)},
        {"lblNativeTax", Percent(s.NativeTax)},
        {"lblNativeIncome", S(s.NativeIncome) + " MC"},
        {"lblNativeHappiness", P(s.NativeHappiness)},
        {"lblNativeAttitude", s.NativeAttitude},
        {"lblHissEffect", P(s.HissEffect)},
        {"lblShipsHissing", P(s.ShipsHissing)},
        {"lblTotalIncome", S(s.TotalIncome) + " MC"},
        {"lblNewSupplies", S(s.NewSupplies) + " KT"},
        {"lblNewColonistHappiness", P(s.NewColonistHappiness)},
        {"lblColonistNewAttitude", s.ColonistNewAttitude},
        {"lblNewNativeHappiness", P(s.NewNativeHappiness)},
        {"lblNativeNewAttitude", s.NativeNewAttitude},
        {"lblColonistGrowth", growth(s.ColonistGrowth)},
        {"lblColonistGrowthClans", clans(s.ColonistGrowthClans)},
        {"lblNativeGrowth", growth(s.NativeGrowth)},
        {"lblNativeGrowthClans", clans(s.NativeGrowthClans)},
        {"lblNeutroniumOutput", MineralOutput(s.NeutroniumMined, s.NeutroniumOnSurface)},
        {"lblDuraniumOutput", MineralOutput(s.DuraniumMined, s.DuraniumOnSurface)},
        {"lblTritaniumOutput", MineralOutput(s.TritaniumMined, s.TritaniumOnSurface)},
        {"lblMolybdenumOutput", MineralOutput(s.MolybdenumMined, s.MolybdenumOnSurface)},
        {"lblFuelStats", MineralStats(s.NeutroniumOnSurface, s.NeutroniumInGround)},
        {"lblDurStats", MineralStats(s.DuraniumOnSurface, s.DuraniumInGround)},
        {"lblTriStats", MineralStats(s.TritaniumOnSurface, s.TritaniumInGround)},
        {"lblMolStats", MineralStats(s.MolybdenumOnSurface, s.MolybdenumInGround)},
        {kCaptionKey, "Planetary Economic Simulator - " + s.PlanetName},
    };
}

ControlTexts DisplayValues(EconomicState& state, const NumberFormat& format) {
    state.ClimateName = ClimateName(state.Temperature);
    return EconomicDisplayTexts(state, format);
}

Rgb ClimateColour(const EconomicState& state) {
    return ClimateBandOf(state.Temperature).Colour;
}

} // namespace sky
