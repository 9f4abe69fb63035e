// What the simulators ask of the main window's Race menu: move its check mark (and the current race) and
// disable the menu while they are open.
#pragma once

#include <cstdint>

namespace sky {

class RaceMenu {
public:
    virtual ~RaceMenu() = default;

    // Moves the check mark from the current race's item to item `index` and makes it the current race.
    virtual void SelectRace(int16_t index) = 0;
    virtual void SetRaceMenuEnabled(bool enabled) = 0;
};

} // namespace sky
