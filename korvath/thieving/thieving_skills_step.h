#pragma once
// The thieving skills step: starting values, then the points screen when there are points.

#include <cstdint>

#include "common/screen/context.h"
#include "korvath/character/character.h"

namespace thieving {

// Sets the character's thieving skills; `skillMaximum` is the highest value points may raise
// a skill to, `mode` is 'P', 'D' or 'R' (a raised character gets no racial or Dexterity
// adjustments again).
void SetThievingSkills(const app::Context& context, character::Character& character,
                       std::uint8_t skillMaximum, char mode);

}  // namespace thieving
