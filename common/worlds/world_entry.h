#pragma once
// One world (campaign setting) of worlds.txt.

#include <string>

namespace worlds {

struct WorldEntry {
  std::string name;  // at most 20 characters, trailing blanks kept
  std::string code;  // at most 3 characters, compared exactly
  bool operator==(const WorldEntry&) const = default;
};

}  // namespace worlds
