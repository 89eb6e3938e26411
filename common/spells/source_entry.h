#pragma once
// One source book of sources.txt.

#include <string>

namespace spells {

struct SourceEntry {
  std::string name;  // at most 20 characters
  std::string code;  // at most 5 characters; empty matches no spell
  bool selected = true;
  bool operator==(const SourceEntry&) const = default;
};

}  // namespace spells
