#pragma once
// wpgroups.txt: a group line "name;" followed by one member weapon per line.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/weapon_group.h"

namespace proficiencies {

// The groups of the content in file order. Member lines before the first group line are
// skipped (and reported).
std::vector<WeaponGroup> ParseWeaponGroups(const std::string& content,
                                           text::Diagnostics* diagnostics = nullptr);

}  // namespace proficiencies
