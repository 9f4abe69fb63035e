// The combat tools' input tables against the records they describe: a record starts from every row's
// default, whether it is freshly made or initialised over old values, and the start-up ground combat
// factors lie within what the factor editor allows.
#include "combat/core/defence_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/core/ground_combat_fields.h"
#include "combat/core/mine_hit_fields.h"
#include "shell/core/races.h"

namespace sky::combat {
namespace {

// Holds the input tables and the records they describe to the same defaults. ExpectDefaults walks
// a table and compares each row's default with the value read through the row's member pointer,
// for a new record and for one initialised over other values. The race argument matters for a
// default that follows the player's race. Rows without a member are passed over, so the mine odds
// are compared separately through MineOddsFromScroll.
template <typename Table, typename Record>
void ExpectDefaults(const Table& table, const Record& record, int16_t currentRace, const char* when) {
    for (const auto& field : table) {
        if (field.Member.InRecord()) {
            EXPECT_EQ(field.Member.Get(record), field.DefaultFor(currentRace))
                << std::string(field.Name) << " must hold its row's default " << when;
        }
    }
}

TEST(CombatFieldsTest, AFreshDefenceRecordHoldsEveryRowsDefault) {
    ExpectDefaults(kDefenceFields, DefenceState{}, kNonSpecific, "in a record just made");
}

TEST(CombatFieldsTest, InitializeDefenceValuesPutsEveryRowsDefaultBack) {
    DefenceState state;
    for (const DefenceField& field : kDefenceFields) {
        // Picks an end of the range that differs from the row's default, so a field
        // InitializeDefenceValues forgot would show up: a default equal to High gets Low, any
        // other gets High.
        field.Member.Set(state, field.Default == field.High ? field.Low : field.High);
    }
    InitializeDefenceValues(state, kEvilEmpire);
    ExpectDefaults(kDefenceFields, state, kEvilEmpire, "after InitializeDefenceValues");
}

TEST(CombatFieldsTest, TheMineHitRecordStartsFromTheRowsDefaults) {
    // The bar's default of 10 becomes 10 / 1000 in single precision, the same float as the literal
    // 0.01f, so an exact comparison works.
    const float defaultOdds =
        MineOddsFromScroll(static_cast<int16_t>(MineHitFieldNamed("vsbMineOdds").Default));
    const MineHitState fresh;
    ExpectDefaults(kMineHitFields, fresh, kNonSpecific, "in a record just made");
    EXPECT_EQ(fresh.MineOdds, defaultOdds) << "a record just made has the odds of the bar's default";

    MineHitState used{.MineOdds = 0.5f, .LYTravelled = 3};
    InitializeMineHitValues(used);
    ExpectDefaults(kMineHitFields, used, kNonSpecific, "after InitializeMineHitValues");
    EXPECT_EQ(used.MineOdds, defaultOdds) << "the odds return to those of the bar's default";
}

TEST(CombatFieldsTest, TheStartUpFactorsAreFactorsTheEditorAllows) {
    SharedState shared;
    ResetGroundCombatValues(shared);
    const GroundCombatField& attack = GroundCombatFieldNamed("GroundAttackValues");
    const GroundCombatField& defence = GroundCombatFieldNamed("GroundDefenceValues");
    for (int race = 0; race < kRaceCount; ++race) {
        EXPECT_TRUE(attack.Contains(shared.GroundAttackValues[race])) << "attack factor of race " << race;
        EXPECT_TRUE(defence.Contains(shared.GroundDefenceValues[race])) << "defence factor of race " << race;
        // Lizards and Fascists have factors of their own and are held only to the editor's range;
        // the other races, race 0 included, must also match the row's default.
        if (race != kLizards && race != kFascists) {
            EXPECT_EQ(shared.GroundAttackValues[race], attack.Default)
                << "race " << race << " has no factor of its own";
            EXPECT_EQ(shared.GroundDefenceValues[race], defence.Default)
                << "race " << race << " has no factor of its own";
        }
    }
}

} // namespace
} // namespace sky::combat
