#pragma once
// A weapon proficiency of weapprof.txt, and of a character's list.

#include <cstdint>
#include <string>

namespace proficiencies {

struct WeaponProficiency {
  std::string name;  // at most 25 characters
  char size = ' ';   // "L" is closed to a small race
  std::uint8_t cost = 0;
  std::uint8_t extraCost = 0;
  std::uint8_t slotsSpent = 0;  // more than cost = specialised
  std::uint8_t groupCover = 0;
  bool operator==(const WeaponProficiency&) const = default;
};

}  // namespace proficiencies
