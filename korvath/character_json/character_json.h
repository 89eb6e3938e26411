#pragma once
// A character as one JSON document (UTF-8): the character's values, with the proficiencies,
// thieving skills and spells as arrays. The keys are described in docs/character-json.md and
// docs/character.schema.json.

#include <string>

#include "korvath/character/character.h"

namespace character_json {

// The version of docs/character.schema.json the documents follow, their first key.
inline constexpr int kSchemaVersion = 2;

std::string CharacterJson(const character::Character& character);
// The name of the document written beside a character file: "Tamsin.MK" gives
// "Tamsin.MK.json".
std::string JsonFileName(const std::string& sheetFileName);

}  // namespace character_json
