/*
 * Combines the limits of a race with those of the chosen classes, once for display and once to
 * change the attributes. Both paths take the larger of the race's and the classes' minimum, but
 * only ApplyMasterLimits counts the race's adjustment.
 */
#include "korvath/rolling/master_limits.h"

#include <algorithm>

namespace attributes {
namespace {

// The highest class minimum of the attribute, less `adjustment`.
int ClassNeed(const std::vector<classes::ClassEntry>& classes, int attribute, int adjustment) {
  // Starting at 0 means that no classes, or a need pushed below 0 by the adjustment, leave the
  // race's minimum in force.
  int need = 0;
  for (const classes::ClassEntry& entry : classes) {
    need = std::max(need, entry.attributeMinimum[attribute] - adjustment);
  }
  return need;
}

}  // namespace

ScoreRanges PanelRanges(const races::RaceEntry& race,
                        const std::vector<classes::ClassEntry>& classes) {
  ScoreRanges ranges;
  for (int a = 0; a < kAttributeCount; ++a) {
    ranges[a].minimum = static_cast<std::int16_t>(
        std::max<int>(race.attributeMinimum[a], ClassNeed(classes, a, 0)));
    ranges[a].maximum = race.attributeMaximum[a];
  }
  return ranges;
}

void ApplyMasterLimits(Attributes& attributes, const std::optional<races::RaceEntry>& race,
                       const std::vector<classes::ClassEntry>& classes, char mode) {
  if (mode != 'D' || !race.has_value()) return;
  for (int a = 0; a < kAttributeCount; ++a) {
    AttributeValue& value = attributes[a];
    // A class minimum of 9 with an adjustment of +1 needs a score of only 8; with -1 it needs 10.
    value.minimum = static_cast<std::int16_t>(std::max<int>(
        race->attributeMinimum[a], ClassNeed(classes, a, race->attributeAdjustment[a])));
    value.maximum = race->attributeMaximum[a];
    // The maximum is applied last, so it decides if the raised minimum lies above it.
    if (value.score < value.minimum) value.score = value.minimum;
    if (value.score > value.maximum) value.score = value.maximum;
  }
}

}  // namespace attributes
