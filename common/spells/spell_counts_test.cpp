/*
 * Pins the default numbers for mage levels 1 to 20, then checks how known counts raise the start
 * and bound the changes.
 */
#include "common/spells/spell_counts.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

TEST(SpellCounts, DefaultsForMageLevels1To20) {
  // Row n - 1 belongs to mage level n, and the columns are spell levels 1 to 9. A column turns
  // from 0 to a number at the level where its rule opens, such as 5 for spell level 3.
  const std::vector<LevelCounts> expected = {
      {8, 0, 0, 0, 0, 0, 0, 0, 0},    {9, 0, 0, 0, 0, 0, 0, 0, 0},
      {9, 7, 0, 0, 0, 0, 0, 0, 0},    {10, 8, 0, 0, 0, 0, 0, 0, 0},
      {10, 8, 6, 0, 0, 0, 0, 0, 0},   {11, 9, 7, 0, 0, 0, 0, 0, 0},
      {11, 9, 7, 5, 0, 0, 0, 0, 0},   {12, 10, 8, 5, 0, 0, 0, 0, 0},
      {12, 10, 8, 6, 5, 0, 0, 0, 0},  {13, 11, 9, 6, 5, 0, 0, 0, 0},
      {13, 11, 9, 6, 5, 0, 0, 0, 0},  {14, 12, 10, 7, 6, 5, 0, 0, 0},
      {14, 12, 10, 7, 6, 5, 0, 0, 0}, {15, 13, 11, 7, 6, 5, 4, 0, 0},
      {15, 13, 11, 8, 7, 5, 4, 0, 0}, {16, 14, 12, 8, 7, 6, 5, 4, 0},
      {16, 14, 12, 8, 7, 6, 5, 4, 0}, {17, 15, 13, 9, 8, 6, 5, 4, 3},
      {17, 15, 13, 9, 8, 6, 5, 4, 3}, {18, 16, 14, 9, 8, 7, 6, 5, 3},
  };
  for (int level = 1; level <= 20; ++level) {
    EXPECT_EQ(DefaultSpellCounts(level), expected[level - 1]) << "mage level " << level;
  }
}

TEST(SpellCounts, StartAtTheKnownCountAndNeverChooseBelowIt) {
  // A mage of level 6 who knows 12 first-level spells: 12, not the default 11.
  const LevelCounts known = {12, 3};
  const LevelCounts start = StartingSpellCounts(6, known);
  EXPECT_EQ(start, (LevelCounts{12, 9, 7}));
  // 12 - 12, 9 - 3 and 7 - 0: the 3 known second-level spells lie below the default 9, so they
  // leave the start alone but reduce what is left to choose.
  EXPECT_EQ(ToChoosePerLevel(start, known), (LevelCounts{0, 6, 7}));
  EXPECT_FALSE(CanLowerCount(12, 12));
  EXPECT_TRUE(CanLowerCount(13, 12));
  EXPECT_TRUE(CanRaiseCount(254));
  EXPECT_FALSE(CanRaiseCount(255));
}

}  // namespace
}  // namespace spells
