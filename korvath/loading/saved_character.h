#pragma once
// What a character file holds, as the loader reads it: the values that go into the
// character as they are, and the names that are matched against the catalogues later.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/spells/spell_entry.h"
#include "korvath/character/attribute_value.h"

namespace loading {

// A class of the file's "Class(es)" line, to be found in the class catalogue.
struct ClassPlaceholder {
  std::string name;  // at most 20 characters
  std::uint8_t level = 0;
  bool operator==(const ClassPlaceholder&) const = default;
};

// A proficiency row's entry, to be found in its catalogue: a weapon's name, or a non-weapon
// proficiency's name followed by as much of its check text as the column holds.
struct ProficiencyPlaceholder {
  std::string text;  // at most 25 characters
  std::uint8_t slots = 0;
  bool operator==(const ProficiencyPlaceholder&) const = default;
};

// The names the matching steps look up; consumed by them.
struct Placeholders {
  std::string raceName;  // at most 20 characters
  std::vector<ClassPlaceholder> classes;
  std::vector<ProficiencyPlaceholder> weapons;
  std::vector<ProficiencyPlaceholder> nonweapons;
  bool operator==(const Placeholders&) const = default;
};

struct SavedCharacter {
  std::string name;  // at most 50 characters
  std::int16_t hitPoints = 0;
  std::int32_t experience = 0;           // the "XP" line's, the least a raise may enter
  std::string alignment;                 // at most 20 characters
  std::optional<std::string> worldName;  // none when the sheet names no world
  attributes::Attributes attributes{};   // score and exceptional Strength only
  std::array<std::int16_t, 8> thievingSkills{};
  std::vector<spells::SpellEntry> spells;  // name and level only
  Placeholders placeholders;
  bool operator==(const SavedCharacter&) const = default;
};

}  // namespace loading
