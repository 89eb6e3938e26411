/*
 * Plays the point-moving rules through on six scores that share the range 3 to 18. Most steps go
 * through Move, which picks a source and gives its point at once; the refusals and the dropped
 * mark call the two steps separately to look at the state between them.
 */
#include "korvath/scores/point_moving.h"

#include <gtest/gtest.h>

namespace attributes {
namespace {

Attributes Scores(std::array<int, kAttributeCount> scores) {
  Attributes attributes{};
  for (int a = 0; a < kAttributeCount; ++a) {
    attributes[a] = {static_cast<std::int16_t>(scores[a]), 3, 18, 0};
  }
  return attributes;
}

// A failed ASSERT leaves only this helper, so the calling test still runs on.
void Move(PointMoving& moving, Attributes& attributes, int from, int to) {
  ASSERT_TRUE(ChooseSource(moving, attributes, from)) << from;
  ASSERT_EQ(GivePoint(moving, attributes, to), GiveResult::kMoved) << from << " to " << to;
}

TEST(PointMovingTest, TakeOneAddFive) {
  Attributes attributes = Scores({10, 10, 10, 10, 10, 10});
  PointMoving moving = StartPointMoving(attributes, 1, 5);
  Move(moving, attributes, kStrength, kDexterity);
  EXPECT_TRUE(moving.exhausted[kStrength]);
  EXPECT_FALSE(ChooseSource(moving, attributes, kStrength));  // gave its one point
  // Four more points after the one from Strength take Dexterity from 10 to 15, its start plus 5.
  for (int from : {kConstitution, kIntelligence, kWisdom, kCharisma}) {
    Move(moving, attributes, from, kDexterity);
  }
  EXPECT_EQ(attributes[kDexterity].score, 15);
  EXPECT_FALSE(CanReceive(moving, attributes, kDexterity));  // five added
  // Dexterity can give again and Strength, receiving, is no longer exhausted.
  Move(moving, attributes, kDexterity, kStrength);
  EXPECT_FALSE(moving.exhausted[kStrength]);
  EXPECT_EQ(attributes[kStrength].score, 10);
}

TEST(PointMovingTest, NeverPastTheMaximumNorBelowTheMinimum) {
  Attributes attributes = Scores({17, 3, 10, 10, 10, 10});
  PointMoving moving = StartPointMoving(attributes, 4, 4);
  EXPECT_FALSE(ChooseSource(moving, attributes, kDexterity));  // at its minimum
  Move(moving, attributes, kConstitution, kStrength);
  ASSERT_TRUE(ChooseSource(moving, attributes, kConstitution));
  // The start of 17 plus 4 would allow 21, so it is the maximum of 18 that refuses here.
  EXPECT_EQ(GivePoint(moving, attributes, kStrength), GiveResult::kRefused);  // 18 is the top
  EXPECT_EQ(moving.source, kConstitution);
  EXPECT_EQ(attributes[kStrength].score, 18);
  EXPECT_EQ(attributes[kConstitution].score, 9);
  // Constitution stands at 9 and its floor is 10 - 4 = 6.
  EXPECT_FALSE(moving.exhausted[kConstitution]);
}

TEST(PointMovingTest, TheSourceAsTargetDropsTheMarkOnlyWhenItCouldReceive) {
  Attributes attributes = Scores({18, 10, 10, 10, 10, 10});
  PointMoving moving = StartPointMoving(attributes, 2, 2);
  ASSERT_TRUE(ChooseSource(moving, attributes, kStrength));
  // Strength can give, as 18 is above 18 - 2, but at its maximum it cannot receive, so the mark
  // stays.
  EXPECT_EQ(GivePoint(moving, attributes, kStrength), GiveResult::kRefused);
  EXPECT_EQ(moving.source, kStrength);
  // Choosing again replaces the mark kept by the refusal.
  ASSERT_TRUE(ChooseSource(moving, attributes, kDexterity));
  EXPECT_EQ(GivePoint(moving, attributes, kDexterity), GiveResult::kSourceDropped);
  EXPECT_EQ(moving.source, std::nullopt);
  EXPECT_EQ(attributes, Scores({18, 10, 10, 10, 10, 10}));
}

}  // namespace
}  // namespace attributes
