// What a choice in the economic simulator sets besides the chosen value: the colonist race brings its tax
// modifier, the native race settles the government, the government its tax factor. The window's lists
// call these, and so can anything else that builds a state from choices (a planet of a database, a state
// read from a script), so that the same choices give the same figures everywhere.
#pragma once

#include <cstdint>
#include <optional>

#include "economics/core/economic_state.h"

namespace sky {

// The tax modifier, in tenths, that a colonist race comes with: 20 for the Solar Federation, 10 for every
// other race.
int16_t RaceTaxModifierOf(int16_t colonistRace);

// Sets ColonistRace and the race's own RaceTaxModifier, over whatever modifier was set before.
void ChooseColonistRace(EconomicState& state, int16_t colonistRace);

// The tax factor of a native government, in tenths: twice the government's index.
int16_t GovernmentTaxFactorOf(int16_t government);

// Sets NativeGovernment and its GovernmentTaxFactor.
void ChooseNativeGovernment(EconomicState& state, int16_t government);

// The government the natives of `nativeRace` are given when that race is chosen while `government` is
// set: "None" when there are no natives (so that they pay nothing), "Anarchy" for natives without a
// government, nothing when the natives keep the one they have.
std::optional<int16_t> GovernmentForNatives(int16_t nativeRace, int16_t government);

// Sets NativeRace and, where GovernmentForNatives gives one, the government with its tax factor. Returns
// whether it chose a government: the window's government list then shows the choice.
bool ChooseNativeRace(EconomicState& state, int16_t nativeRace);

} // namespace sky
