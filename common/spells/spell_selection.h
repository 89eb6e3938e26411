#pragma once
// The rules of the hand selection in the spell list, and the spell list it leaves.

#include <vector>

#include "common/spells/level_counts.h"
#include "common/spells/spell_entry.h"

namespace spells {

// Which spells may still be chosen by hand: a level starts with none, and deselecting a
// newly chosen spell frees one choice of its level.
class SpellSelection {
 public:
  explicit SpellSelection(std::vector<SpellEntry>& catalogue) : catalogue_(catalogue) {}
  // Enter on a spell: an unchosen one is chosen while its level has a free choice; a chosen
  // one that is not fixed is deselected and frees a choice; a fixed one stays.
  void Toggle(int index);
  // Whether some level still has a free choice.
  bool SpellsLeft() const;

 private:
  std::vector<SpellEntry>& catalogue_;
  LevelCounts remainingPerLevel_{};
};

// The chosen spells of the catalogue, in catalogue order, old and new together: the list
// that replaces the old spell list.
std::vector<SpellEntry> KeepChosenSpells(std::vector<SpellEntry> catalogue);

}  // namespace spells
