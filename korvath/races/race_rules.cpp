/*
 * Applies a race's limits and adjustments to a character's attributes and picks the races a world
 * offers. RacesOffered filters the parsed file entries by world and, in one mode, by scores; the
 * other functions work on one chosen race. The loops index the race's six-element arrays up to
 * kAttributeCount, which therefore must not exceed six.
 */
#include "korvath/races/race_rules.h"

#include <algorithm>

namespace races {

// The code is searched as plain text anywhere in the list, so "DS" is found in "AA,DS". An empty
// list admits no world.
bool WorldAdmits(std::string_view worldList, std::string_view worldCode) {
  return !worldList.empty() && worldList.find(worldCode) != std::string_view::npos;
}

bool ScoresWithinLimits(const RaceEntry& race, const attributes::Attributes& attributes) {
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    const int score = attributes[i].score;
    if (score < race.attributeMinimum[i] || score > race.attributeMaximum[i]) return false;
  }
  return true;
}

std::vector<RaceEntry> RacesOffered(std::vector<RaceFileEntry> entries,
                                    const worlds::WorldEntry& world, char mode,
                                    const attributes::Attributes& attributes) {
  std::vector<RaceEntry> offered;
  for (RaceFileEntry& entry : entries) {
    // Scores decide only in mode 'P'; in other modes they are ignored.
    if (mode == 'P' && !ScoresWithinLimits(entry.race, attributes)) continue;
    if (!WorldAdmits(entry.worlds, world.code)) continue;
    // The entries were taken by value, so the race can be moved out; the file order is kept.
    offered.push_back(std::move(entry.race));
  }
  return offered;
}

// Computes the sums without changing the attributes or clamping them: a 3 with an adjustment of -1
// gives 2.
std::array<int, attributes::kAttributeCount> AdjustedScores(
    const attributes::Attributes& attributes, const RaceEntry& race) {
  std::array<int, attributes::kAttributeCount> scores{};
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    scores[i] = attributes[i].score + race.attributeAdjustment[i];
  }
  return scores;
}

// Adds to the current scores, so a second call adds the adjustments again.
void ApplyRacialAdjustments(const RaceEntry& race, attributes::Attributes& attributes) {
  const auto scores = AdjustedScores(attributes, race);
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    attributes[i].score = static_cast<std::int16_t>(scores[i]);
  }
}

void SetRaceAttributeLimits(const worlds::WorldEntry& world, char mode,
                            attributes::Attributes& attributes,
                            const std::optional<RaceEntry>& race) {
  // The world "DS" scores its attributes from 5 to 20.
  const bool wideRange = world.code == "DS";
  const std::int16_t baseMinimum = wideRange ? 5 : 3;
  const std::int16_t baseMaximum = wideRange ? 20 : 18;
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    attributes[i].minimum = baseMinimum;
    attributes[i].maximum = baseMaximum;
    // The base range stands unless the mode is 'D' and a race is given.
    if (mode != 'D' || !race) continue;
    // The narrower bound wins on both sides: in "DS" a race with 3/16 gets 5 to 16. The type is
    // spelled out because the two arguments differ in type and could not be deduced.
    attributes[i].minimum = std::max<std::int16_t>(baseMinimum, race->attributeMinimum[i]);
    attributes[i].maximum = std::min<std::int16_t>(baseMaximum, race->attributeMaximum[i]);
  }
}

}  // namespace races
