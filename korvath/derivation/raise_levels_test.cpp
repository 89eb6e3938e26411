#include "korvath/derivation/raise_levels.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;

// A class needing `step` experience per level from level 2 on.
ClassEntry NeedingPerLevel(std::int32_t step, std::uint8_t levelLimit = 20) {
  ClassEntry entry;
  entry.levelLimit = levelLimit;
  for (int level = 2; level <= classes::kLevels; ++level) {
    entry.experienceNeeded[level - 1] = step * (level - 1);
  }
  return entry;
}

struct RaiseCase {
  const char* what;
  std::uint8_t loadedFirst;   // a class needing 1000 a level
  std::uint8_t loadedSecond;  // a class needing 2000 a level; 0: single-class
  std::int32_t sheetExperience;
  std::int32_t experience;
  int first;
  int second;
};

TEST(RaiseLevels, LevelsFollowTheNewExperienceAndNeverFall) {
  const RaiseCase cases[] = {
      // A sheet made in Player mode: its levels are those of its experience.
      {"player sheet, the same experience", 5, 3, 8000, 8000, 5, 3},
      {"player sheet, more experience", 5, 3, 8000, 12000, 7, 4},
      // A game master's Cleric 7/Fighter 8: 6000 + 14000 experience, whose even share
      // alone would give levels 11 and 6.
      {"typed levels, the sheet's experience", 7, 8, 20000, 20000, 7, 8},
      {"typed levels, a share reaching no new level", 7, 8, 20000, 21999, 7, 8},
      {"typed levels, the first class's share earns level 12", 7, 8, 20000, 22000, 12, 8},
      {"typed levels, the second's share reaches only its level", 7, 8, 20000, 30000, 16, 8},
      {"typed levels, the second's share earns level 9", 7, 8, 20000, 32000, 17, 9},
      // A Fighter 7 whose sheet shows 100 experience.
      {"typed level, little experience kept", 7, 0, 100, 100, 7, 0},
      {"typed level, experience below level 7", 7, 0, 100, 5000, 7, 0},
      {"typed level, experience beyond it", 7, 0, 100, 7000, 8, 0},
  };
  for (const RaiseCase& c : cases) {
    std::vector<ClassEntry> classes{NeedingPerLevel(1000)};
    classes[0].previousLevel = c.loadedFirst;
    if (c.loadedSecond > 0) {
      classes.push_back(NeedingPerLevel(2000));
      classes[1].previousLevel = c.loadedSecond;
    }
    RaiseLevels(classes, c.sheetExperience, c.experience, 0);
    EXPECT_EQ(classes[0].level, c.first) << c.what;
    if (c.loadedSecond > 0) {
      EXPECT_EQ(classes[1].level, c.second) << c.what;
    }
    EXPECT_EQ(classes[0].previousLevel, c.loadedFirst) << c.what;
  }
}

TEST(RaiseLevels, AppliesTheRacePercentageAndKeepsALevelAboveTheRaceLimit) {
  std::vector<ClassEntry> classes{NeedingPerLevel(1000), NeedingPerLevel(1000, 5)};
  classes[0].previousLevel = 2;
  classes[1].previousLevel = 7;  // the race's limit came down since the sheet was saved
  RaiseLevels(classes, 2200, 2 * 2199, 10);
  EXPECT_EQ(classes[0].level, 2);  // 2199 is short of 1100 x 2
  EXPECT_EQ(classes[1].level, 7);
  RaiseLevels(classes, 2200, 2 * 2200, 10);
  EXPECT_EQ(classes[0].level, 3);
  EXPECT_EQ(classes[1].level, 7);
}

TEST(RaiseExperienceRefusal, RefusesOnlyExperienceBelowTheSheets) {
  EXPECT_EQ(RaiseExperienceRefusal(180000, 179999),
            "The sheet has 180000 XP: enter at least that !");
  EXPECT_EQ(RaiseExperienceRefusal(180000, 180000), std::nullopt);
  EXPECT_EQ(RaiseExperienceRefusal(180000, 250000), std::nullopt);
  EXPECT_EQ(RaiseExperienceRefusal(0, -1), "The sheet has 0 XP: enter at least that !");
}

}  // namespace
}  // namespace derivation
