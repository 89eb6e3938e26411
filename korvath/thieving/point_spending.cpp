/*
 * Sets the limits for each skill once, then moves points one step at a time within them.
 */
#include "korvath/thieving/point_spending.h"

#include <algorithm>

namespace thieving {

std::array<SkillRange, kSkillCount> SpendingRanges(const ThievingSkills& skills, int points,
                                                   std::uint8_t skillMaximum) {
  std::array<SkillRange, kSkillCount> ranges{};
  for (int k = 0; k < kSkillCount; ++k) {
    // A skill already above the maximum gets a ceiling below its floor, so no step is possible in
    // either direction.
    ranges[k] = {skills[k], std::min<int>(skillMaximum, skills[k] + points / 2)};
  }
  return ranges;
}

bool MovePoints(std::int16_t& skill, int& points, const SkillRange& range) {
  // Fewer points than a step buy nothing, so the points never run below 0.
  const int step = points >= kPointStep ? kPointStep : -kPointStep;
  const int moved = skill + step;
  // Tested before anything is written, so a refused step leaves both skill and points as they
  // were.
  if (moved > range.ceiling || moved < range.floor) return false;
  skill = static_cast<std::int16_t>(moved);
  points -= step;
  return true;
}

}  // namespace thieving
