/*
 * Turns rolled values into scores in three steps: reset the scores and set their ranges, place the
 * values in order or on the screen, then empty the rolled values. The reset must come first,
 * because it would wipe any values already placed.
 */
#include "korvath/scores/assign_attributes.h"

#include <algorithm>

#include "korvath/scores/assignment.h"
#include "korvath/scores/assignment_screen.h"
#include "korvath/classes/class_rules.h"
#include "korvath/races/race_rules.h"

namespace attributes {

void PlaceInOrder(const RollingMethod& method, const RolledValues& rolled, Attributes& attributes) {
  // With fewer than six values the remaining scores stay as they were; with more, the extra ones
  // are ignored.
  const std::size_t count = std::min<std::size_t>(kAttributeCount, rolled.values.size());
  for (std::size_t a = 0; a < count; ++a) {
    attributes[a].score = static_cast<std::int16_t>(method.baseValue + rolled.values[a]);
  }
}

void StartScores(const RollingMethod& method, Attributes& attributes,
                 const std::optional<races::RaceEntry>& race,
                 const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                 char mode) {
  attributes = {};
  for (AttributeValue& value : attributes) value.score = method.baseValue;
  // The ranges follow the reset, which would otherwise wipe them.
  races::SetRaceAttributeLimits({.name = "", .code = std::string(worldCode)}, mode, attributes,
                                race);
  classes::SetClassAttributeMinima(classes, race, attributes, mode);
}

void AssignAttributes(const app::Context& context, const RollingMethod& method,
                      RolledValues& rolledValues, Attributes& attributes,
                      const std::optional<races::RaceEntry>& race,
                      const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                      char mode) {
  StartScores(method, attributes, race, classes, worldCode, mode);
  if (method.selectValues) {
    Assignment assignment = StartAssignment(rolledValues.values);
    RunAssignmentScreen(context, assignment, attributes, mode);
  } else {
    PlaceInOrder(method, rolledValues, attributes);
  }
  // Emptied on both paths, so the same roll cannot be placed twice.
  rolledValues = {};
}

}  // namespace attributes
