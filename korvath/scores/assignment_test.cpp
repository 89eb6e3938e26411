#include "korvath/scores/assignment.h"

#include <gtest/gtest.h>

namespace attributes {
namespace {

Attributes Uniform(int score, int minimum, int maximum) {
  Attributes attributes{};
  for (AttributeValue& a : attributes) {
    a.score = static_cast<std::int16_t>(score);
    a.minimum = static_cast<std::int16_t>(minimum);
    a.maximum = static_cast<std::int16_t>(maximum);
  }
  return attributes;
}

TEST(AssignmentTest, SelectingAddingAndTakingBackTheMostRecentFirst) {
  Attributes attributes = Uniform(0, 3, 18);
  Assignment assignment = StartAssignment({3, 5, 7});
  SelectValue(assignment, 0);
  SelectValue(assignment, 1);  // replaces the selection
  EXPECT_EQ(assignment.states[0], ValueState::kFree);
  EXPECT_EQ(assignment.states[1], ValueState::kSelected);
  EXPECT_TRUE(AddSelected(assignment, attributes, kStrength));
  SelectValue(assignment, 0);
  EXPECT_TRUE(AddSelected(assignment, attributes, kStrength));
  EXPECT_EQ(attributes[kStrength].score, 8);
  SelectValue(assignment, 1);  // a used value cannot be selected
  EXPECT_EQ(assignment.selected, std::nullopt);
  EXPECT_EQ(assignment.states[1], ValueState::kUsed);

  EXPECT_EQ(TakeBack(assignment, attributes, kStrength), 0);
  EXPECT_EQ(attributes[kStrength].score, 5);
  EXPECT_EQ(TakeBack(assignment, attributes, kStrength), 1);
  EXPECT_EQ(attributes[kStrength].score, 0);
  EXPECT_EQ(TakeBack(assignment, attributes, kStrength), std::nullopt);
  EXPECT_EQ(assignment.states, std::vector<ValueState>(3, ValueState::kFree));
}

TEST(AssignmentTest, AValueThatWouldPassTheMaximumCancelsTheSelection) {
  Attributes attributes = Uniform(8, 3, 18);
  Assignment assignment = StartAssignment({6, 4, 5});
  SelectValue(assignment, 1);
  ASSERT_TRUE(AddSelected(assignment, attributes, kWisdom));
  SelectValue(assignment, 2);
  EXPECT_TRUE(AddSelected(assignment, attributes, kWisdom));  // 8 + 4 + 5 = 17
  SelectValue(assignment, 0);
  EXPECT_FALSE(AddSelected(assignment, attributes, kWisdom));
  EXPECT_EQ(attributes[kWisdom].score, 17);
  EXPECT_EQ(assignment.states[0], ValueState::kFree);
  EXPECT_EQ(assignment.selected, std::nullopt);
}

TEST(AssignmentTest, DoneWhenEveryValueIsUsedAndEveryMinimumMet) {
  Attributes attributes = Uniform(0, 3, 18);
  Assignment assignment = StartAssignment({3, 3, 3, 3, 3, 2, 1});
  for (int v = 0; v < 5; ++v) {
    SelectValue(assignment, v);
    AddSelected(assignment, attributes, v);
  }
  SelectValue(assignment, 5);
  AddSelected(assignment, attributes, kCharisma);
  EXPECT_FALSE(CharacterDone(assignment, attributes));  // one value left
  SelectValue(assignment, 6);
  AddSelected(assignment, attributes, kStrength);
  EXPECT_FALSE(CharacterDone(assignment, attributes));  // Charisma 2
  TakeBack(assignment, attributes, kStrength);
  SelectValue(assignment, 6);
  AddSelected(assignment, attributes, kCharisma);
  EXPECT_TRUE(CharacterDone(assignment, attributes));
}

TEST(AssignmentTest, WhetherASetCanBePlacedAtAll) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> values;
    Attributes attributes;
    bool placeable;
  };
  Attributes dungeonMaster = Uniform(0, 3, 18);
  dungeonMaster[kStrength].minimum = 17;
  dungeonMaster[kCharisma].maximum = 5;
  const std::vector<Case> cases = {
      {"six values of 3d6", {3, 7, 9, 12, 15, 18}, Uniform(0, 3, 18), true},
      {"seven sixes on a base of 8: no attribute takes two",
       {6, 6, 6, 6, 6, 6, 6},
       Uniform(8, 3, 18),
       false},
      {"seven fives on a base of 8", {5, 5, 5, 5, 5, 5, 5}, Uniform(8, 3, 18), true},
      {"seven tens: one attribute would need two",
       {10, 10, 10, 10, 10, 10, 10},
       Uniform(0, 3, 18),
       false},
      {"more than all maxima hold", {18, 18, 18, 18, 18, 18, 1}, Uniform(0, 3, 18), false},
      {"too little for the minima", {1, 1, 1, 1, 1, 13}, Uniform(0, 3, 18), false},
      {"eighteen ones make six threes", std::vector<std::int16_t>(18, 1), Uniform(0, 3, 18), true},
      {"eighteen values of a user method",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       Uniform(0, 3, 18),
       true},
      {"a strength minimum met only by the two highest",
       {9, 8, 3, 3, 3, 3, 3},
       dungeonMaster,
       true},
      {"a strength minimum no two values meet", {8, 8, 3, 3, 3, 3}, dungeonMaster, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanPlaceAll(c.values, c.attributes), c.placeable) << c.what;
  }
}

}  // namespace
}  // namespace attributes
