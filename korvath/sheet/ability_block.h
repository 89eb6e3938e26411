#pragma once
// The long sheet's block of what the attribute scores grant, three boxes of two columns.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

// The lines from the Strength and Intelligence box to the rule closing the Constitution and
// Charisma box.
std::vector<std::string> AbilityBlock(const character::Character& character);

}  // namespace sheet
