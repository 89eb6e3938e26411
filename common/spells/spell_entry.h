#pragma once
// One spell of the catalogue, and of a character's or spellbook's spell list.

#include <cstdint>
#include <string>

namespace spells {

struct SpellEntry {
  std::string name;        // at most 40 characters
  std::string schools;     // at most 40 characters: room for three school names
  std::string sourceText;  // at most 20 characters
  std::int16_t page = 0;
  std::uint8_t level = 1;   // 1 to 9
  std::uint8_t weight = 1;  // 0 = never drawn
  bool chosen = false;
  bool fixed = false;  // an old spell that cannot be deselected
  bool operator==(const SpellEntry&) const = default;
};

}  // namespace spells
