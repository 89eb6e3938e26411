#pragma once
// Spending weapon slots: taking and giving up group proficiencies with their members,
// taking, specialising and giving up single weapons, and the list a character keeps.
// Plain rules, driven by the screen or by any other chooser.

#include <optional>
#include <string_view>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace proficiencies {

// What the character's classes allow: further slots on a weapon it has (some class has
// the specialisation letter "Y"), and single weapons and group members taken with their
// extra cost (some class has the second weapon letter "Y").
struct WeaponChoiceRules {
  bool canSpecialise = false;
  bool takesExtra = false;
};
WeaponChoiceRules WeaponChoiceRulesOf(const std::vector<classes::ClassEntry>& classes);

// The first entry whose name begins with the text (a group member stands for it).
std::optional<std::size_t> FirstBeginningWith(const std::vector<WeaponProficiency>& catalogue,
                                              std::string_view text);

// The slots a taken group holds for a member it includes, and the price of a single weapon:
// its cost, with takesExtra plus its extra cost.
int SlotsHeldByGroup(const WeaponProficiency& weapon, const WeaponChoiceRules& rules);

// The slots the catalogue's choices take from the character: each taken entry's slots, less
// for a weapon a taken group includes what the group holds for it.
int WeaponSlotsSpent(const std::vector<WeaponProficiency>& catalogue,
                     const WeaponChoiceRules& rules);

// Enter on catalogue entry `index` with `slots` left. A group proficiency is taken (when
// the slots allow its cost) or given up, with its members: taking it refunds a member
// already taken and marks an untaken one, giving it up clears the members it alone
// included. A single weapon is taken, specialised (with canSpecialise) or given up; a
// weapon a taken group includes returns only the slots spent beyond what the group holds
// for it, and is otherwise kept. The slots left are then those owned less WeaponSlotsSpent.
// Returns true when members of a group changed.
bool ChooseWeapon(std::vector<WeaponProficiency>& catalogue, const std::vector<WeaponGroup>& groups,
                  const WeaponChoiceRules& rules, std::size_t index, int& slots);

// The taken proficiencies in catalogue order, less the weapons that a taken group
// includes (a specialised one stays while a class can specialise).
std::vector<WeaponProficiency> KeptWeaponProficiencies(std::vector<WeaponProficiency> catalogue,
                                                       const std::vector<WeaponGroup>& groups,
                                                       const WeaponChoiceRules& rules);

}  // namespace proficiencies
