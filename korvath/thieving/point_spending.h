#pragma once
// Spending thieving points in steps of five, within a floor and ceiling per skill.

#include <array>
#include <cstdint>

#include "korvath/thieving/thieving_skills.h"

namespace thieving {

constexpr int kPointStep = 5;

// Fixed when spending starts: a skill never falls below its value then, nor rises above
// the skill maximum or its value plus half the points.
struct SkillRange {
  int floor = 0;
  int ceiling = 0;
};

std::array<SkillRange, kSkillCount> SpendingRanges(const ThievingSkills& skills, int points,
                                                   std::uint8_t skillMaximum);

// While five points remain, five go into the skill; once fewer remain, five come back from it.
// Returns false when the range does not allow the step.
bool MovePoints(std::int16_t& skill, int& points, const SkillRange& range);

}  // namespace thieving
