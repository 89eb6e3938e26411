/*
 * Moves single choices between a spell's chosen flag and the free count of its level, so that
 * chosen spells plus free choices of a level stay constant.
 */
#include "common/spells/spell_selection.h"

#include <algorithm>

namespace spells {

void SpellSelection::Toggle(int index) {
  SpellEntry& spell = catalogue_[index];
  // Levels count from 1 and slots from 0: level 1 uses slot 0, so a spell's level must be at least
  // 1.
  std::int64_t& remaining = remainingPerLevel_[spell.level - 1];
  if (!spell.chosen) {
    if (remaining == 0) return;
    spell.chosen = true;
    --remaining;
  } else if (!spell.fixed) {
    spell.chosen = false;
    ++remaining;
  }
}

bool SpellSelection::SpellsLeft() const {
  return std::any_of(remainingPerLevel_.begin(), remainingPerLevel_.end(),
                     [](std::int64_t remaining) { return remaining != 0; });
}

std::vector<SpellEntry> KeepChosenSpells(std::vector<SpellEntry> catalogue) {
  // Works on the by-value parameter and keeps the order of the spells that remain.
  std::erase_if(catalogue, [](const SpellEntry& spell) { return !spell.chosen; });
  return catalogue;
}

}  // namespace spells
