// The defence simulation's worked battles and planets, with the start-up ground combat factors.
#include "combat/core/defence_calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sky::combat {
namespace {

// Checks the defence simulation against results worked out beforehand. A test initialises a
// DefenceState, overwrites the inputs it cares about, and passes the record with the shared race
// tables to CalculateDefence, which writes its results back into the same record and returns the
// outcome. Ground battles, defence factors and ship combat figures each have a table of cases run
// through one parameterised test; single tests cover the starting values, the beam names, the
// starbase beams and the victor colours. Shared state is built anew for each use, so a factor
// changed in one test can't leak into another.
SharedState StartUpShared() {
    SharedState shared;
    InitializeSharedState(shared, "/tmp");
    return shared;
}

// These serve both as race numbers in the record and as indices into the shared tables of names
// and factors. With the start-up factors the Federation attacks and defends at 1, while the
// Lizards attack at 30 and defend at 15.
constexpr int16_t kSolarFederation = 1;
constexpr int16_t kLizards = 2;
constexpr int16_t kFascists = 4;

// The fields are first given values other than their defaults, because a new record already holds
// those and would pass even if InitializeDefenceValues did nothing. The defending race comes from
// the second argument rather than from a constant.
TEST(DefenceStateTest, StartsFromTheDefaultsWithThePlayersRaceDefending) {
    DefenceState state;
    state.DefendingClans = 7;
    state.DefencePosts = 12;
    state.StarbaseInOrbit = 1;
    state.StarbaseDefence = 30;
    state.BeamTech = 9;
    state.FightersOnStarbase = 4;
    state.AttackingRace = 3;
    state.AttackingClans = 99;
    InitializeDefenceValues(state, kLizards);
    EXPECT_EQ(state.DefendingRace, kLizards) << "the defenders must be the race the player plays";
    EXPECT_EQ(state.DefendingClans, 100) << "a planet starts with 100 defending clans";
    EXPECT_EQ(state.DefencePosts, 0);
    EXPECT_EQ(state.StarbaseInOrbit, 0) << "no starbase is in orbit at the start";
    EXPECT_EQ(state.StarbaseDefence, 0);
    EXPECT_EQ(state.BeamTech, 1) << "beam tech starts at its lowest level, 1";
    EXPECT_EQ(state.FightersOnStarbase, 0);
    EXPECT_EQ(state.AttackingRace, 0) << "the attackers start as Non-Specific";
    EXPECT_EQ(state.AttackingClans, 0);
    EXPECT_EQ(state.UpdatingControls, kFalse);
}

// The position in this list is the beam type the calculation yields, so the order matters as much
// as the spelling: type 8 has to find "Phaser". Position 0 is the text for having no beams.
TEST(DefenceStateTest, NamesTheElevenBeamsInTechOrder) {
    DefenceState state;
    ASSERT_EQ(state.BeamNames.size(), 11u);
    EXPECT_EQ(state.BeamNames[0], "No Beams");
    EXPECT_EQ(state.BeamNames[1], "Laser");
    EXPECT_EQ(state.BeamNames[2], "X-Ray Laser");
    EXPECT_EQ(state.BeamNames[3], "Plasma Bolt");
    EXPECT_EQ(state.BeamNames[4], "Blaster");
    EXPECT_EQ(state.BeamNames[5], "Positron Beam");
    EXPECT_EQ(state.BeamNames[6], "Disruptor");
    EXPECT_EQ(state.BeamNames[7], "Heavy Blaster");
    EXPECT_EQ(state.BeamNames[8], "Phaser");
    EXPECT_EQ(state.BeamNames[9], "Heavy Disruptor");
    EXPECT_EQ(state.BeamNames[10], "Heavy Phaser");
}

// Tech counts from 1, hence the shift by one into the array. The mapping is not a plain offset:
// tech 2 already gives beam 3, so beam 2 never comes from a starbase, and techs 8 and 9 share beam
// 9.
TEST(DefenceStateTest, MapsStarbaseBeamTechToItsBeam) {
    const int16_t expected[] = {1, 3, 4, 5, 6, 7, 8, 9, 9, 10};
    for (int16_t tech = 1; tech <= 10; ++tech) {
        EXPECT_EQ(StarbaseBeamType(tech), expected[tech - 1])
            << "beam tech " << tech << " must stand for beam " << expected[tech - 1];
    }
}

// One battle: the first five values after the name are inputs, the rest are expected results. The
// initialisers are positional, so a new field has to be added at the same place in each case.
struct GroundCase {
    const char* Name;
    int16_t DefendingRace;
    int32_t DefendingClans;
    int16_t DefencePosts;
    int16_t AttackingRace;
    int32_t AttackingClans;
    int16_t DefenceFactor;
    int32_t CombatBalance;
    DefenceOutcome Outcome;
    const char* Victor;
    int32_t SurvivingClans;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.Name;
}

class GroundCombatTest : public testing::TestWithParam<GroundCase> {};

// The inputs are set after InitializeDefenceValues, which would otherwise overwrite them. The
// factor and the balance are checked before the outcome, so a failure shows at which stage the
// calculation went astray.
TEST_P(GroundCombatTest, DecidesTheBattle) {
    const GroundCase& c = GetParam();
    DefenceState state;
    InitializeDefenceValues(state, c.DefendingRace);
    state.DefendingClans = c.DefendingClans;
    state.DefencePosts = c.DefencePosts;
    state.AttackingRace = c.AttackingRace;
    state.AttackingClans = c.AttackingClans;
    const DefenceOutcome outcome = CalculateDefence(state, StartUpShared());
    EXPECT_EQ(state.DefenceFactor, c.DefenceFactor) << "the defence factor must come from race and posts";
    EXPECT_EQ(state.CombatBalance, c.CombatBalance)
        << "the balance is defence strength minus attack strength";
    EXPECT_EQ(outcome, c.Outcome) << "the outcome must follow the balance and the clans left";
    EXPECT_EQ(state.Victor, c.Victor) << "the victor must be named by race, or Draw";
    EXPECT_EQ(state.SurvivingClans, c.SurvivingClans) << "the victor keeps the whole clans of its surplus";
}

// The balance is defence factor times defending clans minus attack factor times attacking clans,
// and the winner keeps the balance divided by its own factor, rounded down. Ten Lizard clans
// against 100 of the Federation give 100 - 300 = -200, and 200 / 30 leaves 6. With only 4 Lizard
// clans the balance is -20, less than one clan, so it is a draw. The largest case reaches 390 x
// 150000 = 58500000 before the attackers' 960000 come off, within 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Battles, GroundCombatTest,
    testing::Values(GroundCase{"UnopposedDefaultsKeepEveryClan", kSolarFederation, 100, 0, 0, 0, 1, 100,
                               DefenceOutcome::DefendersWin, "The Solar Federation", 100},
                    GroundCase{"LizardsOverrunTheFederation", kSolarFederation, 100, 0, kLizards, 10, 1, -200,
                               DefenceOutcome::AttackersWin, "The Lizards", 6},
                    GroundCase{"EvenForcesDraw", kSolarFederation, 100, 0, kSolarFederation, 100, 1, 0,
                               DefenceOutcome::Draw, "Draw", 0},
                    GroundCase{"DefendersWinningByLessThanAClanDraw", kLizards, 1, 0, kSolarFederation, 10,
                               15, 5, DefenceOutcome::Draw, "Draw", 0},
                    GroundCase{"AttackersWinningByLessThanAClanDraw", kSolarFederation, 100, 0, kLizards, 4,
                               1, -20, DefenceOutcome::Draw, "Draw", 0},
                    GroundCase{"PostsStrengthenTheDefenders", kSolarFederation, 100, 20, kLizards, 10, 2,
                               -100, DefenceOutcome::AttackersWin, "The Lizards", 3},
                    GroundCase{"DefendersKeepClansOfTheirEffectiveFactor", kFascists, 100, 38, kLizards, 40,
                               15, 300, DefenceOutcome::DefendersWin, "The Fascists", 20},
                    GroundCase{"SameRaceDefendingWins", kSolarFederation, 100, 0, kSolarFederation, 50, 1, 50,
                               DefenceOutcome::DefendersWin, "The Solar Federation", 50},
                    GroundCase{"SameRaceAttackingWins", kSolarFederation, 100, 0, kSolarFederation, 250, 1,
                               -150, DefenceOutcome::AttackersWin, "The Solar Federation", 150},
                    GroundCase{"NoDefendersAndNoAttackersDraw", kSolarFederation, 0, 0, kLizards, 0, 1, 0,
                               DefenceOutcome::Draw, "Draw", 0},
                    GroundCase{"LargestArmiesFitThirtyTwoBits", kLizards, 150000, 500, kLizards, 32000, 390,
                               57540000, DefenceOutcome::DefendersWin, "The Lizards", 147538}),
    [](const auto& info) { return std::string(info.param.Name); });

