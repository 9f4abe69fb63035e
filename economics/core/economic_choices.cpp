// The economic simulator's choice rules; see economic_choices.h.
#include "economics/core/economic_choices.h"

#include "economics/core/natives.h"
#include "shell/core/races.h"

namespace sky {

// Keeps each choice and the tax figure derived from it in step by setting both in one call.
// Choosing a native race may first settle the government, which then brings its own factor.
int16_t RaceTaxModifierOf(int16_t colonistRace) {
    return colonistRace == kSolarFederation ? 20 : 10;
}

void ChooseColonistRace(EconomicState& s, int16_t colonistRace) {
    s.ColonistRace = colonistRace;
    s.RaceTaxModifier = RaceTaxModifierOf(colonistRace);
}

int16_t GovernmentTaxFactorOf(int16_t government) {
    return static_cast<int16_t>(2 * government);
}

void ChooseNativeGovernment(EconomicState& s, int16_t government) {
    s.NativeGovernment = government;
    s.GovernmentTaxFactor = GovernmentTaxFactorOf(government);
}

std::optional<int16_t> GovernmentForNatives(int16_t nativeRace, int16_t government) {
    if (nativeRace == kNoNatives) {
        return kNoGovernment;
    }
    // Natives always have some rule; "Anarchy" is the least of them.
    if (government == kNoGovernment) {
        return kAnarchy;
    }
    return std::nullopt;
}

bool ChooseNativeRace(EconomicState& s, int16_t nativeRace) {
    s.NativeRace = nativeRace;
    const std::optional<int16_t> government = GovernmentForNatives(nativeRace, s.NativeGovernment);
    // Without a new government the tax factor stays as it was too. With no natives the rule yields
    // kNoGovernment even if that was already set, so the result is still true.
    if (government) {
        ChooseNativeGovernment(s, *government);
    }
    return government.has_value();
}

} // namespace sky
