#pragma once
// The screen on which non-weapon slots are spent.

#include <vector>

#include "common/screen/context.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"

namespace proficiencies {

// SelectNonweaponProficiencies: Enter takes the proficiency under the bar, takes it once
// more or gives it up; Space gives it up. Esc ends the screen, after "Still slots left !
// Are you sure ?" when slots are left. Changes the catalogue and the slots left.
void SelectNonweaponProficiencies(const app::Context& context,
                                  std::vector<NonweaponProficiency>& catalogue, int& slots);

}  // namespace proficiencies
