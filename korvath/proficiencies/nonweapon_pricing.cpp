/*
 * Decides which proficiencies a world offers and at what price: lines of other worlds are dropped,
 * and the rest cost one slot more when InCharactersGroups finds no common group.
 */
#include "korvath/proficiencies/nonweapon_pricing.h"

#include <algorithm>

#include "korvath/races/race_rules.h"

namespace proficiencies {

bool InCharactersGroups(std::string_view classGroups,
                        const std::vector<classes::ClassEntry>& classes) {
  // Holds even for an empty class list.
  if (classGroups.find("Gen") != std::string_view::npos) return true;
  return std::any_of(classes.begin(), classes.end(), [&](const classes::ClassEntry& entry) {
    return std::any_of(entry.nonweaponGroups.begin(), entry.nonweaponGroups.end(),
                       [&](const std::string& code) {
                         // An empty code is found in any text, so without this test a class with a
                         // blank group would match every line.
                         return !code.empty() && classGroups.find(code) != std::string_view::npos;
                       });
  });
}

std::vector<NonweaponProficiency> NonweaponProficienciesOffered(
    const std::vector<NonweaponProficiencyLine>& lines,
    const std::vector<classes::ClassEntry>& classes, std::string_view worldCode) {
  std::vector<NonweaponProficiency> offered;
  for (const NonweaponProficiencyLine& line : lines) {
    if (!line.worlds.empty() && !races::WorldAdmits(line.worlds, worldCode)) continue;
    // A copy takes the surcharge, so the parsed lines keep the file's price and can be priced
    // again for other classes.
    NonweaponProficiency proficiency = line.proficiency;
    if (!InCharactersGroups(line.classGroups, classes)) ++proficiency.cost;
    offered.push_back(std::move(proficiency));
  }
  return offered;
}

}  // namespace proficiencies
