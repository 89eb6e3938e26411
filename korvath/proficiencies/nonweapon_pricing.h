#pragma once
// What each non-weapon proficiency of nonwprof.txt costs a character.

#include <string_view>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"

namespace proficiencies {

// The class groups contain "Gen" or a non-weapon group code of one of the classes.
bool InCharactersGroups(std::string_view classGroups,
                        const std::vector<classes::ClassEntry>& classes);

// Every proficiency of the world (a line whose worlds are empty or name the world's code),
// none taken, at the file's digit inside the classes' groups and one slot more outside.
std::vector<NonweaponProficiency> NonweaponProficienciesOffered(
    const std::vector<NonweaponProficiencyLine>& lines,
    const std::vector<classes::ClassEntry>& classes, std::string_view worldCode);

}  // namespace proficiencies
