#pragma once
// The spells admitted from spells.txt, with their per-level counters.

#include <vector>

#include "common/spells/level_counts.h"
#include "common/spells/spell_entry.h"

namespace spells {

struct SpellCatalogue {
  std::vector<SpellEntry> spells;   // file order
  LevelCounts availablePerLevel{};  // admitted spells per level
  LevelCounts weightPerLevel{};     // sum of their weights per level
};

}  // namespace spells
