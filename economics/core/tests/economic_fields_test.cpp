// The economic tools' input tables against the records they describe: a fresh record starts from every
// row's default whatever it held before, and a planet of a database, however damaged, is copied within
// every row's range.
#include "economics/core/economic_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "economics/core/economic_model.h"
#include "economics/core/planet_selection.h"
#include "economics/core/population_optimizer_fields.h"
#include "shell/core/races.h"

namespace sky {
namespace {

// Every member of a row set to a value its default is not.
template <typename Table, typename Record> void Spoil(const Table& table, Record& record) {
    for (const auto& field : table) {
        if (field.Member.InRecord()) {
            field.Member.Set(record, field.Default == field.High ? field.Low : field.High);
        }
    }
}

template <typename Table, typename Record>
void ExpectDefaults(const Table& table, const Record& record, int16_t currentRace) {
    for (const auto& field : table) {
        if (field.Member.InRecord()) {
            EXPECT_EQ(field.Member.Get(record), field.DefaultFor(currentRace))
                << std::string(field.Name) << " must start from its row's default";
        }
    }
}

TEST(EconomicFieldsTest, InitializeValuesPutsEveryRowsDefaultInPlace) {
    EconomicState s;
    Spoil(kEconomicFields, s);
    InitializeValues(s, kRobots);
    ExpectDefaults(kEconomicFields, s, kRobots);
}

TEST(EconomicFieldsTest, TheOptimizerStartsFromEveryRowsDefault) {
    PopOptimizerState state;
    Spoil(kOptimizerFields, state);
    InitializeOptimizer(state, kCrystalPeople);
    ExpectDefaults(kOptimizerFields, state, kCrystalPeople);
}

// Every number of the record that the copy reads set to `small` or `large`; the mineral amounts, which
// the copy takes as they come, stay 0.
PlanetRecord ExtremeRecord(bool large) {
    const int16_t small16 = large ? INT16_MAX : INT16_MIN;
    const int32_t small32 = large ? INT32_MAX : INT32_MIN;
    PlanetRecord r{};
    r.PlanetNumber = 1;
    r.Owner = small16;
    r.Mines = small16;
    r.Factories = small16;
    r.Supplies = small32;
    r.ColonistClans = small32;
    r.NativeClans = small32;
    r.NeutroniumDensity = small16;
    r.TritaniumDensity = small16;
    r.DuraniumDensity = small16;
    r.MolybdenumDensity = small16;
    r.ColonistTax = small16;
    r.NativeTax = small16;
    r.ColonistHappiness = small16;
    r.NativeHappiness = small16;
    r.NativeGovernment = small16;
    r.NativeRace = small16;
    r.TemperatureCode = small16;
    return r;
}

TEST(EconomicFieldsTest, ADamagedPlanetIsCopiedWithinEveryRowsRange) {
    for (bool large : {false, true}) {
        EconomicState s;
        InitializeValues(s, kNonSpecific);
        PlanetNameTable names{};
        CopyPlanetRecord(s, ExtremeRecord(large), names);
        for (const EconomicField& field : kEconomicFields) {
            EXPECT_TRUE(field.Contains(field.Member.Get(s)))
                << std::string(field.Name) << " is " << field.Member.Get(s) << " after copying a record of "
                << (large ? "largest" : "smallest") << " numbers";
        }
    }
}

} // namespace
} // namespace sky
