// Every planet of a database carried forward: each record, in file order, is chosen as the simulator
// chooses a planet (ChoosePlanet) and then projected turn by turn, its rows handed on as they are made.
// One state and one projection serve the whole database, so the memory used does not grow with the
// number of planets or turns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "economics/core/economic_state.h"
#include "economics/core/planet_database.h"
#include "economics/core/planet_selection.h"
#include "economics/core/projection.h"
#include "shell/core/planet_record.h"

namespace sky {

// Calls onRow(recordIndex, projection) for every turn of every record; a record that appears twice gives
// its rows twice. `base` gives what no record holds: the host's climate and hiss settings. When onRow
// returns a bool, false ends that planet's projection (the next planet still follows); the planet's
// stops are the projection's Stops() as its last row is handed on.
template <typename OnRow>
void ProjectDatabase(const EconomicState& base, const PlanetTable& planets, const PlanetNameTable& names,
                     int32_t turns, OnRow&& onRow) {
    EconomicState planet = base;
    PlanetProjection projection(planet);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        ChoosePlanet(planet, planets[i], names);
        projection.Restart(planet);
        for (int32_t t = 0; t < turns; ++t) {
            projection.Step();
            if constexpr (std::is_same_v<std::invoke_result_t<OnRow&, std::size_t, const PlanetProjection&>,
                                         bool>) {
                if (!onRow(i, std::as_const(projection))) {
                    break;
                }
            } else {
                onRow(i, std::as_const(projection));
            }
        }
    }
}

} // namespace sky
