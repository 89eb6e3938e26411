#pragma once
// The spells admitted from spells.txt, with their per-level counters.

#include <utility>
#include <vector>

#include "common/spells/level_counts.h"
#include "common/spells/spell_entry.h"

namespace spells {

struct SpellCatalogue {
  std::vector<SpellEntry> spells;   // file order
  LevelCounts availablePerLevel{};  // admitted spells per level
  LevelCounts weightPerLevel{};     // sum of their weights per level
};

// Adds the spell at the end of the catalogue and to its level's counters.
inline void AdmitSpell(SpellCatalogue& catalogue, SpellEntry spell) {
  const int index = spell.level - 1;
  ++catalogue.availablePerLevel[index];
  catalogue.weightPerLevel[index] += spell.weight;
  catalogue.spells.push_back(std::move(spell));
}

}  // namespace spells
