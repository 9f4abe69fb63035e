// The defence simulation's steps, in the game's order; see defence_calculation.h.
#include "combat/core/defence_calculation.h"

#include <algorithm>
#include <cmath>

#include "shell/core/number_format.h"
#include "shell/core/rounding.h"

namespace sky::combat {

namespace {

constexpr int16_t kMostBeams = 10;
constexpr int16_t kBestBeam = 10;

// Each post adds 5 % of the race's factor. The three steps are separate doubles on purpose: 0.05 is not
// exact in binary, so factor 5 with 38 posts lands a hair above 14.5 and rounds to 15, while factor 10
// with one post is exactly 10.5 and goes to the even 10.
int16_t EffectiveDefenceFactor(int16_t raceFactor, int16_t posts) {
    double t = 0.05 * posts;
    t = t + 1.0;
    t = raceFactor * t;
    return R16(t);
}

// Whole clans left from a balance: the quotient of the two magnitudes as a double, rounded down.
int32_t ClansLeft(int32_t balance, int32_t factor) {
    return static_cast<int32_t>(std::floor(static_cast<double>(balance) / static_cast<double>(factor)));
}

} // namespace

Rgb VictorColour(DefenceOutcome outcome) {
    switch (outcome) {
    case DefenceOutcome::DefendersWin:
        return kGood;
    case DefenceOutcome::AttackersWin:
        return kBad;
    case DefenceOutcome::Draw:
        break;
    }
    return kWarning;
}

int16_t RootByCounting(int16_t x, int16_t k) {
    int16_t n = 0;
    while (!(k * n * (n + 1) + 1 > x)) {
        ++n;
    }
    return n;
}

DefenceOutcome CalculateDefence(DefenceState& state, const SharedState& shared) {
    const int16_t defenceValue = shared.GroundDefenceValues[state.DefendingRace];
    const int16_t attackValue = shared.GroundAttackValues[state.AttackingRace];

    state.DefenceFactor = EffectiveDefenceFactor(defenceValue, state.DefencePosts);
    state.CombatBalance =
        int32_t{state.DefenceFactor} * state.DefendingClans - int32_t{attackValue} * state.AttackingClans;

    DefenceOutcome outcome = DefenceOutcome::Draw;
    if (state.CombatBalance > 0) {
        outcome = DefenceOutcome::DefendersWin;
        state.Victor = shared.RaceNames[state.DefendingRace];
        state.SurvivingClans = ClansLeft(state.CombatBalance, state.DefenceFactor);
    } else if (state.CombatBalance < 0) {
        // The attackers' surplus is counted in clans of their plain factor: posts only help defenders.
        outcome = DefenceOutcome::AttackersWin;
        state.Victor = shared.RaceNames[state.AttackingRace];
        state.SurvivingClans = ClansLeft(-state.CombatBalance, attackValue);
    } else {
        state.Victor = "Draw";
        state.SurvivingClans = 0;
    }
    // A win by less than a whole clan leaves nobody to hold the planet.
    if (state.SurvivingClans == 0) {
        outcome = DefenceOutcome::Draw;
        state.Victor = "Draw";
    }

    // The starbase's figures stay in the record while it is away but count only when it is in orbit.
    const int16_t starbase = state.StarbaseInOrbit == 1 ? 1 : 0;
    const int16_t starbaseDefence = static_cast<int16_t>(starbase * state.StarbaseDefence);

    state.EffectiveMass = static_cast<int16_t>(state.DefencePosts + 100 + starbaseDefence);
    state.PlanetFighters = RootByCounting(state.DefencePosts, 1);
    state.BeamCount =
        std::min(RootByCounting(static_cast<int16_t>(state.DefencePosts + starbaseDefence), 3), kMostBeams);
    state.BeamType = std::min(RootByCounting(state.DefencePosts, 2), kBestBeam);
    // The planet fires the better of its own beam and the starbase's. With no posts but a starbase
    // defence that gives beams, the beams are the starbase's too, so the line names a real beam.
    if (starbase == 1 && state.BeamCount >= 1) {
        const int16_t starbaseBeam = StarbaseBeamType(state.BeamTech);
        if (state.BeamType < starbaseBeam) {
            state.BeamType = starbaseBeam;
        }
    }

    const std::string& beamName = state.BeamNames[state.BeamType];
    if (state.BeamCount == 0) {
        state.BeamArmament = beamName;
    } else {
        std::string& armament = state.BeamArmament;
        armament.clear();
        armament.push_back(' ');
        AppendP(armament, state.BeamCount);
        armament.push_back(' ');
        armament.append(beamName);
        if (state.BeamCount > 1) {
            armament.push_back('s');
        }
    }

    state.TotalFighterCompliment =
        static_cast<int16_t>(state.PlanetFighters + starbase * state.FightersOnStarbase);
    return outcome;
}

} // namespace sky::combat
