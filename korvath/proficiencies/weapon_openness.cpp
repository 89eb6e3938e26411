/*
 * Decides which weapon proficiencies are open to a character and copies those into a list.
 * WeaponOpen carries one flag through the classes in order, each class turning the answer so far
 * into its own. The size and world checks come after the classes and can only close, so no class
 * can override them.
 */
#include "korvath/proficiencies/weapon_openness.h"

#include <algorithm>

#include "korvath/races/race_rules.h"

namespace proficiencies {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A mythos entry has to start the proficiency's name: "Axe, H" opens "Axe, Hand" but not "Axe,
// Battle". An empty list opens nothing.
bool AllowedByMythos(std::string_view name, const std::vector<std::string>& mythosWeapons) {
  return std::any_of(mythosWeapons.begin(), mythosWeapons.end(),
                     [&](const std::string& weapon) { return name.starts_with(weapon); });
}

// What one class makes of the openness so far.
bool OpenAfterClass(bool open, const WeaponProficiencyLine& line, bool isGroup,
                    const classes::ClassEntry& entry, std::string_view worldCode,
                    const std::vector<std::string>& mythosWeapons) {
  // The answer so far is dropped, so a mythos can close as well as open.
  if (entry.hasMythos) return AllowedByMythos(line.proficiency.name, mythosWeapons);
  if (worldCode != "DS" || isGroup || entry.group == classes::kWizard ||
      entry.group == classes::kPsionicist) {
    // A group shorter than three letters gives a shorter code. The check for an empty code is
    // needed because an empty text is found in every string and would open every line.
    const std::string_view code = std::string_view(entry.group).substr(0, 3);
    return open || (!code.empty() && Contains(line.classGroups, code));
  }
  return true;
}

}  // namespace

std::optional<std::size_t> GroupOf(std::string_view name, const std::vector<WeaponGroup>& groups) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (name.starts_with(groups[i].name)) return i;
  }
  return std::nullopt;
}

bool WeaponOpen(const WeaponProficiencyLine& line, const std::vector<WeaponGroup>& groups,
                const std::vector<classes::ClassEntry>& classes, const races::RaceEntry& race,
                std::string_view worldCode, const std::vector<std::string>& mythosWeapons) {
  const bool isGroup = GroupOf(line.proficiency.name, groups).has_value();
  bool open = Contains(line.classGroups, "Gen");
  for (const classes::ClassEntry& entry : classes) {
    open = OpenAfterClass(open, line, isGroup, entry, worldCode, mythosWeapons);
  }
  if (race.size == 'S' && line.proficiency.size == 'L') open = false;
  if (!line.worlds.empty() && !races::WorldAdmits(line.worlds, worldCode)) open = false;
  return open;
}

std::vector<WeaponProficiency> WeaponProficienciesOffered(
    const std::vector<WeaponProficiencyLine>& lines, const std::vector<WeaponGroup>& groups,
    const std::vector<classes::ClassEntry>& classes, const races::RaceEntry& race,
    std::string_view worldCode, const std::vector<std::string>& mythosWeapons) {
  std::vector<WeaponProficiency> offered;
  for (const WeaponProficiencyLine& line : lines) {
    if (WeaponOpen(line, groups, classes, race, worldCode, mythosWeapons)) {
      offered.push_back(line.proficiency);
    }
  }
  return offered;
}

}  // namespace proficiencies
