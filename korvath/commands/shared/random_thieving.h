#pragma once
// Thieving skills of a random character: the starting values, and its points spent at random
// in the steps the points screen allows.

#include <cstdint>

#include "common/random/random_source.h"
#include "korvath/character/character.h"

namespace batch {

// The skill maximum of the points screen when the settings name none.
constexpr std::uint8_t kDefaultSkillMaximum = 95;

void SetRandomThievingSkills(character::Character& character, std::uint8_t skillMaximum, char mode,
                             random_source::RandomSource& random);

}  // namespace batch
