#include "korvath/thieving/point_spending.h"

#include <gtest/gtest.h>

namespace thieving {
namespace {

TEST(SpendingRanges, FloorIsTheValueCeilingTheLowerOfMaximumAndHalfThePoints) {
  const ThievingSkills skills{15, 15, 80, 0, 0, 0, 0, -5};
  const auto ranges = SpendingRanges(skills, 60, 95);
  EXPECT_EQ(ranges[0].floor, 15);
  EXPECT_EQ(ranges[0].ceiling, 45);
  EXPECT_EQ(ranges[2].ceiling, 95);  // 80 + 30 held at the maximum
  EXPECT_EQ(ranges[7].floor, -5);
  EXPECT_EQ(ranges[7].ceiling, 25);
  EXPECT_EQ(SpendingRanges(skills, 60, 40)[0].ceiling, 40);
  EXPECT_EQ(SpendingRanges(skills, 25, 95)[0].ceiling, 27);  // half the points, rounded down
}

TEST(MovePoints, SpendsFiveWhilePointsRemainUpToTheCeiling) {
  std::int16_t skill = 15;
  int points = 10;
  const SkillRange range{15, 25};
  EXPECT_TRUE(MovePoints(skill, points, range));
  EXPECT_EQ(skill, 20);
  EXPECT_EQ(points, 5);
  EXPECT_TRUE(MovePoints(skill, points, range));
  EXPECT_EQ(skill, 25);
  EXPECT_EQ(points, 0);
}

TEST(MovePoints, StopsAtTheCeiling) {
  std::int16_t skill = 25;
  int points = 20;
  EXPECT_FALSE(MovePoints(skill, points, {20, 28}));
  EXPECT_EQ(skill, 25);
  EXPECT_EQ(points, 20);
}

TEST(MovePoints, WithNoPointsLeftGivesFiveBackDownToTheFloor) {
  std::int16_t skill = 25;
  int points = 0;
  const SkillRange range{20, 40};
  EXPECT_TRUE(MovePoints(skill, points, range));
  EXPECT_EQ(skill, 20);
  EXPECT_EQ(points, 5);
  points = 0;
  EXPECT_FALSE(MovePoints(skill, points, range));
  EXPECT_EQ(skill, 20);
  EXPECT_EQ(points, 0);
}

}  // namespace
}  // namespace thieving
