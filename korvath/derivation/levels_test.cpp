/*
 * Checks how experience turns into class levels and how levels turn back into experience. Two
 * builders make class entries with small requirement tables, one evenly spaced and one listing
 * exact values, so each expected level can be worked out by hand. The tests start with a single
 * class's share, go on to splitting a total over several classes, and end with summing
 * requirements into one figure.
 */
#include "korvath/derivation/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace derivation {
namespace {

using classes::ClassEntry;

// A class needing 500 experience per level from level 2 on: 0, 500, 1000, ... 9500.
ClassEntry FiveHundredPerLevel(std::uint8_t levelLimit = 20) {
  ClassEntry entry;
  entry.levelLimit = levelLimit;
  for (int level = 1; level <= classes::kLevels; ++level) {
    // The table counts from 0 and levels from 1, so the 500 for level 2 sits at index 1 and the
    // 9500 for level 20 at index 19.
    entry.experienceNeeded[level - 1] = 500 * (level - 1);
  }
  return entry;
}

// A class whose requirements from level 2 on are the ones given, and no levels beyond them.
ClassEntry ClassNeeding(std::initializer_list<std::int32_t> fromLevel2) {
  ClassEntry entry;
  // One more than the values given, because level 1 is not listed: {450, 900} makes a limit of 3.
  entry.levelLimit = static_cast<std::uint8_t>(fromLevel2.size() + 1);
  // Starts at index 1 so that level 1 keeps its default entry; at most kLevels - 1 values may be
  // given.
  std::copy(fromLevel2.begin(), fromLevel2.end(), entry.experienceNeeded.begin() + 1);
  return entry;
}

struct ShareCase {
  const char* what;
  std::int32_t share;
  std::int16_t percent;
  std::uint8_t levelLimit;
  int level;
};

TEST(LevelForShare, CountsTheLevelsTheShareMeets) {
  // In the last case 99999999 x 100 = 9999999900 does not fit 32 bits, so the comparison needs a
  // wider type.
  const ShareCase cases[] = {
      {"no experience", 0, 0, 20, 1},
      {"just below level 2", 499, 0, 20, 1},
      {"exactly level 2", 500, 0, 20, 2},
      {"race +10%: 550 needed, 549 short", 549, 10, 20, 1},
      {"race +10%: exactly the scaled requirement", 550, 10, 20, 2},
      {"race +10%: above it", 551, 10, 20, 2},
      {"race -10%: 450 needed", 450, -10, 20, 2},
      {"top of the table", 9500, 0, 20, 20},
      {"far beyond the table", 5000000, 0, 20, 20},
      {"held at the race's limit", 5000000, 0, 7, 7},
      {"a limit of 0 gives level 0", 5000000, 0, 0, 0},
      {"a limit beyond the table stops at 20", 5000000, 0, 99, 20},
      {"huge share with a percentage does not overflow", 99999999, 50, 20, 20},
  };
  for (const ShareCase& c : cases) {
    EXPECT_EQ(LevelForShare(FiveHundredPerLevel(c.levelLimit), c.share, c.percent), c.level)
        << c.what;
  }
}

TEST(LevelForShare, ComparesTheScaledRequirementExactly) {
  // 333 x 1.03 = 342.99: a share of 342 falls short, 343 reaches it.
  const ClassEntry entry = ClassNeeding({333, 100000});
  // In whole numbers 333 x 103 = 34299: 342 x 100 = 34200 is below it, 343 x 100 = 34300 is not.
  // Rounding the requirement down to 342 would give level 2 too early.
  EXPECT_EQ(LevelForShare(entry, 342, 3), 1);
  EXPECT_EQ(LevelForShare(entry, 343, 3), 2);
}

TEST(LevelForShare, LevelsWithoutARequirementAlwaysCount) {
  const ClassEntry entry = ClassNeeding({1000, 0, 3000});  // level 3 left out of the file
  // The result is a count and not the highest level met, so the unmet level 2 does not end the
  // search before level 3.
  EXPECT_EQ(LevelForShare(entry, 0, 0), 2);                // levels 1 and 3
  EXPECT_EQ(LevelForShare(entry, 1000, 0), 3);
  EXPECT_EQ(LevelForShare(entry, 3000, 0), 4);
}

TEST(SetLevelsFromExperience, SplitsTheExperienceEquallyOverTheClasses) {
  std::vector<ClassEntry> classes{ClassNeeding({450, 900}), ClassNeeding({451, 900})};
  // 901 / 2 leaves a remainder of 1, which is dropped; handing it to the second class would give
  // it the 451 it needs for level 2.
  SetLevelsFromExperience(classes, 901, 0);  // each class levelled on 450
  EXPECT_EQ(classes[0].level, 2);
  EXPECT_EQ(classes[1].level, 1);
  SetLevelsFromExperience(classes, 1800, 0);  // 900 each
  EXPECT_EQ(classes[0].level, 3);
  EXPECT_EQ(classes[1].level, 3);
  classes.push_back(ClassNeeding({300}));
  // 1352 / 3 = 450 with 2 dropped. The first two classes fall back from level 3, so a lower total
  // also lowers levels.
  SetLevelsFromExperience(classes, 1352, 0);  // 450 each
  EXPECT_EQ(classes[0].level, 2);
  EXPECT_EQ(classes[1].level, 1);
  EXPECT_EQ(classes[2].level, 2);
}

TEST(SetLevelsFromExperience, ScalesEveryClassByTheRacePercentage) {
  std::vector<ClassEntry> classes{FiveHundredPerLevel(), FiveHundredPerLevel()};
  // Doubled because two classes share it: each gets 549, and 549 x 100 = 54900 is below 500 x 110
  // = 55000.
  SetLevelsFromExperience(classes, 2 * 549, 10);
  EXPECT_EQ(classes[0].level, 1);
  EXPECT_EQ(classes[1].level, 1);
  SetLevelsFromExperience(classes, 2 * 551, 10);
  EXPECT_EQ(classes[0].level, 2);
  EXPECT_EQ(classes[1].level, 2);
}

TEST(SetLevelsFromExperience, NoClassesChangesNothing) {
  std::vector<ClassEntry> none;
  SetLevelsFromExperience(none, 1000, 0);
  EXPECT_TRUE(none.empty());
}

TEST(ExperienceForLevels, SumsWhatEachClassNeedsForItsLevel) {
  ClassEntry fighter = FiveHundredPerLevel();
  fighter.level = 3;  // 1000
  ClassEntry mage = ClassNeeding({2500});
  mage.level = 2;
  EXPECT_EQ(ExperienceForLevels({fighter, mage}), 3500);
  fighter.level = 1;
  mage.level = 0;
  // Level 1 needs 0 in this table, and level 0 lies outside the table and adds 0.
  EXPECT_EQ(ExperienceForLevels({fighter, mage}), 0);
}

TEST(ExperienceForLevels, StopsAtTheLargestExperienceTheRecordHolds) {
  ClassEntry first = ClassNeeding({2000000000});
  first.level = 2;
  ClassEntry second = first;
  // The true sum, 4000000000, is beyond the 32-bit maximum of 2147483647 and must be held there
  // instead of wrapping to a negative number.
  EXPECT_EQ(ExperienceForLevels({first, second}), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace derivation
