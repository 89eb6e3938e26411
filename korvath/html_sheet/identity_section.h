#pragma once
// The head of the HTML sheet: the name, who the character is, and its combat values.

#include <string>

#include "korvath/character/character.h"

namespace html_sheet {

// Name, race, classes with levels, alignment, world and experience; hit points, THAC0,
// armour class (left for the player), backstab multiplier and psionic strength when the
// character has them.
std::string IdentitySection(const character::Character& character);

}  // namespace html_sheet
