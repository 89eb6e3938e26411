#pragma once
// The "Number of Spells :" screen.

#include "common/screen/context.h"
#include "common/spells/level_counts.h"

namespace spells {

// Shows the number of spells per level, starting from the mage level's defaults raised to
// the known counts; Left and Right change the number under the bar, Esc ends. A mage level
// of 0 is typed in first (a whole number 1 to 20). Returns the spells still to choose per
// level: the numbers minus the known counts.
LevelCounts ChooseSpellCounts(const app::Context& context, int mageLevel,
                              const LevelCounts& knownPerLevel);

}  // namespace spells
