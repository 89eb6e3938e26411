#pragma once
// A weapon group of wpgroups.txt: its name and the weapons it includes.

#include <string>
#include <vector>

namespace proficiencies {

struct WeaponGroup {
  std::string name;                  // at most 25 characters; starts its group proficiency's name
  std::vector<std::string> members;  // each at most 25 characters, trailing blanks kept
  bool operator==(const WeaponGroup&) const = default;
};

}  // namespace proficiencies
