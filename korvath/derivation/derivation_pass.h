#pragma once
// Everything the scores, race, classes and experience grant, derived in its fixed order.

#include "common/screen/context.h"
#include "korvath/character/character.h"

namespace derivation {

// The six ability lookups, then levels (asked on screen), hit points, THAC0, saving throws,
// proficiency slots, spells per level, psionic powers and psionic strength. `mode` is 'P',
// 'D' or 'R'.
void RunDerivationPass(const app::Context& context, character::Character& character, char mode);

// What follows the levels: hit points of the levels gained, THAC0, saving throws, proficiency
// slots, spells per level, psionic powers and psionic strength.
void DeriveFromLevels(character::Character& character, random_source::RandomSource& random);

}  // namespace derivation
