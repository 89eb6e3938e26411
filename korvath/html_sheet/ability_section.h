#pragma once
// The attributes of the HTML sheet: each score with everything its table grants.

#include <string>
#include <string_view>

#include "korvath/character/character.h"

namespace html_sheet {

std::string AbilitySection(const character::Character& character);
// The words of a text-sheet label, without its padding and colon: "Strength".
std::string LabelWords(std::string_view paddedLabel);

}  // namespace html_sheet
