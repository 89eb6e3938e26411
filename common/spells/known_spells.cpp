/*
 * Compares every old spell with the whole catalogue, without stopping at the first match, since
 * one short name can begin several spells.
 */
#include "common/spells/known_spells.h"

namespace spells {

LevelCounts MarkKnownSpells(std::vector<SpellEntry>& catalogue,
                            const std::vector<SpellEntry>& oldSpells) {
  LevelCounts known{};
  for (const SpellEntry& old : oldSpells) {
    for (SpellEntry& spell : catalogue) {
      if (!spell.name.starts_with(old.name)) continue;
      spell.chosen = true;
      spell.fixed = true;
      // Levels start at 1, indexes at 0.
      ++known[spell.level - 1];
    }
  }
  return known;
}

}  // namespace spells
