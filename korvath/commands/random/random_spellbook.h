#pragma once
// The spellbook of a random wizard: every source book, the schools its classes do not
// oppose, the default number of spells per level of its mage level, drawn by weight.

#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/character.h"
#include "korvath/commands/shared/data_set.h"

namespace batch {

// Nothing for a character without a wizard level.
void DrawRandomSpellbook(character::Character& character, const SpellCatalogueFiles& files,
                         random_source::RandomSource& random);

}  // namespace batch
