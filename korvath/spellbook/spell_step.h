#pragma once
// The spell step of korvath: a wizard's spellbook drawn up from the catalogue.

#include "common/screen/context.h"
#include "korvath/character/character.h"

namespace spellbook {

// Sources, then schools (those the classes oppose start switched off), the catalogue of the
// character's world, the number of spells per level, the random choice and the hand
// selection; the chosen spells, old and new, replace the character's spells. The old spells
// stay whatever is switched off; only those spells.txt no longer holds are left out, and
// the user is shown which. An empty catalogue leaves the spells as they were.
void SpellStep(const app::Context& context, character::Character& character);

}  // namespace spellbook
