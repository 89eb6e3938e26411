#pragma once
// weapprof.txt: one weapon proficiency per line,
// "name;size;worlds;class groups;cost;extra cost".

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace proficiencies {

// A line of the file: the proficiency and the fields that decide who may take it.
struct WeaponProficiencyLine {
  WeaponProficiency proficiency;
  std::string worlds;       // at most 5 characters; empty = every world
  std::string classGroups;  // at most 40 characters, e.g. "War,Pri"
  bool operator==(const WeaponProficiencyLine&) const = default;
};

// The lines of the content in file order. A line without ";" and a line whose cost or
// extra cost is not a single digit are skipped (and reported).
std::vector<WeaponProficiencyLine> ParseWeaponProficiencies(
    const std::string& content, text::Diagnostics* diagnostics = nullptr);

}  // namespace proficiencies
