#pragma once
// A character as one JSON document (UTF-8): every value of its sheet, with the
// proficiencies, thieving skills and spells as arrays. The fields are described in
// docs/character-json.md.

#include <string>

#include "korvath/character/character.h"

namespace character_json {

std::string CharacterJson(const character::Character& character);
// The name of the document written beside a character file: "Tamsin.MK" gives
// "Tamsin.MK.json".
std::string JsonFileName(const std::string& sheetFileName);

}  // namespace character_json
