#pragma once
// The seventeen thief kits brannock opens to every race that has Thief but not yet Acrobat.

#include <array>
#include <string_view>
#include <vector>

#include "korvath/races/race_entry.h"

namespace tools {

inline constexpr std::array<std::string_view, 17> kThiefKits = {
    "Acrobat", "Assassin",     "Bandit",   "Beggar",       "Bounty Hunter",  "Buccaneer",
    "Burglar", "Cutpurse",     "Fence",    "Investigator", "Scout",          "Smuggler",
    "Spy",     "Swashbuckler", "Swindler", "Thug",         "Troubleshooter",
};
static_assert(kThiefKits.size() == 17);

// When some entry's name begins with "Thief" and none with "Acrobat", inserts every kit with
// the level limit of the last Thief entry, each where an alphabetical list keeps its order.
void AddThiefKits(std::vector<races::RaceClass>& classes);

}  // namespace tools
