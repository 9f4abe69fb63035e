// The economic model; see economic_model.h. The steps run in the game's order, since later steps read the
// fields that earlier ones wrote (the income tests read the new happiness, the growth tests the capacity).
#include "economics/core/economic_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "economics/core/attitude.h"
#include "economics/core/climate.h"
#include "economics/core/economic_choices.h"
#include "economics/core/economic_fields.h"
#include "economics/core/natives.h"
#include "shell/core/races.h"
#include "shell/core/rounding.h"

namespace sky {

const std::array<const char*, kNativeRaceCount> kNativeRaceTable = {
    "No Natives", "Humanoid",  "Bovinoid",  "Reptillian", "Avian",
    "Amorphous",  "Insectoid", "Amphibian", "Ghipsoldal", "Silicanoid",
};

const std::array<const char*, kNativeGovernmentCount> kNativeGovernmentTable = {
    "None",   "Anarchy",  "Pre-Tribal",     "Early-Tribal",  "Tribal",
    "Feudal", "Monarchy", "Representative", "Participatory", "Unity",
};

namespace {

constexpr int32_t kHighestHappiness = 100;
constexpr int32_t kLowestHappiness = -200;

double SineOfTemperature(int16_t T) {
    return std::sin(T * 0.0314159);
}

// Narrowing of sums that only records far outside the controls' ranges could push past the width.
int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int16_t Saturate16(int64_t value) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Mines bring up density percent of a KT per mine, scaled by the race's and the natives' mining factors,
// but never more than is left in the ground. The singles are widened, the product taken left to right.
int16_t Mined(int16_t density, float raceRate, float nativeRate, int16_t mines, int32_t inGround) {
    int64_t mined =
        R16(density / 100.0 * static_cast<double>(raceRate) * static_cast<double>(nativeRate) * mines);
    if (inGround < mined) {
        mined = inGround;
    }
    return Saturate16(mined);
}

// Happiness before the turn's change: each hissing ship adds its effect, up to the top of the scale.
int32_t HappinessAfterHiss(int16_t happiness, const EconomicState& s) {
    int32_t h = happiness;
    if (s.HissMissionEnabled == 1) {
        h += static_cast<int32_t>(s.HissEffect) * s.ShipsHissing;
        if (h > kHighestHappiness) {
            h = kHighestHappiness;
        }
    }
    return h;
}

int16_t ClampHappiness(int32_t h) {
    return static_cast<int16_t>(std::clamp(h, kLowestHappiness, kHighestHappiness));
}

// An attitude label's word and colour for the happiness h.
void SetAttitude(int16_t h, std::string& word, Rgb& colour) {
    Attitude attitude = DetermineAttitude(h);
    word = std::move(attitude.Word);
    colour = attitude.Colour;
}

// The colonists' growth in percent for a turn at their temperature and tax, stored as a single, before
// the tests that can stop it.
float ColonistGrowthRate(const EconomicState& s) {
    return static_cast<float>(5 * SineOfTemperature(s.Temperature) / (1 + s.ColonistTax / 5.0));
}

// Whether a turn's growth at `growth` percent would take the colonists past their maximum.
bool GrowthPassesCapacity(const EconomicState& s, float growth) {
    return s.ColonistPopulation + static_cast<double>(growth) * s.ColonistClans > s.MaxColonists;
}

// The steps of one turn, in the model's order: later steps read the fields that earlier ones wrote.
// Step 1, the death rate from its scroll bar, is the window's: it stores the bar into the state.

// Settles MaxColonists: the climate's capacity in persons, raised by eaten supplies where the host lets
// colonists eat them (1000 colonists per 40 KT of supplies and factories, after the Crystal People's
// own rule).
void SettleMaxColonists(EconomicState& s) {
    const bool climateLimits = s.ClimateLimitsPopulation == 1;
    int64_t maxColonists =
        ClimateCapacity(s.Temperature, s.ClimateDeathRate, s.ColonistRace, climateLimits, kPersonsUnit);
    if (climateLimits && s.ColonistsEatSupplies == 1) {
        maxColonists += 1000 * static_cast<int64_t>(R32((s.Supplies + s.Factories - 1) / 40.0));
    }
    s.MaxColonists = Saturate32(maxColonists);
}

// Settles MaxNatives: the sine alone, whatever the climate settings.
void SettleMaxNatives(EconomicState& s) {
    s.MaxNatives = R32(15159000.0 * SineOfTemperature(s.Temperature));
}

// Settles ColonistClans and NativeClans.
void SettleClans(EconomicState& s) {
    s.ColonistClans = R32(s.ColonistPopulation / 100.0);
    s.NativeClans = R32(s.NativePopulation / 100.0);
}

// Settles MaxMines and MaxFactories: beyond 200 mines (100 factories) each further structure needs the
// square of its count in clans.
void SettleMaxStructures(EconomicState& s) {
    s.MaxMines =
        s.ColonistClans <= 199 ? Saturate16(s.ColonistClans) : R16(200 + std::sqrt(s.ColonistClans - 200.0));
    s.MaxFactories =
        s.ColonistClans <= 99 ? Saturate16(s.ColonistClans) : R16(100 + std::sqrt(s.ColonistClans - 100.0));
}

// Settles ColonistPercentOfMax, not capped: an overcrowded planet shows its true crowding.
void SettleColonistPercentOfMax(EconomicState& s) {
    s.ColonistPercentOfMax =
        s.MaxColonists < 1 ? 0 : R32(s.ColonistPopulation / static_cast<double>(s.MaxColonists) * 100);
}

// Settles ColonistIncome as the tax gives it, before the new happiness can stop it.
void SettleColonistIncome(EconomicState& s) {
    s.ColonistIncome =
        R32(s.ColonistPopulation * (s.ColonistTax / 100.0) * (s.RaceTaxModifier / 10.0) * 0.001);
}

// Settles ColonistAttitude, the colonists' word for their present happiness.
void SettleColonistAttitude(EconomicState& s, EconomicColours& colours) {
    SetAttitude(s.ColonistHappiness, s.ColonistAttitude, colours.lblColonistAttitude);
}

// Settles NativePercentOfMax.
void SettleNativePercentOfMax(EconomicState& s) {
    s.NativePercentOfMax =
        s.MaxNatives < 1 ? 0 : R32(s.NativePopulation / static_cast<double>(s.MaxNatives) * 100);
}

// Settles GovernmentTaxFactor, which always follows the government, and NativeIncome as the tax gives
// it: at most one MC per colonist clan, the Insectoids' doubling after that limit.
void SettleNativeIncome(EconomicState& s) {
    s.GovernmentTaxFactor = GovernmentTaxFactorOf(s.NativeGovernment);
    int64_t nativeIncome = RoundHalfEven(s.NativePopulation * (s.NativeTax / 100.0) *
                                         (s.GovernmentTaxFactor / 10.0) * (s.RaceTaxModifier / 10.0) * 0.001);
    if (s.ColonistClans < nativeIncome) {
        nativeIncome = s.ColonistClans;
    }
    if (s.NativeRace == kInsectoid) {
        nativeIncome *= 2;
    }
    s.NativeIncome = Saturate32(nativeIncome);
}

// Settles NativeAttitude, the natives' word for their present happiness.
void SettleNativeAttitude(EconomicState& s, EconomicColours& colours) {
    SetAttitude(s.NativeHappiness, s.NativeAttitude, colours.lblNativeAttitude);
}

// Settles RaceMiningRate and NativeMiningRate. 0.7 as a single is a shade below 0.7, which the mined
// amounts show (31 KT where 31.5 would round to 32).
void SettleMiningRates(EconomicState& s) {
    s.RaceMiningRate = s.ColonistRace == kSolarFederation ? 0.7f : s.ColonistRace == kLizards ? 2.0f : 1.0f;
    s.NativeMiningRate = s.NativeRace == kReptillian ? 2.0f : 1.0f;
}

// Settles the four mined amounts.
void SettleMined(EconomicState& s) {
    s.NeutroniumMined =
        Mined(s.NeutroniumDensity, s.RaceMiningRate, s.NativeMiningRate, s.Mines, s.NeutroniumInGround);
    s.DuraniumMined =
        Mined(s.DuraniumDensity, s.RaceMiningRate, s.NativeMiningRate, s.Mines, s.DuraniumInGround);
    s.TritaniumMined =
        Mined(s.TritaniumDensity, s.RaceMiningRate, s.NativeMiningRate, s.Mines, s.TritaniumInGround);
    s.MolybdenumMined =
        Mined(s.MolybdenumDensity, s.RaceMiningRate, s.NativeMiningRate, s.Mines, s.MolybdenumInGround);
}

// Settles NewSupplies and BovinoidSupplies: one KT per factory, and Bovinoid natives add one per 10000
// natives, at most one per colonist clan. Other natives add none.
void SettleSupplies(EconomicState& s) {
    int64_t newSupplies = static_cast<int64_t>(s.Supplies) + s.Factories;
    s.BovinoidSupplies = 0;
    if (s.NativeRace == kBovinoid) {
        int64_t bovinoid = R32(s.NativePopulation / 10000.0);
        if (s.ColonistClans < bovinoid) {
            bovinoid = s.ColonistClans;
        }
        s.BovinoidSupplies = Saturate32(bovinoid);
        newSupplies += s.BovinoidSupplies;
    }
    s.NewSupplies = Saturate32(newSupplies);
}

// Settles the colonists' next happiness, its change and word, and stops their income when the new
// happiness is below 40. The hiss cap applies before the change is added.
void SettleColonistHappiness(EconomicState& s, EconomicColours& colours) {
    const int32_t h = HappinessAfterHiss(s.ColonistHappiness, s);
    s.ColonistHappinessChange =
        R16(10 - std::sqrt(s.ColonistPopulation / 1000000.0) - std::abs(s.Temperature - 50) / 33.0 -
            (s.Mines + s.Factories) / 300.0 - s.ColonistTax * 0.8);
    s.NewColonistHappiness = ClampHappiness(h + s.ColonistHappinessChange);
    SetAttitude(s.NewColonistHappiness, s.ColonistNewAttitude, colours.lblColonistNewAttitude);
    if (s.NewColonistHappiness < 40) {
        s.ColonistIncome = 0;
    }
}

// Settles the natives' next happiness, its change and word, and stops their income when their present
// happiness is below 40. The Avians' bonus comes after the rounding.
void SettleNativeHappiness(EconomicState& s, EconomicColours& colours) {
    const int32_t h = HappinessAfterHiss(s.NativeHappiness, s);
    int32_t change = R16(5 + s.NativeGovernment / 2.0 - std::sqrt(s.NativePopulation / 1000000.0) -
                         (s.Mines + s.Factories) / 200.0 - s.NativeTax * 0.85);
    if (s.NativeRace == kAvian) {
        change += 10;
    }
    s.NativeHappinessChange = Saturate16(change);
    s.NewNativeHappiness = ClampHappiness(h + s.NativeHappinessChange);
    SetAttitude(s.NewNativeHappiness, s.NativeNewAttitude, colours.lblNativeNewAttitude);
    if (s.NativeHappiness < 40) {
        s.NativeIncome = 0;
    }
}

// Settles TotalIncome, after both peoples' happiness tests.
void SettleTotalIncome(EconomicState& s) {
    s.TotalIncome = Saturate32(static_cast<int64_t>(s.NativeIncome) + s.ColonistIncome);
}

// Settles ColonistGrowth and ColonistGrowthClans with their colour. Overpopulation counts also without
// the climate limit: the death rate then still thins out a population above 10000000.
void SettleColonistGrowth(EconomicState& s, EconomicColours& colours) {
    if (s.MaxColonists < s.ColonistPopulation) {
        colours.lblColonistGrowth = kBad;
        colours.lblColonistGrowthClans = kBad;
        s.ColonistGrowthClans =
            R32(-(s.ColonistClans - s.MaxColonists / 100.0) * (s.ClimateDeathRate / 100.0));
        if (s.ColonistClans != 0) {
            s.ColonistGrowth =
                static_cast<float>(s.ColonistGrowthClans / static_cast<double>(s.ColonistClans) * 100);
        } else {
            // Less than one whole clan: the loss has no percentage of clans. A lost clan takes everyone.
            s.ColonistGrowth = s.ColonistGrowthClans < 0 ? -100.0f : 0.0f;
        }
    } else {
        colours.lblColonistGrowth = kGood;
        colours.lblColonistGrowthClans = kGood;
        s.ColonistGrowth = ColonistGrowthRate(s);
        if (s.Temperature > 84 || s.Temperature < 15 || s.NewColonistHappiness < 70 ||
            GrowthPassesCapacity(s, s.ColonistGrowth)) {
            s.ColonistGrowth = 0.0f;
        }
        s.ColonistGrowthClans = R16(s.ColonistClans * (static_cast<double>(s.ColonistGrowth) / 100));
    }
}

// Settles NativeGrowth and NativeGrowthClans: natives grow at any temperature and never shrink here.
void SettleNativeGrowth(EconomicState& s) {
    s.NativeGrowth = static_cast<float>(4 * SineOfTemperature(s.Temperature) / (1 + s.NativeTax / 5.0));
    if (s.NewNativeHappiness < 70) {
        s.NativeGrowth = 0.0f;
    } else if (s.NativePopulation + static_cast<double>(s.NativeGrowth) * s.NativeClans > s.MaxNatives) {
        s.NativeGrowth = 0.0f;
    }
    s.NativeGrowthClans = R32(s.NativeClans * (static_cast<double>(s.NativeGrowth) / 100));
}

// Settles ClimateName with its colour, the display's own step.
void SettleClimate(EconomicState& s, EconomicColours& colours) {
    const ClimateBand band = ClimateBandOf(s.Temperature);
    s.ClimateName = band.Name;
    colours.lblClimate = band.Colour;
}

} // namespace

void FillNameTables(EconomicState& state) {
    for (int i = 0; i < kNativeRaceCount; ++i) {
        state.NativeRaceNames[i] = kNativeRaceTable[i];
    }
    for (int i = 0; i < kNativeGovernmentCount; ++i) {
        state.NativeGovernmentNames[i] = kNativeGovernmentTable[i];
    }
}

void InitializeValues(EconomicState& s, int16_t currentRace) {
    s.PlanetName = "Simulated World";
    s.ClimateName = "Warm";
    ApplyDefaults(kEconomicFields, s, currentRace);
}

void InitializeValues(EconomicState& state, SharedState& shared) {
    InitializeValues(state, shared.CurrentRace);
    shared.SelectedPlanet = -1;
}

EconomicColours CalculateEconomics(EconomicState& s) {
    EconomicColours colours;
    SettleMaxColonists(s);
    SettleMaxNatives(s);
    SettleClans(s);
    SettleMaxStructures(s);
    SettleColonistPercentOfMax(s);
    SettleColonistIncome(s);
    SettleColonistAttitude(s, colours);
    SettleNativePercentOfMax(s);
    SettleNativeIncome(s);
    SettleNativeAttitude(s, colours);
    SettleMiningRates(s);
    SettleMined(s);
    SettleSupplies(s);
    SettleColonistHappiness(s, colours);
    SettleNativeHappiness(s, colours);
    SettleTotalIncome(s);
    SettleColonistGrowth(s, colours);
    SettleNativeGrowth(s);
    SettleClimate(s, colours);
    return colours;
}

bool ColonistsAtCapacity(const EconomicState& s) {
    return s.ColonistPopulation >= s.MaxColonists || GrowthPassesCapacity(s, ColonistGrowthRate(s));
}

} // namespace sky
