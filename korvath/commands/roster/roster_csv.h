#pragma once
// The roster as CSV (RFC 4180, UTF-8): a header row, then one row per character.

#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace roster {

// Every line ends with CR LF; a field holding a comma, a quote or a line end is quoted,
// its quotes doubled.
std::string RosterCsv(const std::vector<character::Character>& party);

}  // namespace roster
