#pragma once
// Spells per spell level: the highest of the class tables, the priest's Wisdom bonus spells
// and the wizard's Intelligence limit on spell levels.

#include <array>
#include <cstdint>

#include "korvath/character/character.h"

namespace derivation {

using SpellCounts = std::array<std::uint8_t, 9>;

// Adds the bonus spells a Wisdom grants a priest of the given level, then clears the 7th
// level below Wisdom 18 and the 6th below Wisdom 17.
void AddPriestBonusSpells(SpellCounts& priestSpells, int wisdom, int priestLevel);

// The highest wizard spell level an Intelligence allows (9 when it sets no limit).
int HighestWizardSpellLevel(int intelligence);

// Fills both spell lists from the classes at their levels and the Wisdom and Intelligence.
void SetSpellsPerLevel(character::Character& character);

}  // namespace derivation
