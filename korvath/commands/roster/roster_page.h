#pragma once
// The roster as one printable HTML page in the style of the character page: a row per
// character; a party of up to eight prints on one landscape page of A4 or US Letter.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace roster {

// The whole page, UTF-8: no scripts, no fonts or pictures from elsewhere.
std::string RosterPage(const std::vector<character::Character>& party);

}  // namespace roster
