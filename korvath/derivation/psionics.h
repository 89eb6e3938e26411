#pragma once
// Psionic powers and psionic strength points.

#include "korvath/character/character.h"

namespace derivation {

// Disciplines, sciences, devotions and defense modes: each the highest over the classes.
void SetPsionicPowers(character::Character& character);

// 0 without a class that has a discipline at its level; otherwise 20 + 2w + the
// Constitution and Intelligence above 15 + (L - 1)(10 + w), with w = Wisdom - 15 and L the
// highest level among those classes.
void SetPsionicStrength(character::Character& character);

}  // namespace derivation
