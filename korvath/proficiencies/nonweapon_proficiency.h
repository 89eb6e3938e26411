#pragma once
// A non-weapon proficiency of nonwprof.txt, and of a character's list.

#include <cstdint>
#include <string>

namespace proficiencies {

struct NonweaponProficiency {
  std::string name;       // at most 25 characters
  std::string checkText;  // at most 10 characters, e.g. "Int -2"
  std::uint8_t cost = 0;
  std::uint8_t slotsSpent = 0;
  std::uint8_t timesTaken = 0;
  bool operator==(const NonweaponProficiency&) const = default;
};

}  // namespace proficiencies
