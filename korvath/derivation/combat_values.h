#pragma once
// THAC0 and saving throws: the best (lowest) value of the classes at their own levels.

#include "korvath/character/character.h"

namespace derivation {

// THAC0 from 20 down to the lowest class value at its level.
void SetThac0(character::Character& character);
// Each of the five saving throws from 20 down to the lowest class value at its level.
void SetSavingThrows(character::Character& character);

}  // namespace derivation
