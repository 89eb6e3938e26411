#pragma once
// Rolled values placed on the attributes without the screen, within the ranges a user's
// placement is held to.

#include <optional>
#include <string_view>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/rolling/rolling_method.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"

namespace batch {

// Rolls with the method until a set can be placed (at most a bounded number of sets), then
// places it: in the order rolled, or, for a method whose values the player assigns, each
// value on an attribute chosen at random among those that keep the rest placeable. False
// when no set could be placed or the method cannot be rolled.
bool RollAndPlace(const attributes::RollingMethod& method, attributes::Attributes& attributes,
                  const std::optional<races::RaceEntry>& race,
                  const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                  char mode, random_source::RandomSource& random);

}  // namespace batch
