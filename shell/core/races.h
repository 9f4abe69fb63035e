// The game's colonist races by name, as indices into the race table (kRaceTable, RaceNames): the rules
// of the tools name a race rather than a bare number.
#pragma once

#include <cstdint>

namespace sky {

inline constexpr int16_t kNonSpecific = 0;
inline constexpr int16_t kSolarFederation = 1;
inline constexpr int16_t kLizards = 2;
inline constexpr int16_t kBirdmen = 3;
inline constexpr int16_t kFascists = 4;
inline constexpr int16_t kPrivateers = 5;
inline constexpr int16_t kCyborg = 6;
inline constexpr int16_t kCrystalPeople = 7;
inline constexpr int16_t kEvilEmpire = 8;
inline constexpr int16_t kRobots = 9;
inline constexpr int16_t kRebels = 10;
inline constexpr int16_t kMissingColonies = 11;

} // namespace sky
