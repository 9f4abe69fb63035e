// The combat subcommands of skyvellum-calc: `defence` runs the planetary defence simulation on one
// battle and planet, `minehit` the mine hit calculator on one trip. Inputs are the simulators' own field
// and control names, checked against the ranges their windows enforce.
#include <array>
#include <cmath>
#include <string>

#include "cli/json_input.h"
#include "cli/json_reader.h"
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
void ReadFactorTable(JsonInput& in, const std::string& key, std::array<int16_t, kRaceCount>& table) {
    const Json* value = in.Find(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array() || value->size() != kRaceCount) {
        throw InputError("field " + key + " must be an array of " + std::to_string(kRaceCount) +
                         " whole numbers in " + RangeText(kLowestFactor, kHighestFactor) + ", not " +
                         (value->is_array() ? "an array of " + std::to_string(value->size())
                                            : Describe(*value)));
    }
    std::array<int16_t, kRaceCount> read{};
    for (int race = 0; race < kRaceCount; ++race) {
        read[race] = static_cast<int16_t>(WholeNumberInRange((*value)[race], key + "[" + std::to_string(race) + "]",
                                                             kLowestFactor, kHighestFactor));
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
    JsonInput in(input);
    ReadFactorTable(in, "GroundAttackValues", shared.GroundAttackValues);
    ReadFactorTable(in, "GroundDefenceValues", shared.GroundDefenceValues);

    DefenceState state;
    InitializeDefenceValues(state, shared.CurrentRace);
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

constexpr int kMostScroll = 1000;

// The fraction 0..1 in steps of 1/1000, as the bar sets it: 0.01 is the bar's 10.
int16_t ScrollValueOfOdds(const Json& odds) {
    const auto refuse = [&odds] {
        return InputError("field MineOdds must be a fraction from 0 to 1 in steps of 0.001, not " + Describe(odds));
    };
    if (!odds.is_number()) {
        throw refuse();
    }
    const double thousandths = odds.get<double>() * kMostScroll;
    const double step = std::round(thousandths);
    // A decimal fraction such as 0.007 is not exact in binary; a step within a millionth of one is that step.
    if (!(step >= 0 && step <= kMostScroll) || std::fabs(thousandths - step) > 1e-6) {
        throw refuse();
    }
    return static_cast<int16_t>(step);
}

OrderedJson MineHit(const Json& input, const NumberFormat& format) {
    combat::MineHitState state;
    combat::InitializeMineHitValues(state);
    int16_t scrollValue = 10;
    JsonInput in(input);
    // The odds come as the bar's value or as the fraction the calculator keeps, never both: two values
    // that disagree would leave the answer to the order of the keys.
    if (const Json* odds = in.Find("MineOdds")) {
        if (in.Has("vsbMineOdds")) {
            throw InputError("the object gives both field MineOdds and field vsbMineOdds; give one of them");
        }
        scrollValue = ScrollValueOfOdds(*odds);
    }
    in.Integer("vsbMineOdds", 0, kMostScroll, scrollValue);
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
