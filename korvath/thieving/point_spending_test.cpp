/*
 * Checks the limits and the single step separately; the step cases give their ranges directly
 * instead of calculating them.
 */
#include "korvath/thieving/point_spending.h"

#include <gtest/gtest.h>

namespace thieving {
namespace {

TEST(SpendingRanges, FloorIsTheValueCeilingTheLowerOfMaximumAndHalfThePoints) {
  const ThievingSkills skills{15, 15, 80, 0, 0, 0, 0, -5};
  const auto ranges = SpendingRanges(skills, 60, 95);
  EXPECT_EQ(ranges[0].floor, 15);
  // 15 + 60 / 2 = 45, well under the maximum of 95.
  EXPECT_EQ(ranges[0].ceiling, 45);
  EXPECT_EQ(ranges[2].ceiling, 95);  // 80 + 30 held at the maximum
  EXPECT_EQ(ranges[7].floor, -5);
  // A negative skill is its own floor and is not lifted to 0: -5 + 30 = 25.
  EXPECT_EQ(ranges[7].ceiling, 25);
  EXPECT_EQ(SpendingRanges(skills, 60, 40)[0].ceiling, 40);
  // 25 / 2 gives 12, and 15 + 12 = 27.
  EXPECT_EQ(SpendingRanges(skills, 25, 95)[0].ceiling, 27);  // half the points, rounded down
}

// One step with the values before and after it; `what` names the case when a check fails.
struct MoveCase {
  const char* what;
  std::int16_t skill;
  int points;
  SkillRange range;
  bool moved;
  std::int16_t skillAfter;
  int pointsAfter;
};

TEST(MovePoints, SpendsFiveWhileAStepRemainsAndGivesFiveBackOnceNoneDoes) {
  // The ceiling need not be a whole number of steps away: from 25 a step would reach 30, above 28,
  // so it is refused whole and not shortened to 3.
  const MoveCase cases[] = {
      {"spends five", 15, 10, {15, 25}, true, 20, 5},
      {"spends the last five up to the ceiling", 20, 5, {15, 25}, true, 25, 0},
      {"stops at the ceiling", 25, 20, {20, 28}, false, 25, 20},
      {"with no points left gives five back", 25, 0, {20, 40}, true, 20, 5},
      {"gives nothing back below the floor", 20, 0, {20, 40}, false, 20, 0},
      {"fewer than five points buy no step", 20, 3, {20, 40}, false, 20, 3},
      {"fewer than five points: five come back", 25, 3, {20, 40}, true, 20, 8},
      {"nine points buy one step", 20, 9, {20, 40}, true, 25, 4},
  };
  for (const MoveCase& c : cases) {
    // Copies, because MovePoints changes both through references.
    std::int16_t skill = c.skill;
    int points = c.points;
    EXPECT_EQ(MovePoints(skill, points, c.range), c.moved) << c.what;
    EXPECT_EQ(skill, c.skillAfter) << c.what;
    EXPECT_EQ(points, c.pointsAfter) << c.what;
  }
}

}  // namespace
}  // namespace thieving
