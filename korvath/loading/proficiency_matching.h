#pragma once
// Marking the proficiencies a character file names as taken in the current catalogues.

#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/loading/saved_character.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace loading {

// Whether a non-weapon placeholder names the proficiency: the placeholder is the name (as
// much of it as the sheet's column holds), alone or followed by a blank and the check text.
bool NamesNonweapon(std::string_view placeholder, const proficiencies::NonweaponProficiency& entry);

// For each placeholder in file order, the catalogue entry it names (the most specific when
// several names fit, as "Animal Lore" over "Animal") gets the slots read as its slots spent
// and the times taken they stand for; `slotsSpent` grows by them. Unnamed ones are dropped.
void MatchNonweaponProficiencies(std::vector<proficiencies::NonweaponProficiency>& catalogue,
                                 const std::vector<ProficiencyPlaceholder>& placeholders,
                                 std::uint8_t& slotsSpent);

// For each placeholder in file order, the entry of exactly its name, else the first whose
// name contains it (the sheet's column may have cut it), gets the slots read as its slots
// spent. Unnamed ones are dropped.
void MatchWeaponProficiencies(std::vector<proficiencies::WeaponProficiency>& catalogue,
                              const std::vector<ProficiencyPlaceholder>& placeholders);

// For each group of which a group proficiency is taken: each member's weapon (the first
// entry whose name begins with the member, as the weapon step finds it) is covered once
// more and, when the sheet did not list it, holds what the group holds for it.
void CoverGroupMembers(std::vector<proficiencies::WeaponProficiency>& catalogue,
                       const std::vector<proficiencies::WeaponGroup>& groups,
                       const proficiencies::WeaponChoiceRules& rules);

// MatchProficiencies: the proficiencies the file names marked as taken in the catalogues
// (non-weapon, weapon, then the groups' members), and the slots already spent on them
// (the weapon slots as the weapon step counts them, proficiencies::WeaponSlotsSpent).
void MatchProficiencies(const std::vector<classes::ClassEntry>& classes,
                        const std::vector<proficiencies::WeaponGroup>& groups,
                        const Placeholders& placeholders,
                        std::vector<proficiencies::NonweaponProficiency>& nonweapons,
                        std::vector<proficiencies::WeaponProficiency>& weapons,
                        std::uint8_t& nonweaponSlotsSpent, std::uint8_t& weaponSlotsSpent);

}  // namespace loading
