#pragma once
// The random choice of the new spells, weighted per spell.

#include "common/random/random_source.h"
#include "common/spells/level_counts.h"
#include "common/spells/spell_catalogue.h"

namespace spells {

// For each level, chooses up to toChoosePerLevel (and no more than the level has) spells
// that are not chosen yet, each drawn with a probability proportional to its weight among
// the unchosen spells of its level; a spell of weight 0 is never drawn. A level ends early
// when no unchosen spell of weight above 0 is left, so every call ends after at most one
// draw per pick.
void PickRandomSpells(SpellCatalogue& catalogue, const LevelCounts& toChoosePerLevel,
                      random_source::RandomSource& random);

}  // namespace spells
