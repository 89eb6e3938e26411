#pragma once
// How many spells of each level a spellbook holds: the defaults of a mage level, and the
// limits of the spell-number screen.

#include <cstdint>

#include "common/spells/level_counts.h"

namespace spells {

// The highest number the spell-number screen goes to.
constexpr std::int64_t kMaxSpellCount = 255;

// The default numbers for mage level `mageLevel` (a level whose condition is not met gets 0).
LevelCounts DefaultSpellCounts(int mageLevel);
// The defaults, each raised to the number of spells of that level already known.
LevelCounts StartingSpellCounts(int mageLevel, const LevelCounts& knownPerLevel);
// Left lowers a number only while it stays at or above the known count; Right raises it
// up to kMaxSpellCount.
bool CanLowerCount(std::int64_t count, std::int64_t known);
bool CanRaiseCount(std::int64_t count);
// The spells still to choose per level: the number minus the known ones, never below 0.
LevelCounts ToChoosePerLevel(const LevelCounts& spellCount, const LevelCounts& knownPerLevel);

}  // namespace spells
