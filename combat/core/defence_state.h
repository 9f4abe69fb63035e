// The defence simulator's record: the inputs of one ground battle and one defended planet, and every
// result that the simulation derives from them. It lives as long as the simulator window and starts from
// its defaults at every opening. Widths are those of the game's own figures and are kept on purpose.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/core/flags.h"

namespace sky::combat {

inline constexpr int kBeamKinds = 11;

// The beams by index; 0 stands for a planet without beams.
inline constexpr std::array<const char*, kBeamKinds> kBeamNames = {
    "No Beams",  "Laser",         "X-Ray Laser", "Plasma Bolt",     "Blaster",      "Positron Beam",
    "Disruptor", "Heavy Blaster", "Phaser",      "Heavy Disruptor", "Heavy Phaser",
};

std::array<std::string, kBeamKinds> MakeBeamNames();

// The beam index that a starbase's beam tech level (1 to 10) stands for. Levels 8 and 9 share a beam and
// level 1 is the Laser, so this is a table and not an offset.
int16_t StarbaseBeamType(int16_t beamTech);

struct DefenceState {
    Flag UpdatingControls = kFalse;
    int16_t DefenceFactor = 0;
    int32_t CombatBalance = 0;
    int16_t DefendingRace = 0;
    int32_t DefendingClans = 100;
    int16_t DefencePosts = 0;
    int16_t StarbaseInOrbit = 0; // check value: 0 clear, 1 ticked
    int16_t StarbaseDefence = 0;
    int16_t BeamTech = 1;
    int16_t FightersOnStarbase = 0;
    int16_t AttackingRace = 0;
    int32_t AttackingClans = 0;
    std::string Victor;
    int32_t SurvivingClans = 0;
    int16_t EffectiveMass = 0;
    int16_t TotalFighterCompliment = 0;
    int16_t PlanetFighters = 0;
    int16_t BeamType = 0;
    int16_t BeamCount = 0;
    // Filled when the record is made, that is when the simulator window loads.
    std::array<std::string, kBeamKinds> BeamNames = MakeBeamNames();
    std::string BeamArmament;
};

// The defaults of every input, the defenders being the race the player plays. Results are left for the
// first calculation.
void InitializeDefenceValues(DefenceState& state, int16_t currentRace);

} // namespace sky::combat
