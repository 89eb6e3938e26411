#pragma once
// "Values so far": the rolled values, and rolling again until the user keeps them.

#include <optional>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// Shows the values (in mode 'D' beside the race's and classes' ranges) and asks
// "Roll again ? "; each "Y" replaces them with a new set.
void ShowValuesSoFar(const app::Context& context, const RollingMethod& method,
                     RolledValues& rolledValues, char mode,
                     const std::optional<races::RaceEntry>& race,
                     const std::vector<classes::ClassEntry>& classes);

}  // namespace attributes
