#pragma once
// The character file's bytes: the long or short sheet, every line ended by CR LF.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

std::string CharacterSheet(const character::Character& character, bool longSheet);
// The lines as text-file bytes, each followed by CR LF.
std::string WithLineEnds(const std::vector<std::string>& lines);

}  // namespace sheet
