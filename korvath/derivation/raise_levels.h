#pragma once
// The levels of a raised character: a raise only adds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/classes/class_entry.h"

namespace derivation {

// Levels every class of a loaded character (its `previousLevel` the level the sheet shows)
// on an equal share of the new experience, as for a new character, but a class never falls
// below its loaded level, and it leaves that level only for a level its share of the new
// experience earns and its share of the sheet's experience did not. A game master's typed
// levels need not match the sheet's experience, so the sheet's own experience gives back the
// sheet's levels whatever they are.
void RaiseLevels(std::vector<classes::ClassEntry>& classes, std::int32_t sheetExperience,
                 std::int32_t experience, std::int16_t experiencePercent);

// Why the experience entered for a raise cannot be taken (it is below the sheet's), or none.
std::optional<std::string> RaiseExperienceRefusal(std::int32_t sheetExperience,
                                                  std::int32_t experience);

}  // namespace derivation
