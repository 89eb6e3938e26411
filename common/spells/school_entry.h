#pragma once
// One school of magic of schools.txt.

#include <cstdint>
#include <string>

namespace spells {

struct SchoolEntry {
  std::string name;                // at most 20 characters
  std::uint8_t keptUpToLevel = 0;  // spells up to this level stay when deselected; 0 = none
  bool selected = true;
  bool operator==(const SchoolEntry&) const = default;
};

}  // namespace spells
