// The economic model of the planetary economic simulator: the defaults of a simulated world and one turn's
// projection of a planet. Every rounding is the game's (nearest, ties to even) at exactly the step where
// the game rounds, and the single-precision results are stored as floats and read back as such, so the
// figures match the game's to the last unit.
#pragma once

#include <cstdint>

#include "economics/core/economic_state.h"
#include "shell/core/shared_state.h"
#include "shell/core/status_colours.h"

namespace sky {

// The text colours CalculateEconomics chooses. The window applies them to the labels of the same names;
// lblClimate's is the one the display sets from the climate band.
struct EconomicColours {
    Rgb lblClimate;
    Rgb lblColonistAttitude;
    Rgb lblNativeAttitude;
    Rgb lblColonistNewAttitude;
    Rgb lblNativeNewAttitude;
    Rgb lblColonistGrowth;
    Rgb lblColonistGrowthClans;

    friend bool operator==(const EconomicColours&, const EconomicColours&) = default;
};

// Fills NativeRaceNames and NativeGovernmentNames, as the window does when it loads.
void FillNameTables(EconomicState& state);

// The defaults of the simulated world: every input of the record as a fresh simulator has it, the mineral
// amounts 0, "Warm" and "Simulated World", and ColonistRace = currentRace. GovernmentTaxFactor is left
// alone: it follows the government (ChooseNativeGovernment, and every turn).
void InitializeValues(EconomicState& state, int16_t currentRace);

// The same for the window: the colonists are of the player's race, and no planet of a database read
// earlier stays selected (SelectedPlanet becomes -1).
void InitializeValues(EconomicState& state, SharedState& shared);

// One turn of the planet. The caller stores the death rate scroll bar and the climate check box into the
// state first; the model reads everything from the state and rewrites every output field, ClimateName
// included (the display's first step). The window then applies the colours and the texts of
// EconomicDisplayTexts.
//
// GovernmentTaxFactor is not an input: the turn sets it to twice NativeGovernment before the natives'
// tax uses it, as the window's government list always has it.
//
// An overpopulated planet with no whole colonist clan (50 colonists or fewer) has no percentage to lose:
// its ColonistGrowth is 0 when no clan is lost and -100 (the whole population) when the death rate takes
// a clan, never a division by zero.
EconomicColours CalculateEconomics(EconomicState& state);

// After CalculateEconomics: whether the colonists are at their maximum, that is at or above MaxColonists,
// or so close to it that one turn's growth at their temperature and tax would pass it (which is when the
// model stops their growth for want of room).
bool ColonistsAtCapacity(const EconomicState& state);

} // namespace sky
