#pragma once
// Reading the proficiency catalogues for a character: wpgroups.txt, mythoi.txt,
// weapprof.txt and nonwprof.txt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen/context.h"
#include "common/worlds/world_entry.h"
#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency.h"
#include "korvath/races/race_entry.h"

namespace proficiencies {

// ReadWeaponGroups: the groups of wpgroups.txt; a missing file shows "WPGROUPS.TXT is
// missing !" and gives none.
std::vector<WeaponGroup> ReadWeaponGroups(const app::Context& context);

// ReadMythoi: the weapons the mythoi of the classes allow in the world; sets `hasMythos` of
// the classes a section binds. A missing mythoi.txt binds none, without a message.
std::vector<std::string> ReadMythoi(const files::FileRoot& files,
                                    std::vector<classes::ClassEntry>& classes,
                                    std::string_view worldCode);

// ReadWeaponProficiencies: the proficiencies of weapprof.txt open to the character (after
// ReadMythoi); a missing file shows "WEAPPROF.TXT is missing !" and gives none.
std::vector<WeaponProficiency> ReadWeaponProficiencies(const app::Context& context,
                                                       const std::vector<WeaponGroup>& groups,
                                                       std::vector<classes::ClassEntry>& classes,
                                                       const std::optional<races::RaceEntry>& race,
                                                       const worlds::WorldEntry& world);

// ReadNonweaponProficiencies: the proficiencies of nonwprof.txt in the world, priced for
// the classes; a missing file shows "NONWPROF.TXT is missing !" and gives none.
std::vector<NonweaponProficiency> ReadNonweaponProficiencies(
    const app::Context& context, const std::vector<classes::ClassEntry>& classes,
    const worlds::WorldEntry& world);

}  // namespace proficiencies
