#pragma once
// One class of classes.txt; a chosen class also carries the character's level in it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace classes {

// Group names with effects elsewhere, compared exactly.
inline constexpr const char* kWarrior = "Warrior";
inline constexpr const char* kWizard = "Wizard";
inline constexpr const char* kPriest = "Priest";
inline constexpr const char* kRogue = "Rogue";
inline constexpr const char* kPsionicist = "Psionicist";

constexpr int kLevels = 20;

struct ClassEntry {
  std::string name;  // at most 20 characters
  std::vector<std::string> description;
  std::vector<std::string> alignments;  // each at most 20 characters
  bool hasMythos = false;
  std::uint8_t level = 0;
  std::uint8_t previousLevel = 0;
  std::uint8_t levelLimit = 20;
  std::string group;  // at most 15 characters
  std::array<std::int8_t, 6> attributeMinimum{};
  std::array<std::int32_t, kLevels> experienceNeeded{};
  std::array<std::array<std::int8_t, 5>, kLevels> savingThrowsByLevel{};
  std::array<std::int8_t, kLevels> thac0ByLevel{};
  std::array<std::int8_t, kLevels> backstabByLevel{};
  std::vector<std::string> nonweaponGroups;  // each at most 3 characters
  std::uint8_t hitDie = 0;
  std::uint8_t hitDieLevels = 0;
  std::uint8_t fixedHitPoints = 0;
  std::uint8_t weaponSlots = 0;
  std::uint8_t weaponSlotLevels = 0;
  std::uint8_t nonweaponSlots = 0;
  std::uint8_t nonweaponSlotLevels = 0;
  std::uint8_t thievingPoints = 0;
  std::uint8_t thievingPointsPerLevel = 0;
  char specialisationLetter = ' ';
  char secondWeaponLetter = ' ';
  std::array<std::int16_t, 8> thievingBase{};
  std::string oppositionSchools;  // at most 40 characters
  std::array<std::array<std::uint8_t, 9>, kLevels> wizardSpellsByLevel{};
  std::array<std::array<std::uint8_t, 7>, kLevels> priestSpellsByLevel{};
  std::array<std::array<std::uint8_t, 4>, kLevels> psionicPowersByLevel{};
  bool operator==(const ClassEntry&) const = default;
};

}  // namespace classes
