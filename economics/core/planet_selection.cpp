// Planet selection for the economic simulator; see planet_selection.h.
#include "economics/core/planet_selection.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "economics/core/economic_choices.h"

namespace sky {

namespace {

constexpr int32_t kMostPersons = 25000000;

bool ValidPlanetNumber(int number) { return number >= 1 && number <= kPlanetNameCount; }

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

int16_t Clamp16(int32_t value, int32_t low, int32_t high) { return static_cast<int16_t>(std::clamp(value, low, high)); }

// Clans counted in persons, in 64 bits so that no record can overflow the product.
int32_t Persons(int32_t clans) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(clans) * 100, 0, kMostPersons));
}

} // namespace

std::vector<std::string> PlanetListNames(const SharedState& shared) {
    // Each name is folded once, not at every comparison: a database of 32,767 planets takes half a
    // million comparisons to sort, and folding both names in each was most of the planet list's filling.
    std::vector<std::pair<std::string, const std::string*>> keyed;
    const size_t count = RecordCount(shared);
    keyed.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const int number = shared.Planets[i].PlanetNumber;
        if (ValidPlanetNumber(number)) {
            keyed.emplace_back(Folded(shared.PlanetNames[number]), &shared.PlanetNames[number]);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(keyed.size());
    for (const auto& [folded, name] : keyed) {
        names.push_back(*name);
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
    s.Temperature = Clamp16(100 - rec.TemperatureCode, 0, 100);
    s.Mines = Clamp16(rec.Mines, 0, 450);
    s.Factories = Clamp16(rec.Factories, 0, 350);
    s.Supplies = Clamp16(rec.Supplies, 0, 32767);
    // The record keeps its minerals in the order neutronium, tritanium, duranium, molybdenum; the
    // simulator's in neutronium, duranium, tritanium, molybdenum, so each is copied by name.
    s.NeutroniumDensity = Clamp16(rec.NeutroniumDensity, 0, 100);
    s.DuraniumDensity = Clamp16(rec.DuraniumDensity, 0, 100);
    s.TritaniumDensity = Clamp16(rec.TritaniumDensity, 0, 100);
    s.MolybdenumDensity = Clamp16(rec.MolybdenumDensity, 0, 100);
    s.ColonistRace = Clamp16(rec.Owner, 0, kRaceCount - 1);
    s.ColonistPopulation = Persons(rec.ColonistClans);
    s.ColonistTax = Clamp16(rec.ColonistTax, 0, 100);
    s.ColonistHappiness = Clamp16(rec.ColonistHappiness, -200, 100);
    s.NativeRace = Clamp16(rec.NativeRace, 0, kNativeRaceCount - 1);
    s.NativeGovernment = Clamp16(rec.NativeGovernment, 0, kNativeGovernmentCount - 1);
    s.NativePopulation = Persons(rec.NativeClans);
    s.NativeTax = Clamp16(rec.NativeTax, 0, 100);
    s.NativeHappiness = Clamp16(rec.NativeHappiness, -200, 100);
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
