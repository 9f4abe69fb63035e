// See economic_sim_widths.h.
#include "economics/ui/economic_sim_widths.h"

#include <limits>
#include <set>

#include "economics/core/attitude.h"
#include "economics/core/economic_display.h"
#include "economics/core/economic_fields.h"
#include "economics/core/economic_state.h"

namespace sky {

namespace {

template <class T> T Extreme(bool high) {
    return high ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The inputs take the ends of their controls' ranges (the caller sets the temperature); the results the
// ends of the integers that hold them, from 0 up where the model never goes below.
void SetExtremes(EconomicState& s, bool high) {
    for (const EconomicField& field : kEconomicFields) {
        const bool shown = !field.Bar.empty() || !field.Box.empty();
        if (shown && field.Name != "Temperature") {
            field.Member.Set(s, high ? field.High : field.Low);
        }
    }
    // What the model counts up from nothing (structures, mined kilotons, incomes, capacities) is never
    // below 0; what the planet's record brings in (the mineral amounts) may be anything its file holds.
    for (int16_t* field : {&s.MaxMines, &s.MaxFactories, &s.NeutroniumMined, &s.DuraniumMined,
                           &s.TritaniumMined, &s.MolybdenumMined}) {
        *field = high ? std::numeric_limits<int16_t>::max() : 0;
    }
    for (int16_t* field : {&s.NewColonistHappiness, &s.NewNativeHappiness}) {
        *field = Extreme<int16_t>(high);
    }
    for (int32_t* field : {&s.ColonistPercentOfMax, &s.MaxColonists, &s.ColonistIncome, &s.NativePercentOfMax,
                           &s.MaxNatives, &s.NativeIncome, &s.TotalIncome, &s.NewSupplies}) {
        *field = high ? std::numeric_limits<int32_t>::max() : 0;
    }
    for (int32_t* field : {&s.ColonistGrowthClans, &s.NativeGrowthClans}) {
        *field = Extreme<int32_t>(high);
    }
    for (int32_t* field :
         {&s.NeutroniumInGround, &s.NeutroniumOnSurface, &s.DuraniumInGround, &s.DuraniumOnSurface,
          &s.TritaniumInGround, &s.TritaniumOnSurface, &s.MolybdenumInGround, &s.MolybdenumOnSurface}) {
        *field = high ? std::numeric_limits<int32_t>::max() : 0;
    }
    // Growth lies between the loss of every clan and the best climate's few percent.
    s.ColonistGrowth = high ? 100.0f : -100.0f;
    s.NativeGrowth = high ? 100.0f : -100.0f;
}

} // namespace

std::vector<ControlTexts> EconomicDisplayExtremes(const NumberFormat& format) {
    std::set<std::string> words;
    for (int happiness = -300; happiness <= 200; ++happiness) {
        words.insert(DetermineAttitude(static_cast<int16_t>(happiness)).Word);
    }
    std::vector<ControlTexts> samples;
    // Every temperature, for its climate word; each step also takes one attitude word and one end of the
    // fields' ranges, so every word and both ends are among the samples.
    auto word = words.begin();
    for (int16_t temperature = 0; temperature <= 100; ++temperature) {
        EconomicState s;
        s.Temperature = temperature;
        SetExtremes(s, temperature % 2 == 0);
        s.ColonistAttitude = s.NativeAttitude = s.ColonistNewAttitude = s.NativeNewAttitude = *word;
        if (++word == words.end()) {
            word = words.begin();
        }
        samples.push_back(EconomicDisplayTexts(s, format));
    }
    return samples;
}

} // namespace sky
