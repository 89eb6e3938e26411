#pragma once
// The min/max panel beside the values in Dungeon Master mode.

#include <optional>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"

namespace attributes {

// Draws "min max" and the six ranges with the panel placed at (x, y); nothing outside mode
// 'D' or without a race.
void DrawLimitsPanel(const app::Context& context, int x, int y, char mode,
                     const std::optional<races::RaceEntry>& race,
                     const std::vector<classes::ClassEntry>& classes);

}  // namespace attributes
