/*
 * Reads the proficiency text files, hands the content to their parsers and narrows the weapon and
 * nonweapon lists to what the classes and the world allow. A missing file ends in an empty list,
 * not an error for the caller. The groups have to be read before the weapons, which take them as
 * an argument; the weapon reader then reads the mythoi itself and changes the caller's classes on
 * the way.
 */
#include "korvath/proficiencies/proficiency_files.h"

#include "common/screen/message_box.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"

namespace proficiencies {
namespace {

// The file's content; none after the message of a missing file (the step goes on).
std::optional<std::string> ContentOrMessage(const app::Context& context, const std::string& name,
                                            std::string_view message) {
  if (auto content = context.files.ReadFile(name)) return content;
  context.screen.Clear();
  screen::ShowError(context, {26, 8, 54, 12, 28, 10}, message);
  return std::nullopt;
}

}  // namespace

std::vector<WeaponGroup> ReadWeaponGroups(const app::Context& context) {
  const auto content = ContentOrMessage(context, "wpgroups.txt", "WPGROUPS.TXT is missing !");
  return content ? ParseWeaponGroups(*content) : std::vector<WeaponGroup>{};
}

std::vector<std::string> ReadMythoi(const files::FileRoot& files,
                                    std::vector<classes::ClassEntry>& classes,
                                    std::string_view worldCode) {
  const auto content = files.ReadFile("mythoi.txt");
  // Runs even with an empty list, so a `hasMythos` left true from before is cleared when the file
  // is missing.
  return MythosWeapons(content ? ParseMythoi(*content) : std::vector<Mythos>{}, classes, worldCode);
}

std::vector<WeaponProficiency> ReadWeaponProficiencies(const app::Context& context,
                                                       const std::vector<WeaponGroup>& groups,
                                                       std::vector<classes::ClassEntry>& classes,
                                                       const std::optional<races::RaceEntry>& race,
                                                       const worlds::WorldEntry& world) {
  const auto content = ContentOrMessage(context, "weapprof.txt", "WEAPPROF.TXT is missing !");
  // Returns before ReadMythoi, so `hasMythos` of the classes stays as it was when weapprof.txt is
  // missing.
  if (!content) return {};
  // Has to come before the filter below: it sets `hasMythos` in the same `classes` that the filter
  // gets along with the weapons.
  const std::vector<std::string> mythosWeapons = ReadMythoi(context.files, classes, world.code);
  // A character without a race is filtered as a default RaceEntry.
  return WeaponProficienciesOffered(ParseWeaponProficiencies(*content), groups, classes,
                                    race.value_or(races::RaceEntry{}), world.code, mythosWeapons);
}

std::vector<NonweaponProficiency> ReadNonweaponProficiencies(
    const app::Context& context, const std::vector<classes::ClassEntry>& classes,
    const worlds::WorldEntry& world) {
  const auto content = ContentOrMessage(context, "nonwprof.txt", "NONWPROF.TXT is missing !");
  if (!content) return {};
  return NonweaponProficienciesOffered(ParseNonweaponProficiencies(*content), classes, world.code);
}

}  // namespace proficiencies
