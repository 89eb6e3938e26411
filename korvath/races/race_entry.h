#pragma once
// One race of races.txt.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace races {

// A class open to the race: a class belongs when this name starts the class's name.
struct RaceClass {
  std::string name;              // at most 20 characters
  std::uint8_t levelLimit = 20;  // highest level the race reaches in it
  bool operator==(const RaceClass&) const = default;
};

// Classes whose names occur in `members` count as `alias` in combinations.
struct ClassAlias {
  std::string alias;    // at most 10 characters
  std::string members;  // at most 80 characters
  bool operator==(const ClassAlias&) const = default;
};

struct RaceEntry {
  std::string name;  // at most 20 characters
  char size = ' ';   // "S" marks a small race
  bool allowsExceptionalStrength = false;
  std::int16_t experiencePercent = 0;
  std::array<std::int8_t, 6> attributeMinimum{};
  std::array<std::int8_t, 6> attributeMaximum{};
  std::array<std::int8_t, 6> attributeAdjustment{};
  std::array<std::int16_t, 8> thievingAdjustment{};
  std::vector<RaceClass> classLimits;
  std::vector<ClassAlias> classAliases;
  std::vector<std::string> classCombinations;  // each at most 80 characters
  std::vector<std::string> description;        // lines of at most 80 characters
  bool operator==(const RaceEntry&) const = default;
};

}  // namespace races
