#pragma once
// The two proficiency steps: the slots spent on the screens, and what the character keeps.

#include <cstdint>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace proficiencies {

// NonweaponProficiencyStep: the screen runs when the catalogue has entries and slots are
// left after `slotsSpent` (those of proficiencies marked taken before, in Raise level
// mode); returns the taken proficiencies with their check texts adjusted and leaves the
// unspent slots in `slotsLeft`.
std::vector<NonweaponProficiency> NonweaponProficiencyStep(
    const app::Context& context, std::vector<NonweaponProficiency> catalogue,
    std::uint8_t& slotsLeft, std::uint8_t slotsSpent);

// WeaponProficiencyStep: the same for weapons; the result leaves out the weapons a taken
// group includes (unless specialised while a class can specialise).
std::vector<WeaponProficiency> WeaponProficiencyStep(
    const app::Context& context, std::vector<WeaponProficiency> catalogue, std::uint8_t& slotsLeft,
    std::uint8_t slotsSpent, const std::vector<classes::ClassEntry>& classes,
    const std::vector<WeaponGroup>& groups);

}  // namespace proficiencies
