#pragma once
// The lists of the HTML sheet: proficiencies and the spell list.

#include <cstddef>
#include <string>

#include "korvath/character/character.h"

namespace html_sheet {

// A spell list longer than this starts a page of its own when printed.
constexpr std::size_t kSpellsOnFirstPage = 10;

// The weapon and the non-weapon proficiencies with their slots (and checks), and the slots
// left of each kind.
std::string ProficiencySections(const character::Character& character);
// Name, level, source and page of every spell; empty without spells.
std::string SpellListSection(const character::Character& character);

}  // namespace html_sheet
