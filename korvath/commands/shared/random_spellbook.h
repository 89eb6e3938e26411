#pragma once
// The spellbook of a random wizard: every source book, the schools its classes do not
// oppose, the default number of spells per level of its mage level, drawn by weight. A
// raised wizard keeps the spells it has and draws up to the defaults of its new level.

#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/character.h"
#include "korvath/commands/shared/data_set.h"

namespace batch {

// Nothing for a character without a wizard level; an empty catalogue leaves the spells as
// they were, as the spell step does.
void DrawRandomSpellbook(character::Character& character, const SpellCatalogueFiles& files,
                         random_source::RandomSource& random);

}  // namespace batch
