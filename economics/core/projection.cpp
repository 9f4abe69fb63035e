// The projection engine; see projection.h.
#include "economics/core/projection.h"

#include <algorithm>
#include <limits>

#include "economics/core/natives.h"

namespace sky {

namespace {

// Runs one planet state forward in place. Each Step carries the previous turn's results into the
// inputs, calculates, counts the turn and records what happened for the first time. Restart puts
// the state, colours, stops and turn number back together, since the turn number decides whether a
// carry is due. Minerals are reached through a table of member pointers, so one loop serves all
// four.
struct MineralFields {
    int16_t EconomicState::*Mined;
    int32_t EconomicState::*InGround;
    int32_t EconomicState::*OnSurface;
};

// Rows stand in the order of the Mineral enum, because FieldsOf uses the enum value as the index.
constexpr std::array<MineralFields, kMineralCount> kFields = {{
    {&EconomicState::NeutroniumMined, &EconomicState::NeutroniumInGround,
     &EconomicState::NeutroniumOnSurface},
    {&EconomicState::DuraniumMined, &EconomicState::DuraniumInGround, &EconomicState::DuraniumOnSurface},
    {&EconomicState::TritaniumMined, &EconomicState::TritaniumInGround, &EconomicState::TritaniumOnSurface},
    {&EconomicState::MolybdenumMined, &EconomicState::MolybdenumInGround,
     &EconomicState::MolybdenumOnSurface},
}};

const MineralFields& FieldsOf(Mineral m) {
    return kFields[static_cast<int>(m)];
}

int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A clan is 100 persons. The sum is made in 64 bits and then clamped: 1,000 persons with a growth
// of -20 clans give -1,000, held at 0.
int32_t GrownPopulation(int32_t persons, int32_t growthClans) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(persons + static_cast<int64_t>(growthClans) * 100, 0, kMostCarriedPersons));
}

// 0 means "has not happened", so a plain minimum would wrongly win with it: (0, 7) gives 7, (5, 7)
// gives 5, (0, 0) gives 0.
int32_t Earliest(int32_t a, int32_t b) {
    if (a == 0) {
        return b;
    }
    return b == 0 ? a : std::min(a, b);
}

} // namespace

int32_t ProjectionStops::Riot() const {
    return Earliest(ColonistsRiot, NativesRiot);
}

int16_t MinedOf(const EconomicState& s, Mineral m) {
    return s.*FieldsOf(m).Mined;
}
int32_t InGroundOf(const EconomicState& s, Mineral m) {
    return s.*FieldsOf(m).InGround;
}
int32_t OnSurfaceOf(const EconomicState& s, Mineral m) {
    return s.*FieldsOf(m).OnSurface;
}

void PlanetProjection::Restart(const EconomicState& start) {
    state_ = start;
    colours_ = {};
    stops_ = {};
    turn_ = 0;
}

const EconomicState& PlanetProjection::Step() {
    // The row of the turn before stays readable until here, so the carry waits for the next turn.
    if (turn_ > 0) {
        CarryIntoNextTurn();
    }
    colours_ = CalculateEconomics(state_);
    ++turn_;
    // Runs after the count goes up, because it stores turn_ as the turn of each event.
    NoteStops();
    return state_;
}

int32_t PlanetProjection::LeftInGround(Mineral m) const {
    return Saturate32(static_cast<int64_t>(InGroundOf(state_, m)) - MinedOf(state_, m));
}

int32_t PlanetProjection::OnSurfaceAfter(Mineral m) const {
    return Saturate32(static_cast<int64_t>(OnSurfaceOf(state_, m)) + MinedOf(state_, m));
}

void PlanetProjection::CarryIntoNextTurn() {
    EconomicState& s = state_;
    s.ColonistPopulation = GrownPopulation(s.ColonistPopulation, s.ColonistGrowthClans);
    s.NativePopulation = GrownPopulation(s.NativePopulation, s.NativeGrowthClans);
    s.ColonistHappiness = s.NewColonistHappiness;
    s.NativeHappiness = s.NewNativeHappiness;
    // A turn's row shows its supplies in full; the store carried on holds what its field can.
    s.Supplies = static_cast<int16_t>(std::clamp<int32_t>(s.NewSupplies, 0, kMostCarriedSupplies));
    for (Mineral m : kMinerals) {
        const int32_t left = LeftInGround(m);
        const int32_t onSurface = OnSurfaceAfter(m);
        s.*FieldsOf(m).InGround = left;
        s.*FieldsOf(m).OnSurface = onSurface;
    }
}

void PlanetProjection::NoteStops() {
    const EconomicState& s = state_;
    if (stops_.ColonistsAtMaximum == 0 && ColonistsAtCapacity(s)) {
        stops_.ColonistsAtMaximum = turn_;
    }
    if (stops_.ColonistsRiot == 0 && s.NewColonistHappiness < 40) {
        stops_.ColonistsRiot = turn_;
    }
    if (stops_.NativesRiot == 0 && s.NativeRace != kNoNatives && s.NewNativeHappiness < 40) {
        stops_.NativesRiot = turn_;
    }
    for (Mineral m : kMinerals) {
        int32_t& runsOut = stops_.MineralRunsOut[static_cast<int>(m)];
        // Something must lie in the ground before mining and nothing after it: 30 in the ground
        // with 30 mined counts, while a mineral at 0 from the start never does.
        if (runsOut == 0 && InGroundOf(s, m) > 0 && LeftInGround(m) <= 0) {
            runsOut = turn_;
        }
    }
}

} // namespace sky
