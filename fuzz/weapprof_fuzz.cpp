// weapprof.txt reader and the openness rules over its lines, for a small fighter/mythos
// priest in the world "DS" and a thief elsewhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  const auto lines = proficiencies::ParseWeaponProficiencies(content, &diagnostics);
  const std::vector<proficiencies::WeaponGroup> groups = {{"Axes", {"Axe"}}, {"", {}}};
  std::vector<classes::ClassEntry> classes(2);
  classes[0].group = "Warrior";
  classes[1].group = "Priest";
  classes[1].hasMythos = true;
  races::RaceEntry race;
  race.size = 'S';
  proficiencies::WeaponProficienciesOffered(lines, groups, classes, race, "DS", {"Mace", ""});
  classes.resize(1);
  classes[0].group = "Rogue";
  proficiencies::WeaponProficienciesOffered(lines, {}, classes, {}, "MK", {});
  return 0;
}
