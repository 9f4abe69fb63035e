// Defaults and tables of the defence simulator's record; see defence_state.h.
#include "combat/core/defence_state.h"

#include "combat/core/defence_fields.h"

namespace sky::combat {

namespace {

// Indexed by tech level minus one: level 2 reads entry 1 and gives beam 3, so no level yields beam
// 2.
constexpr std::array<int16_t, 10> kStarbaseBeamTypes = {1, 3, 4, 5, 6, 7, 8, 9, 9, 10};

} // namespace

std::array<std::string, kBeamKinds> MakeBeamNames() {
    std::array<std::string, kBeamKinds> names;
    for (int i = 0; i < kBeamKinds; ++i) {
        names[i] = kBeamNames[i];
    }
    return names;
}

int16_t StarbaseBeamType(int16_t beamTech) {
    // A level outside 1 to 10 makes at() throw std::out_of_range instead of reading past the
    // table.
    return kStarbaseBeamTypes.at(beamTech - 1);
}

void InitializeDefenceValues(DefenceState& state, int16_t currentRace) {
    ApplyDefaults(kDefenceFields, state, currentRace);
}

} // namespace sky::combat
