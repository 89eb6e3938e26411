#pragma once
// A section of mythoi.txt: the weapons a priest's faith allows.

#include <string>
#include <vector>

namespace proficiencies {

struct Mythos {
  std::string name;       // at most 20 characters; starts the names of the classes it binds
  std::string worldCode;  // at most 3 characters; empty = every world
  std::vector<std::string> weapons;  // each at most 25 characters
  bool operator==(const Mythos&) const = default;
};

}  // namespace proficiencies
