// Randomised states within the controls' ranges against a second, plain transcription of the model's
// formulas. The transcription rounds with the floating-point unit's own ties-to-even (std::nearbyint) and
// spells the climate rule out inline, so it shares no code with the model but the formulas themselves.
#include "economics/core/economic_choices.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_fields.h"
#include "economics/core/economic_model.h"
#include "economics/core/population_optimizer.h"
#include "economics/core/population_optimizer_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <random>

namespace sky {
namespace {

int64_t Near(double x) {
    return static_cast<int64_t>(std::nearbyint(x));
}

// The unit u sets the scale of the answer: 100 counts colonists and 1 counts clans, so both tests
// share one rule. The race rules for 4, 9 and 10 are floors inside the cold and hot branches,
// while race 7 replaces the result at the end.
int64_t Capacity(int T, int D, int R, bool limits, int64_t u) {
    int64_t c;
    if (!limits) {
        return 100000 * u;
    }
    // A death rate of 0 takes this branch at any temperature, which also keeps the two divisions
    // by D below from dividing by zero.
    if (D == 0 || (T >= 15 && T <= 84)) {
        c = Near(100000.0 * u * std::sin(T * 0.0314159));
    } else if (T <= 14) {
        // Rounding comes before the multiplication by u, so the result is a whole number of clans.
        // Temperature 14 with death rate 3 gives 28 / 3 = 9.33, so 9 clans or 900 colonists.
        c = u * Near((2.0 * T - D + 3) / D);
        if (R == 10) {
            c = std::max(c, 90000 * u);
        }
    } else {
        // This can go below zero, and callers must accept that: temperature 100 with death rate 5
        // gives -4 / 5 = -0.8, so -1 clan or -100 colonists.
        c = u * Near((201.0 - D - 2 * T) / D);
        if (R == 4 || R == 9 || R == 10) {
            c = std::max(c, 60 * u);
        }
    }
    // Race 7 depends on temperature alone, so this has to come after every branch above. It has no
    // effect when the climate limit is off, because that case has already returned.
    if (R == 7) {
        c = T * 1000 * u;
    }
    return c;
}

// Whole numbers are held in 64 bits so that the comparison is not narrowed on this side. The
// growth rates are single precision because the clan counts are worked out from the narrowed
// value. Mined runs neutronium, duranium, tritanium, molybdenum.
struct Expected {
    int64_t MaxColonists, MaxNatives, ColonistClans, NativeClans, MaxMines, MaxFactories;
    int64_t ColonistPercentOfMax, NativePercentOfMax, ColonistIncome, NativeIncome, TotalIncome;
    int64_t NewSupplies, ColonistChange, NewColonist, NativeChange, NewNative;
    float ColonistGrowth, NativeGrowth;
    int64_t ColonistGrowthClans, NativeGrowthClans;
    int64_t Mined[4];
};

Expected Evaluate(const EconomicState& s) {
    Expected e{};
    const double sine = std::sin(s.Temperature * 0.0314159);
    const bool limits = s.ClimateLimitsPopulation == 1;
    e.MaxColonists = Capacity(s.Temperature, s.ClimateDeathRate, s.ColonistRace, limits, 100);
    // Added after Capacity so that the race 7 rule cannot overwrite it. With no supplies and no
    // factories the term is -1 / 40, which rounds to 0.
    if (limits && s.ColonistsEatSupplies == 1) {
        e.MaxColonists += 1000 * Near((s.Supplies + s.Factories - 1) / 40.0);
    }
    e.MaxNatives = Near(15159000.0 * sine);
    e.ColonistClans = Near(s.ColonistPopulation / 100.0);
    e.NativeClans = Near(s.NativePopulation / 100.0);
    // The two formulas meet at 200 clans, and the split keeps the square root's argument from
    // going negative. 30000 clans give 200 + 172.6, so 373 mines.
    e.MaxMines = e.ColonistClans <= 199 ? e.ColonistClans : Near(200 + std::sqrt(e.ColonistClans - 200.0));
    e.MaxFactories = e.ColonistClans <= 99 ? e.ColonistClans : Near(100 + std::sqrt(e.ColonistClans - 100.0));
    e.ColonistPercentOfMax =
        e.MaxColonists < 1 ? 0 : Near(s.ColonistPopulation / double(e.MaxColonists) * 100);
    e.NativePercentOfMax = e.MaxNatives < 1 ? 0 : Near(s.NativePopulation / double(e.MaxNatives) * 100);
    e.ColonistIncome =
        Near(s.ColonistPopulation * (s.ColonistTax / 100.0) * (s.RaceTaxModifier / 10.0) * 0.001);
    e.NativeIncome = Near(s.NativePopulation * (s.NativeTax / 100.0) * (s.GovernmentTaxFactor / 10.0) *
                          (s.RaceTaxModifier / 10.0) * 0.001);
    // The cap on colonist clans comes before the doubling, so natives of race 6 can pay up to two
    // MC per clan.
    e.NativeIncome = std::min(e.NativeIncome, e.ColonistClans);
    if (s.NativeRace == 6) {
        e.NativeIncome *= 2;
    }
    // The factor is the single-precision 0.7 widened to double, slightly under 0.7. That is enough
    // to turn a product of 31.5 into 31.4999995, which rounds down to 31 and not up to 32.
    const double raceRate = s.ColonistRace == 1 ? double(0.7f) : s.ColonistRace == 2 ? 2.0 : 1.0;
    const double nativeRate = s.NativeRace == 3 ? 2.0 : 1.0;
    // Duranium stands second here and in the array below; the two must keep the same order, as
    // must the Mined checks in the test.
    const int16_t densities[4] = {s.NeutroniumDensity, s.DuraniumDensity, s.TritaniumDensity,
                                  s.MolybdenumDensity};
    const int32_t ground[4] = {s.NeutroniumInGround, s.DuraniumInGround, s.TritaniumInGround,
                               s.MolybdenumInGround};
    for (int i = 0; i < 4; ++i) {
        e.Mined[i] =
            std::min<int64_t>(Near(densities[i] / 100.0 * raceRate * nativeRate * s.Mines), ground[i]);
    }
    e.NewSupplies = s.Supplies + s.Factories;
    if (s.NativeRace == 2) {
        e.NewSupplies += std::min(Near(s.NativePopulation / 10000.0), e.ColonistClans);
    }
    const int64_t hiss = s.HissMissionEnabled == 1 ? s.HissEffect * s.ShipsHissing : 0;
    // With the mission on, the cap of 100 applies even when no ship is hissing. It comes before
    // the change is added: 90 + 25 becomes 100, and a change of -4 then leaves 96.
    int64_t h = std::min<int64_t>(s.ColonistHappiness + hiss, s.HissMissionEnabled == 1 ? 100 : 1000);
    e.ColonistChange = Near(10 - std::sqrt(s.ColonistPopulation / 1e6) - std::abs(s.Temperature - 50) / 33.0 -
                            (s.Mines + s.Factories) / 300.0 - s.ColonistTax * 0.8);
    e.NewColonist = std::clamp<int64_t>(h + e.ColonistChange, -200, 100);
    // Colonists pay according to their new happiness, so this has to wait until the change is
    // known.
    if (e.NewColonist < 40) {
        e.ColonistIncome = 0;
    }
    h = std::min<int64_t>(s.NativeHappiness + hiss, s.HissMissionEnabled == 1 ? 100 : 1000);
    // The bonus of 10 for race 4 is added to the rounded change, not rounded along with it.
    e.NativeChange = Near(5 + s.NativeGovernment / 2.0 - std::sqrt(s.NativePopulation / 1e6) -
                          (s.Mines + s.Factories) / 200.0 - s.NativeTax * 0.85) +
                     (s.NativeRace == 4 ? 10 : 0);
    e.NewNative = std::clamp<int64_t>(h + e.NativeChange, -200, 100);
    // Unlike the colonists, natives are judged by their present happiness, without hiss or change.
    if (s.NativeHappiness < 40) {
        e.NativeIncome = 0;
    }
    e.TotalIncome = e.ColonistIncome + e.NativeIncome;
    if (e.MaxColonists < s.ColonistPopulation) {
        // Clans above the capacity die off at the death rate. 500 clans over a capacity of 100
        // colonists at rate 10 give -(500 - 1) x 0.1 = -49.9, so -50.
        e.ColonistGrowthClans =
            Near(-(e.ColonistClans - e.MaxColonists / 100.0) * (s.ClimateDeathRate / 100.0));
        // Fewer than about 50 colonists round to no clan at all, so dividing by the clans needs
        // this guard. Any clan lost then counts as -100 percent.
        e.ColonistGrowth = e.ColonistClans == 0
                               ? (e.ColonistGrowthClans < 0 ? -100.0f : 0.0f)
                               : float(double(e.ColonistGrowthClans) / e.ColonistClans * 100);
    } else {
        // Narrowed to float before it is used again, because the capacity check and the clan count
        // both start from the single-precision rate.
        float g = float(5 * sine / (1 + s.ColonistTax / 5.0));
        // A rate in percent times the number of clans is already a number of people, as a clan is
        // 100 colonists: 5 x 96000 = 480000.
        if (s.Temperature > 84 || s.Temperature < 15 || e.NewColonist < 70 ||
            s.ColonistPopulation + double(g) * e.ColonistClans > e.MaxColonists) {
            g = 0;
        }
        e.ColonistGrowth = g;
        e.ColonistGrowthClans = Near(e.ColonistClans * (double(g) / 100));
    }
    float n = float(4 * sine / (1 + s.NativeTax / 5.0));
    // No temperature band applies to natives; only unhappiness or their own capacity stops them
    // growing.
    if (e.NewNative < 70 || s.NativePopulation + double(n) * e.NativeClans > e.MaxNatives) {
        n = 0;
    }
    e.NativeGrowth = n;
    e.NativeGrowthClans = Near(e.NativeClans * (double(n) / 100));
    return e;
}

class Randomiser {
public:
    explicit Randomiser(uint32_t seed) : engine_(seed) {}
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    // The cast suits rows whose range fits 16 bits; the populations go through the function below,
    // which returns an int.
    template <typename Field> int16_t In(const Field& field) {
        return static_cast<int16_t>(Between(field.Low, field.High));
    }
    // Round numbers are where the ties of the rounding live, so a third of the draws is a multiple of 50.
    int Population(const EconomicField& field) {
        int value = Between(field.Low, field.High);
        return Between(0, 2) == 0 ? value / 50 * 50 : value;
    }

private:
    std::mt19937 engine_;
};

// The draws come from one engine in sequence, so adding or moving one changes every state that
// follows for the same seed. InitializeValues has to come first, since it would put the defaults
// back over anything drawn earlier.
EconomicState RandomState(Randomiser& r) {
    EconomicState s;
    InitializeValues(s, r.In(EconomicFieldNamed("ColonistRace")));
    s.ClimateLimitsPopulation = r.In(EconomicFieldNamed("ClimateLimitsPopulation"));
    s.ClimateDeathRate = r.In(EconomicFieldNamed("ClimateDeathRate"));
    s.ColonistsEatSupplies = r.In(EconomicFieldNamed("ColonistsEatSupplies"));
    s.Temperature = r.In(EconomicFieldNamed("Temperature"));
    s.Mines = r.In(EconomicFieldNamed("Mines"));
    s.Factories = r.In(EconomicFieldNamed("Factories"));
    s.Supplies = r.In(EconomicFieldNamed("Supplies"));
    s.NeutroniumDensity = r.In(EconomicFieldNamed("NeutroniumDensity"));
    s.DuraniumDensity = r.In(EconomicFieldNamed("DuraniumDensity"));
    s.TritaniumDensity = r.In(EconomicFieldNamed("TritaniumDensity"));
    s.MolybdenumDensity = r.In(EconomicFieldNamed("MolybdenumDensity"));
    s.ColonistPopulation = r.Population(EconomicFieldNamed("ColonistPopulation"));
    s.RaceTaxModifier = r.In(EconomicFieldNamed("RaceTaxModifier"));
    s.ColonistTax = r.In(EconomicFieldNamed("ColonistTax"));
    s.ColonistHappiness = r.In(EconomicFieldNamed("ColonistHappiness"));
    s.NativeRace = r.In(EconomicFieldNamed("NativeRace"));
    // Set through the model's own choice because the income formula also reads
    // GovernmentTaxFactor, which is not drawn here.
    ChooseNativeGovernment(s, r.In(EconomicFieldNamed("NativeGovernment")));
    s.NativePopulation = r.Population(EconomicFieldNamed("NativePopulation"));
    s.NativeTax = r.In(EconomicFieldNamed("NativeTax"));
    s.NativeHappiness = r.In(EconomicFieldNamed("NativeHappiness"));
    s.HissMissionEnabled = r.In(EconomicFieldNamed("HissMissionEnabled"));
    s.HissEffect = r.In(EconomicFieldNamed("HissEffect"));
    s.ShipsHissing = r.In(EconomicFieldNamed("ShipsHissing"));
    // The range is wide enough for either side of the mining minimum to decide: the mines' output
    // or what the ground holds.
    s.NeutroniumInGround = r.Between(0, 3000);
    s.DuraniumInGround = r.Between(0, 3000);
    s.TritaniumInGround = r.Between(0, 3000);
    s.MolybdenumInGround = r.Between(0, 3000);
    return s;
}

TEST(EconomicModelRandomTest, RandomStatesGiveExactlyWhatTheFormulasGive) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    Randomiser r(20240613);
    for (int i = 0; i < 20000; ++i) {
        EconomicState s = RandomState(r);
        // Evaluated before the model writes its results into s, so the expectation rests on the
        // inputs alone.
        const Expected e = Evaluate(s);
        CalculateEconomics(s);
        SCOPED_TRACE("random state " + std::to_string(i) + ": temperature " + std::to_string(s.Temperature) +
                     ", death rate " + std::to_string(s.ClimateDeathRate) + ", race " +
                     std::to_string(s.ColonistRace) + ", colonists " + std::to_string(s.ColonistPopulation) +
                     ", natives " + std::to_string(s.NativePopulation));
        ASSERT_EQ(s.MaxColonists, e.MaxColonists);
        ASSERT_EQ(s.MaxNatives, e.MaxNatives);
        ASSERT_EQ(s.ColonistClans, e.ColonistClans);
        ASSERT_EQ(s.NativeClans, e.NativeClans);
        ASSERT_EQ(s.MaxMines, e.MaxMines);
        ASSERT_EQ(s.MaxFactories, e.MaxFactories);
        ASSERT_EQ(s.ColonistPercentOfMax, e.ColonistPercentOfMax);
        ASSERT_EQ(s.NativePercentOfMax, e.NativePercentOfMax);
        ASSERT_EQ(s.ColonistIncome, e.ColonistIncome);
        ASSERT_EQ(s.NativeIncome, e.NativeIncome);
        ASSERT_EQ(s.TotalIncome, e.TotalIncome);
        ASSERT_EQ(s.NewSupplies, e.NewSupplies);
        ASSERT_EQ(s.ColonistHappinessChange, e.ColonistChange);
        ASSERT_EQ(s.NewColonistHappiness, e.NewColonist);
        ASSERT_EQ(s.NativeHappinessChange, e.NativeChange);
        ASSERT_EQ(s.NewNativeHappiness, e.NewNative);
        // Exact equality, not a tolerance: both sides must narrow to float at the same point.
        ASSERT_EQ(s.ColonistGrowth, e.ColonistGrowth);
        ASSERT_EQ(s.ColonistGrowthClans, e.ColonistGrowthClans);
        ASSERT_EQ(s.NativeGrowth, e.NativeGrowth);
        ASSERT_EQ(s.NativeGrowthClans, e.NativeGrowthClans);
        ASSERT_EQ(s.NeutroniumMined, e.Mined[0]);
        ASSERT_EQ(s.DuraniumMined, e.Mined[1]);
        ASSERT_EQ(s.TritaniumMined, e.Mined[2]);
        ASSERT_EQ(s.MolybdenumMined, e.Mined[3]);
        ASSERT_TRUE(std::isfinite(s.ColonistGrowth)) << "the growth is always a number";
    }
}

TEST(EconomicModelRandomTest, TheOptimizerCountsTheSameRuleInClans) {
    Randomiser r(7);
    for (int i = 0; i < 20000; ++i) {
        PopOptimizerState state;
        state.ClimateDeathRate = r.In(OptimizerFieldNamed("ClimateDeathRate"));
        state.Race = r.In(OptimizerFieldNamed("Race"));
        const int16_t T = r.In(OptimizerFieldNamed("Temperature"));
        const int16_t limits = r.In(OptimizerFieldNamed("ClimateLimitsPopulation"));
        CalculateClans(state, T, limits);
        // With a unit of 1 the sine branch rounds to a whole clan, so it is not simply the
        // colonist capacity divided by 100.
        ASSERT_EQ(state.MaxColonistClans, Capacity(T, state.ClimateDeathRate, state.Race, limits == 1, 1))
            << "clans at temperature " << T << ", death rate " << state.ClimateDeathRate << ", race "
            << state.Race;
    }
}

} // namespace
} // namespace sky
