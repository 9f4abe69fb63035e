// The defence simulation against a plain reading of its rules: random battles and planets with random
// ground combat factors, each result worked out here a different way (integer division instead of a
// rounded-down double quotient, square roots instead of counting, nearbyint instead of the game's rounding).
#include "combat/core/defence_calculation.h"

#include "combat/core/defence_fields.h"
#include "combat/core/ground_combat_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace sky::combat {
namespace {

// Recomputes the defence simulation independently and compares the two. Two tests go through their
// whole input range, one for the counted square root and one for the defence factor; the third
// draws random tables and records, keeps a copy of the inputs, runs CalculateDefence and checks
// the results against its own arithmetic. The beam tables here are written out again rather than
// taken from the record, so a wrong entry there can't confirm itself.
const char* const kBeams[] = {"No Beams", "Laser",           "X-Ray Laser", "Plasma Bolt",
                              "Blaster",  "Positron Beam",   "Disruptor",   "Heavy Blaster",
                              "Phaser",   "Heavy Disruptor", "Heavy Phaser"};
const int kStarbaseBeams[] = {1, 3, 4, 5, 6, 7, 8, 9, 9, 10};

// How lround treats halves doesn't matter here: for k from 1 to 3, k x (n + 0.5) squared is never
// a whole number, so no root falls exactly on a half.
int RoundedRoot(int x, int k) {
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(x) / k)));
}

// The bound of 700 is the largest sum the beam count meets, 500 posts plus 200 starbase defence;
// the divisors are 1 for fighters, 2 for the beam type and 3 for the beam count.
TEST(RootByCountingTest, IsTheRoundedSquareRootForEveryReachableSum) {
    for (int16_t k = 1; k <= 3; ++k) {
        for (int16_t x = 0; x <= 700; ++x) {
            ASSERT_EQ(RootByCounting(x, k), RoundedRoot(x, k))
                << "counting must give the rounded root of " << x << " / " << k;
        }
    }
}

TEST(DefenceFactorTest, MatchesTheDoubleFormulaForEveryFactorAndPostCount) {
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    DefenceState state;
    InitializeDefenceValues(state, 1);
    for (int16_t factor = 0; factor <= 100; ++factor) {
        shared.GroundDefenceValues[1] = factor;
        for (int16_t posts = 0; posts <= 500; ++posts) {
            state.DefencePosts = posts;
            CalculateDefence(state, shared);
            // The steps stay in this order and in double, since rearranging them can move a
            // product across a half: factor 5 with 38 posts must come out just above 14.5.
            double t = 0.05 * posts;
            t = t + 1;
            t = factor * t;
            ASSERT_EQ(state.DefenceFactor, static_cast<int>(std::nearbyint(t)))
                << "factor " << factor << " with " << posts << " posts";
        }
    }
}

TEST(DefenceRandomTest, EveryResultFollowsTheRules) {
    // The fixed seed repeats the same battles on each run with a given standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(20240604);
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto in = [&uniform](const auto& field) { return uniform(field.Low, field.High); };
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    for (int round = 0; round < 20000; ++round) {
        for (int race = 0; race < kRaceCount; ++race) {
            // Small factors often, so that draws and near-draws come up as well as landslides.
            shared.GroundAttackValues[race] = static_cast<int16_t>(
                uniform(0, 1) ? uniform(0, 3) : in(GroundCombatFieldNamed("GroundAttackValues")));
            shared.GroundDefenceValues[race] = static_cast<int16_t>(
                uniform(0, 1) ? uniform(0, 3) : in(GroundCombatFieldNamed("GroundDefenceValues")));
        }
        DefenceState state;
        // Every input over its whole range, but small armies often, for the same reason.
        for (const DefenceField& field : kDefenceFields) {
            // Armies drawn over the whole range would seldom come close to each other, so about
            // half the draws stay at 200 clans or fewer.
            const bool army = field.Name == "DefendingClans" || field.Name == "AttackingClans";
            field.Member.Set(state, army && uniform(0, 1) ? uniform(0, 200) : in(field));
        }
        // CalculateDefence writes into the record it reads, so the expected values are worked out
        // from this copy and not from fields the call may have touched.
        const DefenceState input = state;

        const DefenceOutcome outcome = CalculateDefence(state, shared);

        const int defence = shared.GroundDefenceValues[input.DefendingRace];
        const int attack = shared.GroundAttackValues[input.AttackingRace];
        double t = 0.05 * input.DefencePosts;
        t = t + 1;
        t = defence * t;
        const long long factor = static_cast<long long>(std::nearbyint(t));
        // Computed in 64 bits, so an overflow in the 32-bit balance would show as a difference
        // instead of being repeated here.
        const long long balance =
            factor * input.DefendingClans - static_cast<long long>(attack) * input.AttackingClans;
        long long surviving = 0;
        std::string victor = "Draw";
        DefenceOutcome expectedOutcome = DefenceOutcome::Draw;
        // The sign test guards the division: neither strength can be negative, so a balance above
        // 0 means the defence factor is not 0, and one below 0 means the same for the attack
        // factor. A surplus under one clan divides to 0 and stays a draw.
        if (balance > 0 && balance / factor > 0) {
            surviving = balance / factor;
            victor = shared.RaceNames[input.DefendingRace];
            expectedOutcome = DefenceOutcome::DefendersWin;
        } else if (balance < 0 && -balance / attack > 0) {
            surviving = -balance / attack;
            victor = shared.RaceNames[input.AttackingRace];
            expectedOutcome = DefenceOutcome::AttackersWin;
        }
        // Used as a multiplier, s lets the starbase's figures in at 1 and drops them at 0.
        const int s = input.StarbaseInOrbit;
        const int beamCount = std::min(RoundedRoot(input.DefencePosts + s * input.StarbaseDefence, 3), 10);
        int beamType = std::min(RoundedRoot(input.DefencePosts, 2), 10);
        // The starbase's beam counts only when there is a beam to fire; otherwise a bare planet
        // under an undefended starbase would name a beam instead of "No Beams".
        if (s == 1 && beamCount > 0) {
            beamType = std::max(beamType, kStarbaseBeams[input.BeamTech - 1]);
        }
        std::string armament = kBeams[beamType];
        if (beamCount > 0) {
            armament = " " + std::to_string(beamCount) + " " + armament + (beamCount == 1 ? "" : "s");
        }
        const int planetFighters = RoundedRoot(input.DefencePosts, 1);

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(state.DefenceFactor, factor) << "the defence factor follows race factor and posts";
        ASSERT_EQ(state.CombatBalance, balance) << "the balance is defence strength minus attack strength";
        ASSERT_EQ(state.SurvivingClans, surviving) << "the victor keeps the whole clans of its surplus";
        ASSERT_EQ(state.Victor, victor) << "the victor is the stronger side, or Draw without a whole clan";
        ASSERT_EQ(outcome, expectedOutcome) << "the outcome agrees with the victor";
        ASSERT_EQ(state.EffectiveMass, input.DefencePosts + 100 + s * input.StarbaseDefence);
        ASSERT_EQ(state.PlanetFighters, planetFighters);
        ASSERT_EQ(state.BeamCount, beamCount);
        ASSERT_EQ(state.BeamType, beamType);
        ASSERT_EQ(state.BeamArmament, armament);
        ASSERT_EQ(state.TotalFighterCompliment, planetFighters + s * input.FightersOnStarbase);
    }
}

} // namespace
} // namespace sky::combat
