#pragma once
// The screen on which weapon slots are spent.

#include <vector>

#include "common/screen/context.h"
#include "korvath/proficiencies/weapon_choice.h"

namespace proficiencies {

// SelectWeaponProficiencies: Enter takes or gives up the group or weapon under the bar
// (with canSpecialise a weapon goes on to specialised); Esc ends the screen, after "Still
// slots left ! Are you sure ? " when slots are left. Changes the catalogue and the slots.
void SelectWeaponProficiencies(const app::Context& context,
                               std::vector<WeaponProficiency>& catalogue, int& slots,
                               const std::vector<WeaponGroup>& groups,
                               const WeaponChoiceRules& rules);

}  // namespace proficiencies
