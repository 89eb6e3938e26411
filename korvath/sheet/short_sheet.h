#pragma once
// The short form of the character sheet: no frames, no derived attribute values, no notes.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

// The lines of the short form, without line ends.
std::vector<std::string> ShortSheetLines(const character::Character& character);

}  // namespace sheet
