#pragma once
// The long form of the character sheet: framed, two columns wide where that fits.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

// The lines of the long form, without line ends.
std::vector<std::string> LongSheetLines(const character::Character& character);

}  // namespace sheet
