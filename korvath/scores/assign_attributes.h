#pragma once
// Turning the rolled values into the six attribute scores.

#include <optional>
#include <string_view>
#include <vector>

#include "common/screen/context.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// Every score at the method's base, within the ranges of the world (in mode 'D' of the race
// and classes).
void StartScores(const RollingMethod& method, Attributes& attributes,
                 const std::optional<races::RaceEntry>& race,
                 const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                 char mode);
// The values added to the scores in the order rolled, one per attribute.
void PlaceInOrder(const RollingMethod& method, const RolledValues& rolled, Attributes& attributes);

// Starts every score at the method's base, sets the ranges of the world (in mode 'D' of the
// race and classes), then places the values: in order, or on the assignment screen when the
// method lets the player select. The rolled values are consumed.
void AssignAttributes(const app::Context& context, const RollingMethod& method,
                      RolledValues& rolledValues, Attributes& attributes,
                      const std::optional<races::RaceEntry>& race,
                      const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                      char mode);

}  // namespace attributes