// A race's own ground defence factor and a number of posts, with the rounded factor the two must
// give together.
struct FactorCase {
    const char* Name;
    int16_t RaceFactor;
    int16_t Posts;
    int16_t DefenceFactor;
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.Name;
}

class DefenceFactorTest : public testing::TestWithParam<FactorCase> {};

// The factor is planted in the Federation's slot of a local copy of the shared tables, so values
// no race starts with can be tried. The clans keep their defaults, as only DefenceFactor is
// examined.
TEST_P(DefenceFactorTest, RoundsTheDoubleProductTiesToEven) {
    const FactorCase& c = GetParam();
    SharedState shared = StartUpShared();
    shared.GroundDefenceValues[kSolarFederation] = c.RaceFactor;
    DefenceState state;
    InitializeDefenceValues(state, kSolarFederation);
    state.DefencePosts = c.Posts;
    CalculateDefence(state, shared);
    EXPECT_EQ(state.DefenceFactor, c.DefenceFactor)
        << "factor " << c.RaceFactor << " with " << c.Posts << " posts must give " << c.DefenceFactor;
}

// The factor is race factor x (1 + 0.05 x posts), rounded with halves going to the even number: 10
// posts give 1.5 and so 2, while 30 posts give 2.5 and also 2. Factor 5 with 38 posts is 14.5 on
// paper, which would go to 14, but 0.05 is slightly too large in binary and the product lands just
// above the half, giving 15.
INSTANTIATE_TEST_SUITE_P(Factors, DefenceFactorTest,
                         testing::Values(FactorCase{"ExactHalfOnePointFiveGoesUpToTwo", 1, 10, 2},
                                         FactorCase{"ExactHalfTwoPointFiveGoesDownToTwo", 1, 30, 2},
                                         FactorCase{"BinaryFiveHundredthsLiftsFactorFiveAboveTheHalf", 5, 38,
                                                    15},
                                         FactorCase{"FactorTenWithOnePostIsAnExactHalf", 10, 1, 10},
                                         FactorCase{"NoPostsKeepTheRaceFactor", 30, 0, 30},
                                         FactorCase{"ZeroFactorStaysZero", 0, 500, 0},
                                         FactorCase{"LargestFactor", 100, 500, 2600}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same record is calculated three times while the shared tables change in between, so no
// factor may be kept from an earlier run. With an attack factor of 5 the balance is 100 - 50 = 50,
// which leaves 50 clans. In the last run both strengths are 0; a division by the zero factor must
// not be reached.
TEST(GroundCombatTest, UsesTheFactorsAsTheyStandAtEachCalculation) {
    SharedState shared = StartUpShared();
    DefenceState state;
    InitializeDefenceValues(state, kSolarFederation);
    state.AttackingRace = kLizards;
    state.AttackingClans = 10;
    CalculateDefence(state, shared);
    ASSERT_EQ(state.Victor, "The Lizards");
    shared.GroundAttackValues[kLizards] = 5;
    CalculateDefence(state, shared);
    EXPECT_EQ(state.Victor, "The Solar Federation") << "a weakened attack factor must count at once";
    EXPECT_EQ(state.SurvivingClans, 50);
    shared.GroundAttackValues[kLizards] = 0;
    state.DefendingClans = 0;
    CalculateDefence(state, shared);
    EXPECT_EQ(state.Victor, "Draw") << "a side whose factor is 0 can never win";
}

// One planet facing ships: five inputs follow the name, then the expected figures. StarbaseInOrbit
// is a number rather than a bool so that a case can pass a value other than 0 and 1.
struct ShipCase {
    const char* Name;
    int16_t DefencePosts;
    int16_t StarbaseInOrbit;
    int16_t StarbaseDefence;
    int16_t BeamTech;
    int16_t FightersOnStarbase;
    int16_t EffectiveMass;
    int16_t PlanetFighters;
    int16_t BeamCount;
    int16_t BeamType;
    const char* BeamArmament;
    int16_t TotalFighterCompliment;
};

void PrintTo(const ShipCase& c, std::ostream* os) {
    *os << c.Name;
}

class ShipCombatTest : public testing::TestWithParam<ShipCase> {};

// No attacking clans are set, since these figures depend only on posts and starbase; the ground
// battle still runs in the same call but its results are not looked at.
TEST_P(ShipCombatTest, GivesThePlanetsFiguresAgainstShips) {
    const ShipCase& c = GetParam();
    DefenceState state;
    InitializeDefenceValues(state, kSolarFederation);
    state.DefencePosts = c.DefencePosts;
    state.StarbaseInOrbit = c.StarbaseInOrbit;
    state.StarbaseDefence = c.StarbaseDefence;
    state.BeamTech = c.BeamTech;
    state.FightersOnStarbase = c.FightersOnStarbase;
    CalculateDefence(state, StartUpShared());
    EXPECT_EQ(state.EffectiveMass, c.EffectiveMass)
        << "effective mass is 100 KT plus posts and starbase defence";
    EXPECT_EQ(state.PlanetFighters, c.PlanetFighters) << "the planet's fighters come from its posts";
    EXPECT_EQ(state.BeamCount, c.BeamCount) << "beams come from posts and starbase defence, at most 10";
    EXPECT_EQ(state.BeamType, c.BeamType) << "the beam is the better of the planet's and the starbase's";
    EXPECT_EQ(state.BeamArmament, c.BeamArmament) << "the armament line names count and beam";
    EXPECT_EQ(state.TotalFighterCompliment, c.TotalFighterCompliment)
        << "the starbase's fighters join the planet's only when it is in orbit";
}

// Fighters are the rounded root of the posts, beams that of (posts + starbase defence) / 3, and
// the planet's beam type that of posts / 2, the last two capped at 10. With 100 posts and a
// starbase of defence 50 and tech 7, that is 10 fighters, 7 beams and type 7, which the starbase's
// type 8 beats. Several cases sit on a rounding edge: a sum of 270 gives 9.49 and 9 beams, 271
// gives 9.50 and 10. Without beams the starbase's type is ignored, whatever its tech.
INSTANTIATE_TEST_SUITE_P(
    Planets, ShipCombatTest,
    testing::Values(
        ShipCase{"BarePlanetHasNoBeams", 0, 0, 0, 1, 0, 100, 0, 0, 0, "No Beams", 0},
        ShipCase{"StarbaseRaisesThePlanetsBeam", 100, 1, 50, 7, 20, 250, 10, 7, 8, " 7 Phasers", 30},
        ShipCase{"OnePostTakesTheStarbasesPlasmaBolt", 1, 1, 0, 2, 0, 101, 1, 1, 3, " 1 Plasma Bolt", 1},
        ShipCase{"OnePostAloneIsOneLaser", 1, 0, 0, 1, 0, 101, 1, 1, 1, " 1 Laser", 1},
        ShipCase{"TenPostsGivePluralXRayLasers", 10, 0, 0, 1, 0, 110, 3, 2, 2, " 2 X-Ray Lasers", 3},
        ShipCase{"WorseStarbaseBeamIsNotUsed", 100, 1, 0, 1, 0, 200, 10, 6, 7, " 6 Heavy Blasters", 10},
        ShipCase{"HundredEightyPostsGiveHeavyDisruptors", 180, 0, 0, 1, 0, 280, 13, 8, 9,
                 " 8 Heavy Disruptors", 13},
        ShipCase{"HundredEightyOnePostsGiveHeavyPhasers", 181, 0, 0, 1, 0, 281, 13, 8, 10, " 8 Heavy Phasers",
                 13},
        ShipCase{"NineBeamsJustBelowTheLimit", 70, 1, 200, 1, 0, 370, 8, 9, 6, " 9 Disruptors", 8},
        ShipCase{"TenBeamsAtASumOf271", 71, 1, 200, 1, 0, 371, 8, 10, 6, " 10 Disruptors", 8},
        ShipCase{"EverythingAtItsLargest", 500, 1, 200, 10, 60, 800, 22, 10, 10, " 10 Heavy Phasers", 82},
        ShipCase{"StarbaseWithoutDefenceAddsOnlyFighters", 0, 1, 0, 10, 25, 100, 0, 0, 0, "No Beams", 25},
        ShipCase{"StarbaseAwayChangesNothing", 0, 0, 200, 10, 60, 100, 0, 0, 0, "No Beams", 0},
        ShipCase{"CheckValueOtherThanOneIsNoStarbase", 100, 2, 50, 7, 20, 200, 10, 6, 7, " 6 Heavy Blasters",
                 10},
        ShipCase{"StarbaseDefenceAloneFiresTheStarbasesBeam", 0, 1, 50, 7, 0, 150, 0, 4, 8, " 4 Phasers", 0},
        ShipCase{"SmallestStarbaseDefenceAloneFiresOneLaser", 0, 1, 1, 1, 0, 101, 0, 1, 1, " 1 Laser", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The colour is taken from the outcome alone, so it doesn't depend on the victor's name, which can
// be the same for both sides when a race fights itself.
TEST(VictorColourTest, MarksDefendersGreenAttackersRedAndADrawYellow) {
    EXPECT_EQ(VictorColour(DefenceOutcome::DefendersWin).Hex(), "#008000")
        << "a defence that holds is dark green";
    EXPECT_EQ(VictorColour(DefenceOutcome::AttackersWin).Hex(), "#FF0000") << "a planet lost is red";
    EXPECT_EQ(VictorColour(DefenceOutcome::Draw).Hex(), "#FFFF00") << "a draw is yellow";
}

} // namespace
} // namespace sky::combat
