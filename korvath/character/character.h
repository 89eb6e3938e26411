#pragma once
// The one record of the character being made.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/spells/spell_entry.h"
#include "common/worlds/world_entry.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_proficiency.h"
#include "korvath/races/race_entry.h"

namespace character {

// Stands in for the alignment when the classes share none (exactly 20 characters).
inline constexpr const char* kNoAlignment = "No alignment possib.";

struct Character {
  // Identity and choices.
  std::string name;  // at most 50 characters
  worlds::WorldEntry world;
  std::optional<races::RaceEntry> race;
  std::vector<classes::ClassEntry> classes;
  attributes::Attributes attributes{};
  std::string alignment;  // at most 20 characters

  // Derived values.
  attributes::AbilityModifiers abilityModifiers;
  std::int16_t hitPoints = 0;
  std::int8_t thac0 = 20;
  std::array<std::int8_t, 5> savingThrows{20, 20, 20, 20, 20};
  std::int16_t psionicStrength = 0;
  std::int32_t experience = 0;
  std::array<std::int16_t, 8> thievingSkills{};
  std::array<std::uint8_t, 9> wizardSpellsPerLevel{};
  std::array<std::uint8_t, 9> priestSpellsPerLevel{};
  std::array<std::uint8_t, 4> psionicPowers{};

  // Proficiencies and spells.
  std::vector<proficiencies::WeaponProficiency> weaponProficiencies;
  std::uint8_t weaponSlotsLeft = 0;
  std::uint8_t weaponSlotsSpent = 0;
  std::vector<proficiencies::NonweaponProficiency> nonweaponProficiencies;
  std::uint8_t nonweaponSlotsLeft = 0;
  std::uint8_t nonweaponSlotsSpent = 0;
  std::vector<spells::SpellEntry> spells;

  // Book-keeping for Raise level mode.
  std::string loadedFileName;  // at most 12 characters
};

// Whether some class of the character has the group (exact text).
bool HasClassOfGroup(const std::vector<classes::ClassEntry>& classes, std::string_view group);

}  // namespace character
