// Choosing a planet of the database last read for the economic simulator: the names the planet list
// shows, which record a listed name stands for, and the copy of that record into the simulator's state.
// The list shows each record's name untrimmed and picks by comparing the full 20 characters, so names
// that differ only in their fill are different planets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economics/core/economic_state.h"
#include "economics/core/planet_database.h"
#include "shell/core/planet_record.h"
#include "shell/core/shared_state.h"

namespace sky {

// The 20-character names of the database's records in the order the planet list shows them: ascending,
// without regard to letter case; names that compare equal keep the order of their records. A name that
// several records carry is listed once per record. A record whose planet number lies outside 1..500 has
// no name in PLANET.NM and cannot be picked, so it is left out.
std::vector<std::string> PlanetListNames(const SharedState& shared);

// The same list as planet numbers, one per listed record, so that a list can show PlanetNames[number]
// without a copy of each name: row r of the list shows the name of planet PlanetListOrder(shared)[r].
std::vector<int16_t> PlanetListOrder(const SharedState& shared);

// The index into Planets of the planet a listed name stands for: the lowest planet number whose name is
// exactly `name` and that has a record, and of the records with that number the first in file order.
// -1 when no planet matches (the empty text never does).
int16_t FindListedPlanet(const SharedState& shared, const std::string& name);

// Copies the planet's record into the simulator's inputs: name, temperature, structures, densities,
// colonists and natives, and the eight mineral amounts. The climate and hiss settings stay as the player
// set them, and RaceTaxModifier is left to the colonist race list. A value outside the range the
// simulator's control for it can take is brought to the nearest end of that range (an owner outside the
// race table becomes the nearest race index, a temperature code above 100 a temperature of 0, and
// colonist or native clans are counted up to the 25,000,000 persons the population fields hold).
void CopyPlanetRecord(EconomicState& state, const PlanetRecord& rec, const PlanetNameTable& names);
void CopyPlanetRecord(EconomicState& state, const PlanetRecord& rec, const SharedState& shared);

// The simulator's whole path of choosing a planet, short of showing it: the record copied as above, the
// owner chosen as colonist race (with that race's tax modifier) and the natives chosen as native race
// (which settles the government and its tax factor), as the window's lists do when it shows the planet.
// The climate and hiss settings stay as the state has them. A database of any size can be carried
// through this one record at a time.
void ChoosePlanet(EconomicState& state, const PlanetRecord& rec, const PlanetNameTable& names);

} // namespace sky
