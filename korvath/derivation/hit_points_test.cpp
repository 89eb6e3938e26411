/*
 * Tests the hit points from single classes up to the character's stored total. Real dice are
 * checked by the extremes they reach over many rolls, while one-sided dice give exact totals for
 * the level arithmetic, the averaging and the race's doubling. The random sources are seeded, so a
 * run can be repeated.
 */
#include "korvath/derivation/hit_points.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace derivation {
namespace {

using classes::ClassEntry;

// The defaults describe a new class with nine hit-die levels and no fixed points, so a test names
// only what it varies.
ClassEntry HitDieClass(std::uint8_t hitDie, std::uint8_t level, std::uint8_t hitDieLevels = 9,
                       std::uint8_t fixedHitPoints = 0, std::uint8_t previousLevel = 0) {
  ClassEntry entry;
  entry.level = level;
  entry.previousLevel = previousLevel;
  entry.hitDie = hitDie;
  entry.hitDieLevels = hitDieLevels;
  entry.fixedHitPoints = fixedHitPoints;
  return entry;
}

// The lowest and highest totals must both actually occur; staying between them is not enough.
struct RangeCase {
  const char* what;
  std::uint8_t hitDie;
  std::uint8_t level;
  HitDieModifiers modifiers;
  int lowest, highest;
};

TEST(ClassHitPoints, StaysWithinItsBoundsAndReachesThemOverManyRolls) {
  // The first two rows show the order of the steps: a d10 with +2 spans 1 + 2 to 10 + 2, and
  // doubled it spans 2 + 2 to 20 + 2, because the adjustment is not doubled.
  const RangeCase cases[] = {
      {"d10, Constitution +2", 10, 1, {2, 1, false}, 3, 12},
      {"d10, Constitution +2, Half-Giant", 10, 1, {2, 1, true}, 4, 22},
      {"minimum roll 4 lifts the low rolls", 6, 1, {0, 4, false}, 4, 6},
      {"every die counts at least 1", 4, 1, {-3, 1, false}, 1, 1},
      {"three dice", 8, 3, {0, 1, false}, 3, 24},
  };
  for (const RangeCase& c : cases) {
    // A new source with the same seed for each case keeps the rolls independent of the order of
    // the cases.
    random_source::RandomSource random(7);
    // Both starting values lie outside the expected totals, so the first roll replaces them.
    int lowest = 1000, highest = -1000;
    // The rarest extreme is three d8 all showing 1, a chance of 1 in 512, so 3000 tries should
    // meet it about six times.
    for (int roll = 0; roll < 3000; ++roll) {
      const int points = ClassHitPoints(HitDieClass(c.hitDie, c.level), c.modifiers, random);
      lowest = std::min(lowest, points);
      highest = std::max(highest, points);
    }
    EXPECT_EQ(lowest, c.lowest) << c.what;
    EXPECT_EQ(highest, c.highest) << c.what;
  }
}

struct FixedCase {
  const char* what;
  std::uint8_t level, hitDieLevels, fixedHitPoints, previousLevel;
  int points;
};

TEST(ClassHitPoints, RollsOnlyTheLevelsGainedAndAddsFixedPointsBeyondTheHitDice) {
  // A d1 with no adjustment rolls 1 a die, so the result counts dice plus fixed points.
  const FixedCase cases[] = {
      {"new, level 12 of 9 hit-die levels: nine dice and 9 fixed", 12, 9, 3, 0, 9 + 9},
      {"new, within the hit-die levels", 5, 9, 3, 0, 5},
      {"raised from 3 to 5", 5, 9, 3, 3, 2},
      {"raised from 5 to 12: four dice and 9 fixed", 12, 9, 3, 5, 4 + 9},
      {"raised from 10 to 12: only fixed points", 12, 9, 3, 10, 6},
      {"no level gained", 4, 9, 3, 4, 0},
      {"a level lower than before adds nothing", 3, 9, 3, 5, 0},
      {"level 0", 0, 9, 3, 0, 0},
  };
  random_source::RandomSource random(1);
  for (const FixedCase& c : cases) {
    const ClassEntry entry =
        HitDieClass(1, c.level, c.hitDieLevels, c.fixedHitPoints, c.previousLevel);
    // An adjustment of 0 and a minimum of 1 leave the d1 unchanged.
    EXPECT_EQ(ClassHitPoints(entry, {0, 1, false}, random), c.points) << c.what;
  }
}

TEST(AverageHitPoints, AveragesOverTheClassesRoundingUp) {
  random_source::RandomSource random(1);
  const HitDieModifiers plain{0, 1, false};
  EXPECT_EQ(AverageHitPoints({HitDieClass(1, 6), HitDieClass(1, 7)}, plain, random), 7);  // 6.5
  EXPECT_EQ(AverageHitPoints({HitDieClass(1, 6), HitDieClass(1, 6)}, plain, random), 6);
  EXPECT_EQ(
      AverageHitPoints({HitDieClass(1, 3), HitDieClass(1, 3), HitDieClass(1, 4)}, plain, random),
      4);  // 10 / 3
  // An empty list must return before the division by the number of classes.
  EXPECT_EQ(AverageHitPoints({}, plain, random), 0);
}

TEST(RollHitPoints, AddsToTheCharactersHitPointsFromItsModifiersAndRace) {
  character::Character character;
  character.classes = {HitDieClass(1, 2)};
  character.abilityModifiers.hitPointAdjustment = 3;
  character.abilityModifiers.minimumHitDieRoll = 1;
  character.hitPoints = 10;
  random_source::RandomSource random(1);
  RollHitPoints(character, random);
  EXPECT_EQ(character.hitPoints, 10 + 2 * 4);
  character.race.emplace().name = "Half-Giant";
  RollHitPoints(character, random);
  // The doubled die gives 2 + 3 = 5 a level. previousLevel is still 0, so the same two levels are
  // rolled again on top of the 18.
  EXPECT_EQ(character.hitPoints, 18 + 2 * 5);
  character.race->name = "Half-Giants";  // only the exact name doubles
  RollHitPoints(character, random);
  EXPECT_EQ(character.hitPoints, 28 + 2 * 4);
}

TEST(RollHitPoints, TheSameSeedRollsTheSameHitPoints) {
  character::Character first;
  first.classes = {HitDieClass(10, 5), HitDieClass(6, 7)};
  first.abilityModifiers.minimumHitDieRoll = 1;
  // The copy is taken before any roll, so both characters start equal and differ only in the
  // source they use.
  character::Character second = first;
  random_source::RandomSource a(42), b(42);
  RollHitPoints(first, a);
  RollHitPoints(second, b);
  EXPECT_EQ(first.hitPoints, second.hitPoints);
  // The lowest dice sum to 5 + 7 = 12 and the highest to 50 + 42 = 92; halved over two classes,
  // that gives 6 and 46.
  EXPECT_GE(first.hitPoints, 6);
  EXPECT_LE(first.hitPoints, 46);
}

}  // namespace
}  // namespace derivation
