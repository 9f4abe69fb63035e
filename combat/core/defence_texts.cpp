// The defence simulator's display texts; see defence_texts.h.
#include "combat/core/defence_texts.h"

namespace sky::combat {

namespace {

// Troops are shown as colonists, one clan being 100 of them; 150000 clans still fit 32 bits.
std::string Colonists(int32_t clans, const NumberFormat& format) {
    return "(" + FormatGrouped(clans * 100, format) + " Colonists)";
}

} // namespace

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
        {"lblEffectiveMass", " " + P(state.EffectiveMass) + " KT"},
        {"lblTotalFighterCompliment", P(state.TotalFighterCompliment)},
        {"lblBeamArmament", state.BeamArmament},
    };
}

} // namespace sky::combat
