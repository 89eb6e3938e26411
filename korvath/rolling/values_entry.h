#pragma once
// The screen on which the six attribute scores are typed in directly.

#include <optional>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// Asks Strength to Charisma in turn (in mode 'D' beside the race's and classes' ranges);
// a score that is not 1 to 25 is asked again. Returns the six values.
RolledValues EnterValues(const app::Context& context, char mode,
                         const std::optional<races::RaceEntry>& race,
                         const std::vector<classes::ClassEntry>& classes);

}  // namespace attributes
