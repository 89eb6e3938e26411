#pragma once
// Recognising the spells a character or spellbook already has in the catalogue.

#include <vector>

#include "common/spells/level_counts.h"
#include "common/spells/spell_entry.h"

namespace spells {

// Every catalogue spell whose name begins with an old spell's name (exact, case-sensitive)
// becomes chosen and fixed; returns how many matches each level had (a catalogue spell
// that two old spells match counts twice).
LevelCounts MarkKnownSpells(std::vector<SpellEntry>& catalogue,
                            const std::vector<SpellEntry>& oldSpells);

}  // namespace spells
