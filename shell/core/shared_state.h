// The program-wide record: the race table with its ground combat factors, the race the player plays,
// the game directories, the planetary database last read and one open flag per tool window. There is one
// per process, owned by main and handed by reference to every window that reads or writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "flags.h"
#include "planet_record.h"

namespace sky {

inline constexpr int kRaceCount = 12;
inline constexpr int kPlanetNameCount = 500;
inline constexpr int kPlanetNameLength = 20;

// Which label of the default directories window the directory browser fills.
enum class BrowseTarget { None, PlanetsDir, GameDir };

// The open flags stand in the order of the main window's closing sweep, which follows their declaration.
struct SharedState {
    Flag AboutOpen = kFalse;
    Flag AttackDefenceValuesOpen = kFalse;
    Flag DefenceSimOpen = kFalse;
    Flag EconomicSimOpen = kFalse;
    Flag FreeFightersOpen = kFalse;
    Flag MineHitOpen = kFalse;
    Flag MissionOrderRefOpen = kFalse;
    Flag PlanetListOpen = kFalse;
    Flag PopOpOpen = kFalse;
    Flag DefaultDirOpen = kFalse;
    Flag ProjectionOpen = kFalse;
    Flag EmpireTableOpen = kFalse;
    Flag BrowserOpen = kFalse;
    BrowseTarget BrowseTargetLabel = BrowseTarget::None;
    std::string GameDir;
    std::string PlanetsDir;
    std::string StartDir;
    int16_t CurrentRace = 0;
    std::array<std::string, kRaceCount> RaceNames{};
    std::array<int16_t, kRaceCount> GroundAttackValues{};
    std::array<int16_t, kRaceCount> GroundDefenceValues{};
    int16_t PlanetCount = 0;
    Flag DatabaseLoaded = kFalse;
    int16_t SelectedPlanet = 0;
    // Entries 1..500 hold the names of PLANET.NM, each exactly 20 characters with its fill; entry 0 is
    // never filled.
    std::array<std::string, kPlanetNameCount + 1> PlanetNames{};
    PlanetTable Planets;
};

// The race names of the game, by race index.
extern const std::array<const char*, kRaceCount> kRaceTable;

// The start-up values (the main window's load steps but for reading PATHS.LST and for the open flags,
// which the main window clears from the program's table of tool windows): no directories,
// "Non-Specific" as the current race, the race names and the ground combat factors.
// StartDir becomes `currentDirectory`, in the letter case the file system reports.
void InitializeSharedState(SharedState& state, const std::string& currentDirectory);

// The start-up ground combat factors: 1 for every race, but 30/15 for the Lizards and 15/5 for the
// Fascists.
void ResetGroundCombatValues(SharedState& state);

} // namespace sky
