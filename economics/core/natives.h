// The native races and governments of the economic simulator by name, as indices into its lists
// (kNativeRaceTable, kNativeGovernmentTable).
#pragma once

#include <cstdint>

namespace sky {

inline constexpr int16_t kNoNatives = 0;
inline constexpr int16_t kHumanoid = 1;
inline constexpr int16_t kBovinoid = 2;
inline constexpr int16_t kReptillian = 3;
inline constexpr int16_t kAvian = 4;
inline constexpr int16_t kAmorphous = 5;
inline constexpr int16_t kInsectoid = 6;
inline constexpr int16_t kAmphibian = 7;
inline constexpr int16_t kGhipsoldal = 8;
inline constexpr int16_t kSilicanoid = 9;

inline constexpr int16_t kNoGovernment = 0;
inline constexpr int16_t kAnarchy = 1;
inline constexpr int16_t kPreTribal = 2;
inline constexpr int16_t kEarlyTribal = 3;
inline constexpr int16_t kTribal = 4;
inline constexpr int16_t kFeudal = 5;
inline constexpr int16_t kMonarchy = 6;
inline constexpr int16_t kRepresentative = 7;
inline constexpr int16_t kParticipatory = 8;
inline constexpr int16_t kUnity = 9;

} // namespace sky
