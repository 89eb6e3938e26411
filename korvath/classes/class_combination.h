#pragma once
// The multi-class rule: which combinations of classes a race allows.

#include <string>
#include <vector>

#include "korvath/races/race_entry.h"

namespace classes {

// The classes chosen so far (names, in order) plus the candidate form one of the race's
// combinations, after the race's aliases replace the names and the names are sorted and
// joined with "/". A first class is always allowed.
bool CombinationAllowed(const std::vector<std::string>& chosen, const std::string& candidate,
                        const races::RaceEntry& race);

}  // namespace classes
