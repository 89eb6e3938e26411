#pragma once
// The small panels of the HTML sheet: saving throws, thieving skills, spells per level and
// psionic powers. A panel the character has nothing for is left out, as on the text sheet.

#include <string>

#include "korvath/character/character.h"

namespace html_sheet {

std::string SavingThrowPanel(const character::Character& character);
// Empty without thieving skills.
std::string ThievingPanel(const character::Character& character);
// Empty without wizard and priest spells.
std::string SpellsPerLevelPanel(const character::Character& character);
// Empty without psionics.
std::string PsionicsPanel(const character::Character& character);

}  // namespace html_sheet
