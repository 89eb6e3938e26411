#pragma once
// nonwprof.txt: one non-weapon proficiency per line, "name;worlds;class groups;cost check".

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"

namespace proficiencies {

// A line of the file: the proficiency, its `cost` the file's digit, and the fields that
// decide where it exists and what it costs.
struct NonweaponProficiencyLine {
  NonweaponProficiency proficiency;
  std::string worlds;       // at most 5 characters; empty = every world
  std::string classGroups;  // at most 40 characters, e.g. "Pri,Wiz"
  bool operator==(const NonweaponProficiencyLine&) const = default;
};

// The lines of the content in file order. A line without ";" and a line whose cost is not
// a digit are skipped (and reported).
std::vector<NonweaponProficiencyLine> ParseNonweaponProficiencies(
    const std::string& content, text::Diagnostics* diagnostics = nullptr);

}  // namespace proficiencies
