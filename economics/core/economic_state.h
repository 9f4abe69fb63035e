// EconomicState: the record of the planetary economic simulator, its inputs (set by the window, by
// InitializeValues or from a planet of the database) and the outputs CalculateEconomics derives from them.
// Fields are in the record's declared order and keep the game's widths: the 16-bit fields stay 16 bits on
// purpose, since the game's own results are those of 16-bit arithmetic. The only exceptions are the
// incomes and supplies marked "widened": the game keeps them in 16 bits, but inputs in range can take
// them past 32767 (25000000 colonists at full tax, a full store of supplies plus factories), and the
// simulator shows the exact amount rather than a wrapped one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/core/flags.h"

namespace sky {

inline constexpr int kNativeRaceCount = 10;
inline constexpr int kNativeGovernmentCount = 10;

// Native races and governments by index, as the simulator's lists show them.
extern const std::array<const char*, kNativeRaceCount> kNativeRaceTable;
extern const std::array<const char*, kNativeGovernmentCount> kNativeGovernmentTable;

struct EconomicState {
    std::string PlanetName;
    Flag SettingControls = kFalse;
    std::array<std::string, kNativeRaceCount> NativeRaceNames{};
    std::array<std::string, kNativeGovernmentCount> NativeGovernmentNames{};
    int16_t ClimateLimitsPopulation = 0; // check value 0 or 1
    int16_t ClimateDeathRate = 0;        // percent
    int16_t ColonistsEatSupplies = 0;    // check value 0 or 1
    int16_t Temperature = 0;
    std::string ClimateName;
    int16_t Mines = 0;
    int16_t MaxMines = 0;
    int16_t Factories = 0;
    int16_t MaxFactories = 0;
    int16_t Supplies = 0;
    int32_t BovinoidSupplies = 0; // widened
    int16_t NeutroniumDensity = 0;
    int16_t DuraniumDensity = 0;
    int16_t TritaniumDensity = 0;
    int16_t MolybdenumDensity = 0;
    float RaceMiningRate = 0.0f;
    float NativeMiningRate = 0.0f;
    int16_t ColonistRace = 0;
    int32_t ColonistPopulation = 0; // persons
    int32_t ColonistClans = 0;
    int32_t ColonistPercentOfMax = 0;
    int32_t MaxColonists = 0;    // persons
    int16_t RaceTaxModifier = 0; // tenths
    int16_t ColonistTax = 0;
    int32_t ColonistIncome = 0; // widened
    int16_t ColonistHappiness = 0;
    std::string ColonistAttitude;
    int16_t NativeRace = 0;
    int16_t NativeGovernment = 0;
    int32_t NativePopulation = 0; // persons
    int32_t NativeClans = 0;
    int32_t NativePercentOfMax = 0;
    int32_t MaxNatives = 0; // persons
    int16_t NativeTax = 0;
    int16_t GovernmentTaxFactor = 0; // tenths, twice the government index
    int32_t NativeIncome = 0;        // widened (the Insectoids' doubled income too)
    int16_t NativeHappiness = 0;
    std::string NativeAttitude;
    int16_t HissMissionEnabled = 0; // check value 0 or 1
    int16_t HissEffect = 0;
    int16_t ShipsHissing = 0;
    int32_t TotalIncome = 0; // widened
    int32_t NewSupplies = 0; // widened
    int16_t NewColonistHappiness = 0;
    int16_t ColonistHappinessChange = 0;
    std::string ColonistNewAttitude;
    int16_t NewNativeHappiness = 0;
    int16_t NativeHappinessChange = 0;
    std::string NativeNewAttitude;
    float ColonistGrowth = 0.0f; // percent
    int32_t ColonistGrowthClans = 0;
    float NativeGrowth = 0.0f; // percent
    int32_t NativeGrowthClans = 0;
    int16_t NeutroniumMined = 0;
    int16_t DuraniumMined = 0;
    int16_t TritaniumMined = 0;
    int16_t MolybdenumMined = 0;
    int32_t NeutroniumInGround = 0;
    int32_t NeutroniumOnSurface = 0;
    int32_t DuraniumInGround = 0;
    int32_t DuraniumOnSurface = 0;
    int32_t TritaniumInGround = 0;
    int32_t TritaniumOnSurface = 0;
    int32_t MolybdenumInGround = 0;
    int32_t MolybdenumOnSurface = 0;
};

} // namespace sky
