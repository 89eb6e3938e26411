#pragma once
// The screens that set the levels: the Dungeon Master types each class's level, every other
// mode types the experience points.

#include "common/app/context.h"
#include "korvath/character/character.h"

namespace derivation {

// Sets each class's level and the character's experience. In mode 'D' the levels are typed
// and the experience is what they need; otherwise the experience is typed (in mode 'R' the
// new total) and the levels follow from it.
void SetLevels(const app::Context& context, character::Character& character, char mode);

}  // namespace derivation
