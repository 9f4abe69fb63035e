// The defence simulator's display texts; see defence_texts.h.
#include "combat/core/defence_texts.h"

namespace sky::combat {

namespace {

// Troops are shown as colonists, one clan being 100 of them; 150000 clans still fit 32 bits.
std::string Colonists(int32_t clans, const NumberFormat& format) {
    std::string text = "(";
    // Scaling by 100 comes before the grouping, so 1500 clans read "(150,000 Colonists)" with a
    // comma as separator; no clans still give "(0 Colonists)".
    AppendGrouped(text, clans * 100, format);
    text.append(" Colonists)");
    return text;
}

std::string Mass(int32_t kilotons) {
    // The text opens with a blank, so a mass of 100 reads " 100 KT"; no format is passed in, so
    // the digits stay ungrouped.
    std::string text = " ";
    AppendP(text, kilotons);
    text.append(" KT");
    return text;
}

} // namespace

// Only formats what the record holds. Victor, SurvivingClans, EffectiveMass and BeamArmament are
// results, so after an input changes CalculateDefence must run first or these labels show the
// earlier battle.
ControlTexts DefenceDisplayTexts(const DefenceState& state, const NumberFormat& format) {
    return {
        {"txtDefendingClans", FormatGrouped(state.DefendingClans, format)},
        {"lblDefendingTroops", Colonists(state.DefendingClans, format)},
        {"txtDefencePosts", P(state.DefencePosts)},
        {"chkStarbaseInOrbit", P(state.StarbaseInOrbit)},
        {"lblStarbaseDefence", P(state.StarbaseDefence)},
        {"lblBeamTech", P(state.BeamTech)},
        {"lblFightersOnStarbase", P(state.FightersOnStarbase)},
        {"txtAttackingClans", FormatGrouped(state.AttackingClans, format)},
        {"lblAttackingTroops", Colonists(state.AttackingClans, format)},
        {"lblVictor", state.Victor},
        {"lblSurvivingClans", FormatGrouped(state.SurvivingClans, format)},
        {"lblEffectiveMass", Mass(state.EffectiveMass)},
        {"lblTotalFighterCompliment", P(state.TotalFighterCompliment)},
        {"lblBeamArmament", state.BeamArmament},
    };
}

} // namespace sky::combat
