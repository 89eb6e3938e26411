#pragma once
// The screens that set the levels: the Dungeon Master types each class's level, every other
// mode types the experience points.

#include "common/screen/context.h"
#include "korvath/character/character.h"

namespace derivation {

// Sets each class's level and the character's experience. In mode 'D' the levels are typed
// and the experience is what they need; otherwise the experience is typed and the levels
// follow from it. In mode 'R' it is the new total, refused while below the loaded experience,
// and no class falls below its loaded level (RaiseLevels).
void SetLevels(const app::Context& context, character::Character& character, char mode);

}  // namespace derivation
