// The ground combat values editor's texts; see ground_combat_texts.h.
#include "combat/core/ground_combat_texts.h"

#include "shell/core/number_format.h"

namespace sky::combat {

namespace {

// Turns the shared race names and ground combat factors into texts for indexed controls, building
// each control's name from a base name and its row in brackets.
std::string Indexed(const char* control, int index) {
    return std::string(control) + "(" + std::to_string(index) + ")";
}

} // namespace

ControlTexts GroundCombatValueTexts(const SharedState& shared) {
    ControlTexts texts;
    for (int row = 0; row < kEditedRaceCount; ++row) {
        // Control indices start at 0 but race 0 has no row, so row 10 reads race 11.
        const int race = row + 1;
        texts.emplace_back(Indexed("lblRaceNames", row), shared.RaceNames[race]);
        texts.emplace_back(Indexed("txtAttackValue", row), P(shared.GroundAttackValues[race]));
        texts.emplace_back(Indexed("txtDefenceValue", row), P(shared.GroundDefenceValues[race]));
    }
    return texts;
}

} // namespace sky::combat
