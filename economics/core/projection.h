// A planet carried forward turn by turn: each turn is one CalculateEconomics on the state the turns
// before left behind, so the first turn is exactly what the simulator shows. Between turns the colonists
// and natives grow by their growth in clans, both peoples' happiness and the supplies become the next
// turn's, and each mineral moves from the ground to the surface by the amount mined; mines, factories,
// taxes and the host settings stay as they are.
//
// Rows are made one at a time and never gathered: a caller steps a PlanetProjection and reads each row
// before the next step overwrites it, or hands ProjectPlanet a function that is called once per row. Either
// way a projection holds one state, whatever the number of turns or planets.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "economics/core/economic_fields.h"
#include "economics/core/economic_model.h"
#include "economics/core/economic_state.h"

namespace sky {

enum class Mineral { Neutronium, Duranium, Tritanium, Molybdenum };
inline constexpr int kMineralCount = 4;
inline constexpr std::array<Mineral, kMineralCount> kMinerals = {Mineral::Neutronium, Mineral::Duranium,
                                                                 Mineral::Tritanium, Mineral::Molybdenum};

// The largest population the state's fields hold, and the most supplies a planet carries into a turn.
inline constexpr int32_t kMostCarriedPersons = EconomicFieldNamed("ColonistPopulation").High;
inline constexpr int32_t kMostCarriedSupplies = EconomicFieldNamed("Supplies").High;

// What a projection has found about its planet so far, each as the number of the first turn it happened
// in (turns count from 1), or 0 when it has not happened in the turns run.
struct ProjectionStops {
    // The first row with the colonists at their maximum (ColonistsAtCapacity): the planet has no room
    // for another turn's growth.
    int32_t ColonistsAtMaximum = 0;
    // The first row whose next colonist happiness is below 40 ("rioting" or "fighting").
    int32_t ColonistsRiot = 0;
    // The same for the natives; never for a planet without natives.
    int32_t NativesRiot = 0;
    // By mineral: the first turn that mines the last of it from the ground. A mineral with nothing in the
    // ground as the projection starts has nothing to run out of.
    std::array<int32_t, kMineralCount> MineralRunsOut{};

    // The first turn either people riots, 0 when neither does.
    int32_t Riot() const;
    int32_t RunsOut(Mineral m) const { return MineralRunsOut[static_cast<int>(m)]; }

    friend bool operator==(const ProjectionStops&, const ProjectionStops&) = default;
};

// The mineral's fields of a state.
int16_t MinedOf(const EconomicState& s, Mineral m);
int32_t InGroundOf(const EconomicState& s, Mineral m);
int32_t OnSurfaceOf(const EconomicState& s, Mineral m);

class PlanetProjection {
public:
    // The projection of `start`, before its first turn. The start's inputs are taken as they are: a state
    // chosen through the simulator's choices (ChoosePlanet, the choice rules) gives the simulator's rows.
    explicit PlanetProjection(const EconomicState& start) : state_(start) {}

    // Starts again from `start`, reusing this projection's storage.
    void Restart(const EconomicState& start);

    // Runs the next turn and returns its row: the state as the turn begins, with the turn's results.
    // The row stays valid until the next Step or Restart.
    const EconomicState& Step();

    // The number of the row Step returned last; 0 before the first turn.
    int32_t Turn() const { return turn_; }
    const EconomicState& Row() const { return state_; }
    const EconomicColours& Colours() const { return colours_; }
    // After the turn's mining: what is left in the ground and what lies on the surface (saturating at
    // the largest 32-bit amount).
    int32_t LeftInGround(Mineral m) const;
    int32_t OnSurfaceAfter(Mineral m) const;
    const ProjectionStops& Stops() const { return stops_; }

private:
    void CarryIntoNextTurn();
    void NoteStops();

    EconomicState state_;
    EconomicColours colours_{};
    ProjectionStops stops_{};
    int32_t turn_ = 0;
};

// Runs `turns` turns of `start`, calling onRow(const PlanetProjection&) with each row as it is made.
// When onRow returns a bool, false ends the projection after that row. Returns what the turns run found.
template <typename OnRow>
ProjectionStops ProjectPlanet(const EconomicState& start, int32_t turns, OnRow&& onRow) {
    PlanetProjection projection(start);
    for (int32_t t = 0; t < turns; ++t) {
        projection.Step();
        if constexpr (std::is_same_v<std::invoke_result_t<OnRow&, const PlanetProjection&>, bool>) {
            if (!onRow(std::as_const(projection))) {
                break;
            }
        } else {
            onRow(std::as_const(projection));
        }
    }
    return projection.Stops();
}

} // namespace sky
