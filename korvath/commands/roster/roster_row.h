#pragma once
// The roster's columns: what a game master looks up in play for each character of a party.

#include <array>
#include <string>
#include <string_view>

#include "korvath/character/character.h"

namespace roster {

constexpr std::size_t kRosterColumns = 21;

// The column headings, in the order of the values.
const std::array<std::string_view, kRosterColumns>& RosterHeadings();

// One character's values (CP437, as the sheet writes them): name, race, classes and levels,
// alignment, hit points, THAC0 as the sheet prints it, an empty armour class, the five
// saving throws, the six scores (a warrior's 18 as 18/xx), backstab and psionic strength
// (empty without them) and the weapon proficiencies in short.
std::array<std::string, kRosterColumns> RosterRow(const character::Character& character);

// The column that stays empty for the player to fill in.
constexpr std::size_t kArmourClassColumn = 6;

}  // namespace roster
