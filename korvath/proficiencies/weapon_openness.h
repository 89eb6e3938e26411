#pragma once
// Which weapon proficiencies of weapprof.txt a character may take.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_entry.h"

namespace proficiencies {

// The first group whose name starts the proficiency's name: the proficiency is that group's.
std::optional<std::size_t> GroupOf(std::string_view name, const std::vector<WeaponGroup>& groups);

// The character may take the line's proficiency: "Gen" opens it, then each class in order
// (a class with a mythos allows only its weapons, closing what an earlier class opened;
// another class opens it by the first three letters of its group, and in the world "DS"
// any single weapon), a small race never takes a size "L" one, and the line's worlds must
// name the world's code when they are not empty.
bool WeaponOpen(const WeaponProficiencyLine& line, const std::vector<WeaponGroup>& groups,
                const std::vector<classes::ClassEntry>& classes, const races::RaceEntry& race,
                std::string_view worldCode, const std::vector<std::string>& mythosWeapons);

// The open proficiencies in file order, none taken.
std::vector<WeaponProficiency> WeaponProficienciesOffered(
    const std::vector<WeaponProficiencyLine>& lines, const std::vector<WeaponGroup>& groups,
    const std::vector<classes::ClassEntry>& classes, const races::RaceEntry& race,
    std::string_view worldCode, const std::vector<std::string>& mythosWeapons);

}  // namespace proficiencies
