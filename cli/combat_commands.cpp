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
#include "combat/core/defence_fields.h"
#include "combat/core/defence_texts.h"
#include "combat/core/ground_combat_fields.h"
#include "combat/core/mine_hit.h"
#include "combat/core/mine_hit_fields.h"
#include "shell/core/shared_state.h"

namespace sky::cli {

namespace {

using combat::DefenceState;

// A ground combat table of the input replaces the start-up one. It must be whole: twelve factors in race
// order, each within what the factor editor allows, so a script cannot run a battle the program could not.
void ReadFactorTable(JsonInput& in, const combat::GroundCombatField& factor,
                     std::array<int16_t, kRaceCount>& table) {
    const std::string key(factor.Name);
    const Json* value = in.Find(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array() || value->size() != kRaceCount) {
        throw InputError(
            "field " + key + " must be an array of " + std::to_string(kRaceCount) + " whole numbers in " +
            RangeText(factor.Low, factor.High) + ", not " +
            (value->is_array() ? "an array of " + std::to_string(value->size()) : Describe(*value)));
    }
    std::array<int16_t, kRaceCount> read{};
    for (int race = 0; race < kRaceCount; ++race) {
        read[race] = static_cast<int16_t>(WholeNumberInRange(
            (*value)[race], key + "[" + std::to_string(race) + "]", factor.Low, factor.High));
    }
    table = read;
}

void WriteDefenceState(const DefenceState& state, JsonWriter& out) {
    out.StartObject();
    out.Field("UpdatingControls", state.UpdatingControls);
    out.Field("DefenceFactor", state.DefenceFactor);
    out.Field("CombatBalance", state.CombatBalance);
    // The inputs stand together in the record, in the order of their table.
    out.Inputs(combat::kDefenceFields, state);
    out.Field("Victor", state.Victor);
    out.Field("SurvivingClans", state.SurvivingClans);
    out.Field("EffectiveMass", state.EffectiveMass);
    out.Field("TotalFighterCompliment", state.TotalFighterCompliment);
    out.Field("PlanetFighters", state.PlanetFighters);
    out.Field("BeamType", state.BeamType);
    out.Field("BeamCount", state.BeamCount);
    out.Field("BeamArmament", state.BeamArmament);
    out.EndObject();
}

void Defence(const InputObject& input, const NumberFormat& format, JsonWriter& out) {
    SharedState shared;
    InitializeSharedState(shared, "");
    JsonInput in(input);
    ReadFactorTable(in, combat::GroundCombatFieldNamed("GroundAttackValues"), shared.GroundAttackValues);
    ReadFactorTable(in, combat::GroundCombatFieldNamed("GroundDefenceValues"), shared.GroundDefenceValues);

    DefenceState state;
    InitializeDefenceValues(state, shared.CurrentRace);
    in.Fields(combat::kDefenceFields, state);
    in.RejectUnknownKeys();

    const combat::DefenceOutcome outcome = combat::CalculateDefence(state, shared);

    out.StartObject();
    out.Key("state");
    WriteDefenceState(state, out);
    out.Key("colours");
    out.StartObject();
    out.Field("lblVictor", combat::VictorColour(outcome).Hex());
    out.EndObject();
    out.Key("texts");
    WriteTexts(combat::DefenceDisplayTexts(state, format), out);
    out.EndObject();
}

// The fraction 0..1 in steps of 1/1000, as the bar sets it: 0.01 is the bar's 10.
int16_t ScrollValueOfOdds(const Json& odds) {
    const auto refuse = [&odds] {
        return InputError("field MineOdds must be a fraction from 0 to 1 in steps of 0.001, not " +
                          Describe(odds));
    };
    if (!odds.is_number()) {
        throw refuse();
    }
    // The bar's top stands for certain odds, 1.
    const combat::MineHitField& bar = combat::MineHitFieldNamed("vsbMineOdds");
    const double thousandths = odds.get<double>() * bar.High;
    const double step = std::round(thousandths);
    // A decimal fraction such as 0.007 is not exact in binary; a step within a millionth of one is that step.
    if (!(step >= bar.Low && step <= bar.High) || std::fabs(thousandths - step) > 1e-6) {
        throw refuse();
    }
    return static_cast<int16_t>(step);
}

void MineHit(const InputObject& input, const NumberFormat& format, JsonWriter& out) {
    combat::MineHitState state;
    combat::InitializeMineHitValues(state);
    const combat::MineHitField& bar = combat::MineHitFieldNamed("vsbMineOdds");
    auto scrollValue = static_cast<int16_t>(bar.Default);
    JsonInput in(input);
    // The odds come as the bar's value or as the fraction the calculator keeps, never both: two values
    // that disagree would leave the answer to the order of the keys.
    if (const Json* odds = in.Find("MineOdds")) {
        if (in.Has("vsbMineOdds")) {
            throw InputError("the object gives both field MineOdds and field vsbMineOdds; give one of them");
        }
        scrollValue = ScrollValueOfOdds(*odds);
    }
    in.Integer(bar, scrollValue);
    in.Fields(combat::kMineHitFields, state);
    in.RejectUnknownKeys();
    state.MineOdds = combat::MineOddsFromScroll(scrollValue);

    out.StartObject();
    // The single widened to a double is exact, and reading it back as a single gives the same odds.
    out.Field("MineOdds", state.MineOdds);
    out.Key("texts");
    out.StartObject();
    out.Field("lblMineOdds", combat::MineOddsText(state, format));
    out.Field("lblTripHit", combat::TripHitText(combat::CalculateMineHit(state), format));
    out.EndObject();
    out.EndObject();
}

} // namespace

std::vector<StreamSubcommand> CombatSubcommands() {
    return {
        {"defence",
         "Planetary defence simulation: ground combat between attacking and defending clans, and the "
         "planet's effective mass, beams and fighters.",
         Defence, nullptr},
        {"minehit", "Chance of at least one mine hit on a trip through a minefield.", MineHit, nullptr},
    };
}

} // namespace sky::cli
