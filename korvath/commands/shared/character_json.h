#pragma once
// A character as one JSON document (UTF-8): every value of its sheet, with the
// proficiencies, thieving skills and spells as arrays. The fields are described in
// docs/character-json.md.

#include <string>

#include "korvath/character/character.h"

namespace batch {

std::string CharacterJson(const character::Character& character);

}  // namespace batch
