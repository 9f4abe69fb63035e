// Planet selection for the economic simulator; see planet_selection.h.
#include "economics/core/planet_selection.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "economics/core/economic_choices.h"
#include "economics/core/economic_fields.h"

namespace sky {

namespace {

bool ValidPlanetNumber(int number) {
    return number >= 1 && number <= kPlanetNameCount;
}

size_t RecordCount(const SharedState& shared) {
    return std::min(shared.Planets.size(), static_cast<size_t>(std::max<int16_t>(shared.PlanetCount, 0)));
}

// The name with every letter in lower case: two names compare without regard to case as their folded
// copies compare (byte by byte, as unsigned characters).
std::string Folded(const std::string& name) {
    std::string folded(name);
    for (char& c : folded) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// A record's value brought within the range the field's control allows.
int16_t Clamp16(int32_t value, const EconomicField& field) {
    return static_cast<int16_t>(field.Clamped(value));
}

// Clans counted in persons, in 64 bits so that no record can overflow the product.
int32_t Persons(int32_t clans, const EconomicField& field) {
    return field.Clamped(static_cast<int64_t>(clans) * 100);
}

} // namespace

std::vector<int16_t> PlanetListOrder(const SharedState& shared) {
    // There are only 500 names, however many records carry them: the names are ranked once (names that
    // compare equal share a rank), and the records are then counted out by the rank of their name, which
    // keeps the records of one rank in file order and costs a pass over the records instead of a sort of
    // a large database's 32,767 names.
    std::array<int16_t, kPlanetNameCount> byName{};
    std::array<std::string, kPlanetNameCount + 1> folded;
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        byName[n - 1] = static_cast<int16_t>(n);
        folded[n] = Folded(shared.PlanetNames[n]);
    }
    std::sort(byName.begin(), byName.end(), [&](int16_t a, int16_t b) { return folded[a] < folded[b]; });
    std::array<int, kPlanetNameCount + 1> rank{};
    int ranks = 0;
    for (size_t i = 0; i < byName.size(); ++i) {
        if (i > 0 && folded[byName[i]] != folded[byName[i - 1]]) {
            ++ranks;
        }
        rank[byName[i]] = ranks;
    }

    // The records are read once, for their planet numbers; the counting-out then runs over those
    // numbers, two bytes a record, instead of over the 85-byte records a second time. 0 marks a record
    // that is not listed.
    const size_t count = RecordCount(shared);
    std::vector<int16_t> numbers(count);
    // firstRow[k] becomes the row at which the records of rank k begin.
    std::vector<int> firstRow(static_cast<size_t>(ranks) + 2, 0);
    for (size_t i = 0; i < count; ++i) {
        const int16_t number = shared.Planets[i].PlanetNumber;
        if (ValidPlanetNumber(number)) {
            numbers[i] = number;
            ++firstRow[static_cast<size_t>(rank[number]) + 1];
        }
    }
    for (size_t k = 1; k < firstRow.size(); ++k) {
        firstRow[k] += firstRow[k - 1];
    }
    std::vector<int16_t> order(static_cast<size_t>(firstRow.back()));
    for (const int16_t number : numbers) {
        if (number != 0) {
            order[static_cast<size_t>(firstRow[static_cast<size_t>(rank[number])]++)] = number;
        }
    }
    return order;
}

std::vector<std::string> PlanetListNames(const SharedState& shared) {
    const std::vector<int16_t> order = PlanetListOrder(shared);
    std::vector<std::string> names;
    names.reserve(order.size());
    for (const int16_t number : order) {
        names.push_back(shared.PlanetNames[number]);
    }
    return names;
}

int16_t FindListedPlanet(const SharedState& shared, const std::string& name) {
    const size_t count = RecordCount(shared);
    for (int n = 1; n <= kPlanetNameCount; ++n) {
        if (shared.PlanetNames[n] != name) {
            continue;
        }
        for (size_t j = 0; j < count; ++j) {
            if (shared.Planets[j].PlanetNumber == n) {
                return static_cast<int16_t>(j);
            }
        }
    }
    return -1;
}

void CopyPlanetRecord(EconomicState& s, const PlanetRecord& rec, const SharedState& shared) {
    CopyPlanetRecord(s, rec, shared.PlanetNames);
}

void ChoosePlanet(EconomicState& s, const PlanetRecord& rec, const PlanetNameTable& names) {
    CopyPlanetRecord(s, rec, names);
    ChooseColonistRace(s, s.ColonistRace);
    // A government the natives keep still gets its tax factor.
    if (!ChooseNativeRace(s, s.NativeRace)) {
        ChooseNativeGovernment(s, s.NativeGovernment);
    }
}

void CopyPlanetRecord(EconomicState& s, const PlanetRecord& rec, const PlanetNameTable& names) {
    s.PlanetName = ValidPlanetNumber(rec.PlanetNumber) ? names[rec.PlanetNumber] : std::string();
    s.Temperature = Clamp16(100 - rec.TemperatureCode, EconomicFieldNamed("Temperature"));
    s.Mines = Clamp16(rec.Mines, EconomicFieldNamed("Mines"));
    s.Factories = Clamp16(rec.Factories, EconomicFieldNamed("Factories"));
    s.Supplies = Clamp16(rec.Supplies, EconomicFieldNamed("Supplies"));
    // The record keeps its minerals in the order neutronium, tritanium, duranium, molybdenum; the
    // simulator's in neutronium, duranium, tritanium, molybdenum, so each is copied by name.
    s.NeutroniumDensity = Clamp16(rec.NeutroniumDensity, EconomicFieldNamed("NeutroniumDensity"));
    s.DuraniumDensity = Clamp16(rec.DuraniumDensity, EconomicFieldNamed("DuraniumDensity"));
    s.TritaniumDensity = Clamp16(rec.TritaniumDensity, EconomicFieldNamed("TritaniumDensity"));
    s.MolybdenumDensity = Clamp16(rec.MolybdenumDensity, EconomicFieldNamed("MolybdenumDensity"));
    s.ColonistRace = Clamp16(rec.Owner, EconomicFieldNamed("ColonistRace"));
    s.ColonistPopulation = Persons(rec.ColonistClans, EconomicFieldNamed("ColonistPopulation"));
    s.ColonistTax = Clamp16(rec.ColonistTax, EconomicFieldNamed("ColonistTax"));
    s.ColonistHappiness = Clamp16(rec.ColonistHappiness, EconomicFieldNamed("ColonistHappiness"));
    s.NativeRace = Clamp16(rec.NativeRace, EconomicFieldNamed("NativeRace"));
    s.NativeGovernment = Clamp16(rec.NativeGovernment, EconomicFieldNamed("NativeGovernment"));
    s.NativePopulation = Persons(rec.NativeClans, EconomicFieldNamed("NativePopulation"));
    s.NativeTax = Clamp16(rec.NativeTax, EconomicFieldNamed("NativeTax"));
    s.NativeHappiness = Clamp16(rec.NativeHappiness, EconomicFieldNamed("NativeHappiness"));
    s.NeutroniumInGround = rec.NeutroniumInGround;
    s.NeutroniumOnSurface = rec.NeutroniumOnSurface;
    s.DuraniumInGround = rec.DuraniumInGround;
    s.DuraniumOnSurface = rec.DuraniumOnSurface;
    s.TritaniumInGround = rec.TritaniumInGround;
    s.TritaniumOnSurface = rec.TritaniumOnSurface;
    s.MolybdenumInGround = rec.MolybdenumInGround;
    s.MolybdenumOnSurface = rec.MolybdenumOnSurface;
}

} // namespace sky
