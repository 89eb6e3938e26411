#pragma once
// A saved character file made into the whole Character again, without a screen.

#include <string>
#include <variant>
#include <vector>

#include "korvath/character/character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace commands {

// The character, or why the file's character is not in the data (its world, race or a
// class missing, or a label the file lacks).
using SheetCharacter = std::variant<character::Character, std::string>;

// A sheet's character matched in the data before anything is derived: each class holds the
// sheet's level as its previous level; the proficiency catalogues open to it have the
// sheet's proficiencies taken, the slots they spent counted on the character.
struct MatchedSheet {
  character::Character character;
  std::vector<proficiencies::NonweaponProficiency> nonweapons;
  std::vector<proficiencies::WeaponProficiency> weapons;
};
using SheetMatch = std::variant<MatchedSheet, std::string>;

// Reads the file's content through the loader and matches world, race, classes,
// proficiencies and spell sources in the data; the experience is the sheet's.
SheetMatch MatchSheet(const std::string& content, const std::string& fileName, const batch::DataSet& data);

// Reads the file's content through the loader, matches world, race, classes and
// proficiencies in the data, gives each spell its source and page from spells.txt and
// derives the values the sheet does not hold. The sheet's levels, experience, hit points and
// exceptional Strength are kept; nothing is rolled. `fileName` names the file in the messages.
SheetCharacter CharacterOfSheet(const std::string& content, const std::string& fileName,
                                const batch::DataSet& data);

}  // namespace commands
