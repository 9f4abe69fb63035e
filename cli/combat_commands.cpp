// The combat subcommands of skyvellum-calc: `defence` runs the planetary defence simulation on one
// battle and planet, `minehit` the mine hit calculator on one trip. Inputs are the simulators' own field
// and control names, checked against the ranges their windows enforce.
#include <array>
#include <string>

#include "cli/json_input.h"
#include "cli/subcommand.h"
#include "combat/core/defence_calculation.h"
#include "combat/core/defence_texts.h"
#include "combat/core/mine_hit.h"
#include "shell/core/shared_state.h"

namespace sky::cli {

namespace {

using combat::DefenceState;

constexpr int kLowestFactor = 0;
constexpr int kHighestFactor = 100;

// A ground combat table of the input replaces the start-up one. It must be whole: twelve factors in race
// order, each within what the factor editor allows, so a script cannot run a battle the program could not.
void ReadFactorTable(const Json& input, const std::string& key, std::array<int16_t, kRaceCount>& table) {
    auto it = input.find(key);
    if (it == input.end()) {
        return;
    }
    const std::string range = std::to_string(kLowestFactor) + ".." + std::to_string(kHighestFactor);
    if (!it->is_array() || it->size() != kRaceCount) {
        throw InputError("field " + key + " must be an array of " + std::to_string(kRaceCount) +
                         " whole numbers in " + range + ", not " + it->dump());
    }
    std::array<int16_t, kRaceCount> read{};
    for (int race = 0; race < kRaceCount; ++race) {
        const Json& value = (*it)[race];
        const std::string name = key + "[" + std::to_string(race) + "]";
        if (!value.is_number_integer()) {
            throw InputError("field " + name + " must be a whole number in " + range + ", not " +
                             value.dump());
        }
        // Unsigned values are compared as such, so that one beyond 64 signed bits cannot wrap into range.
        const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() <= kHighestFactor
                                                        : value.get<int64_t>() >= kLowestFactor &&
                                                              value.get<int64_t>() <= kHighestFactor;
        if (!inRange) {
            throw InputError("field " + name + " is " + value.dump() + ", outside its range " + range);
        }
        read[race] = static_cast<int16_t>(value.get<int64_t>());
    }
    table = read;
}

OrderedJson DefenceStateJson(const DefenceState& state) {
    OrderedJson out;
    out["UpdatingControls"] = state.UpdatingControls;
    out["DefenceFactor"] = state.DefenceFactor;
    out["CombatBalance"] = state.CombatBalance;
    out["DefendingRace"] = state.DefendingRace;
    out["DefendingClans"] = state.DefendingClans;
    out["DefencePosts"] = state.DefencePosts;
    out["StarbaseInOrbit"] = state.StarbaseInOrbit;
    out["StarbaseDefence"] = state.StarbaseDefence;
    out["BeamTech"] = state.BeamTech;
    out["FightersOnStarbase"] = state.FightersOnStarbase;
    out["AttackingRace"] = state.AttackingRace;
    out["AttackingClans"] = state.AttackingClans;
    out["Victor"] = state.Victor;
    out["SurvivingClans"] = state.SurvivingClans;
    out["EffectiveMass"] = state.EffectiveMass;
    out["TotalFighterCompliment"] = state.TotalFighterCompliment;
    out["PlanetFighters"] = state.PlanetFighters;
    out["BeamType"] = state.BeamType;
    out["BeamCount"] = state.BeamCount;
    out["BeamArmament"] = state.BeamArmament;
    return out;
}

OrderedJson TextsJson(const ControlTexts& texts) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [control, text] : texts) {
        out[control] = text;
    }
    return out;
}

OrderedJson Defence(const Json& input, const NumberFormat& format) {
    SharedState shared;
    InitializeSharedState(shared, "");
    // The factor tables are arrays, which the field reader does not take; it sees the object without them.
    Json fields = input;
    if (input.is_object()) {
        ReadFactorTable(input, "GroundAttackValues", shared.GroundAttackValues);
        ReadFactorTable(input, "GroundDefenceValues", shared.GroundDefenceValues);
        fields.erase("GroundAttackValues");
        fields.erase("GroundDefenceValues");
    }

    DefenceState state;
    InitializeDefenceValues(state, shared.CurrentRace);
    JsonInput in(fields);
    in.Integer("DefendingRace", 0, kRaceCount - 1, state.DefendingRace);
    in.Integer("DefendingClans", 0, 150000, state.DefendingClans);
    in.Integer("DefencePosts", 0, 500, state.DefencePosts);
    in.Integer("StarbaseInOrbit", 0, 1, state.StarbaseInOrbit);
    in.Integer("StarbaseDefence", 0, 200, state.StarbaseDefence);
    in.Integer("BeamTech", 1, 10, state.BeamTech);
    in.Integer("FightersOnStarbase", 0, 60, state.FightersOnStarbase);
    in.Integer("AttackingRace", 0, kRaceCount - 1, state.AttackingRace);
    in.Integer("AttackingClans", 0, 32000, state.AttackingClans);
    in.RejectUnknownKeys();

    const combat::DefenceOutcome outcome = combat::CalculateDefence(state, shared);

    OrderedJson out;
    out["state"] = DefenceStateJson(state);
    out["colours"]["lblVictor"] = combat::VictorColour(outcome).Hex();
    out["texts"] = TextsJson(combat::DefenceDisplayTexts(state, format));
    return out;
}

OrderedJson MineHit(const Json& input, const NumberFormat& format) {
    combat::MineHitState state;
    combat::InitializeMineHitValues(state);
    int16_t scrollValue = 10;
    JsonInput in(input);
    in.Integer("vsbMineOdds", 0, 1000, scrollValue);
    in.Integer("LYTravelled", 0, 162, state.LYTravelled);
    in.RejectUnknownKeys();
    state.MineOdds = combat::MineOddsFromScroll(scrollValue);

    OrderedJson out;
    // The single widened to a double is exact, and reading it back as a single gives the same odds.
    out["MineOdds"] = static_cast<double>(state.MineOdds);
    out["texts"]["lblMineOdds"] = combat::MineOddsText(state, format);
    out["texts"]["lblTripHit"] = combat::TripHitText(combat::CalculateMineHit(state), format);
    return out;
}

} // namespace

std::vector<StreamSubcommand> CombatSubcommands() {
    return {
        {"defence",
         "Planetary defence simulation: ground combat between attacking and defending clans, and the "
         "planet's effective mass, beams and fighters.",
         Defence},
        {"minehit", "Chance of at least one mine hit on a trip through a minefield.", MineHit},
    };
}

} // namespace sky::cli
