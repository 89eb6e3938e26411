#pragma once
// A saved character file made into the whole Character again, without a screen.

#include <string>
#include <variant>

#include "korvath/commands/shared/data_set.h"
#include "korvath/character/character.h"

namespace html_command {

// The character, or why the file's character is not in the data (its world, race or a
// class missing, or a label the file lacks).
using SheetCharacter = std::variant<character::Character, std::string>;

// Reads the file's content through the loader, matches world, race, classes and
// proficiencies in the data, gives each spell its source and page from spells.txt and
// derives the values the sheet does not hold. The sheet's levels, experience, hit points and
// exceptional Strength are kept; nothing is rolled. `fileName` names the file in the messages.
SheetCharacter CharacterOfSheet(const std::string& content, const std::string& fileName,
                                const batch::DataSet& data);

}  // namespace html_command
