#pragma once
// Reading a character file (the long or the short sheet) back by the labels the sheet writes.

#include <optional>
#include <string>

#include "common/text/diagnostics.h"
#include "korvath/loading/saved_character.h"

namespace loading {

// The result: the character, or the first label searched for that the file lacks.
struct CharacterFileReading {
  std::optional<SavedCharacter> character;
  std::string missingLabel;  // "Name", "Class(es)", "Strength" or "Weapon Proficiencies"
};

// Reads the file's content up to the sheet's last line; the player's lines after it are not
// read. Every search ends at the end of the sheet, so any bytes give a result. Unreadable
// numbers give 0; each is reported, as is each spell or proficiency line passed over.
CharacterFileReading ReadCharacterFile(const std::string& content, const std::string& fileName = {},
                                       text::Diagnostics* diagnostics = nullptr);

}  // namespace loading
