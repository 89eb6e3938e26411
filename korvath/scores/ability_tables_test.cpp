/*
 * Checks the six ability lookups against expected rows, then the full derivation on one character.
 * The row tests start from modifiers filled with a marker value, so a field that still holds the
 * marker afterwards was not written by the lookup. Scores just outside 1 to 25 are tried as well,
 * because the lookups differ there: some leave fields alone, others write fixed values. Strength
 * also takes a random source and may change the score it is given, so its tests build a fresh
 * score when a new roll is wanted and reuse one to show that the roll is kept.
 */
#include "korvath/scores/ability_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace attributes {
namespace {

using random_source::RandomSource;
using Classes = std::vector<classes::ClassEntry>;
using Race = std::optional<races::RaceEntry>;

// Uses one string for both name and group; the other fields keep their defaults.
classes::ClassEntry ClassOfGroup(const char* group) {
  classes::ClassEntry entry;
  entry.name = group;
  entry.group = group;
  return entry;
}

// The name matters for the dwarf poison bonus and the flag for the exceptional percentile, so both
// are set together.
races::RaceEntry RaceNamed(const char* name, bool exceptionalStrength) {
  races::RaceEntry race;
  race.name = name;
  race.allowsExceptionalStrength = exceptionalStrength;
  return race;
}

// An exceptional value of 0 stands for a percentile not yet rolled: a warrior of an allowed race
// with score 18 gets one on the first Strength lookup.
AttributeValue Score(int score, int exceptional = 0) {
  AttributeValue value;
  value.score = static_cast<std::int16_t>(score);
  value.exceptionalStrength = static_cast<std::int16_t>(exceptional);
  return value;
}

// Every field set to a value no table holds, to see which fields a lookup leaves alone.
AbilityModifiers Untouched() {
  AbilityModifiers m;
  // A field added to the modifiers needs an entry here too. Left out, it would keep its default,
  // and a lookup that wrongly wrote that same value would go unnoticed.
  for (std::int16_t* field : {&m.hitProbability,
                              &m.damageAdjustment,
                              &m.weightAllowance,
                              &m.maximumPress,
                              &m.openDoors,
                              &m.openLockedDoors,
                              &m.bendBars,
                              &m.reactionAdjustment,
                              &m.missileAdjustment,
                              &m.defensiveAdjustment,
                              &m.hitPointAdjustment,
                              &m.minimumHitDieRoll,
                              &m.systemShock,
                              &m.resurrectionSurvival,
                              &m.poisonSave,
                              &m.regeneration,
                              &m.languages,
                              &m.learnSpell,
                              &m.maxSpellsPerLevel,
                              &m.spellImmunity,
                              &m.magicalDefenceAdjustment,
                              &m.spellFailure,
                              &m.maxHenchmen,
                              &m.loyaltyBase,
                              &m.charismaReactionAdjustment}) {
    *field = 777;
  }
  return m;
}

// One expected Strength row. A percentile of 0 asks for the plain row, anything higher for the
// exceptional rows of score 18.
struct StrengthCase {
  int score, percentile;
  int hit, damage, weight, press, doors, locked, bend;
};

TEST(AbilityTablesTest, StrengthRowsAndExceptionalRows) {
  // The rows for 18 sit on both edges of each exceptional band: 1 to 50, 51 to 75, 76 to 90 and 91
  // to 99. From 100 up a single row applies, so a stored 150 gives the same numbers as 100.
  const StrengthCase cases[] = {
      {1, 0, -5, -4, 1, 3, 1, 0, 0},          {2, 0, -3, -2, 1, 5, 1, 0, 0},
      {3, 0, -3, -1, 5, 10, 2, 0, 0},         {4, 0, -2, -1, 10, 25, 3, 0, 0},
      {5, 0, -2, -1, 10, 25, 3, 0, 0},        {6, 0, -1, 0, 20, 55, 4, 0, 0},
      {7, 0, -1, 0, 20, 55, 4, 0, 0},         {8, 0, 0, 0, 35, 90, 5, 0, 1},
      {9, 0, 0, 0, 35, 90, 5, 0, 1},          {10, 0, 0, 0, 40, 115, 6, 0, 2},
      {11, 0, 0, 0, 40, 115, 6, 0, 2},        {12, 0, 0, 0, 45, 140, 7, 0, 4},
      {13, 0, 0, 0, 45, 140, 7, 0, 4},        {14, 0, 0, 0, 55, 170, 8, 0, 7},
      {15, 0, 0, 0, 55, 170, 8, 0, 7},        {16, 0, 0, 1, 70, 195, 9, 0, 10},
      {17, 0, 1, 1, 85, 220, 10, 0, 13},      {18, 0, 1, 2, 110, 255, 11, 0, 16},
      {18, 1, 1, 3, 135, 280, 12, 0, 20},     {18, 50, 1, 3, 135, 280, 12, 0, 20},
      {18, 51, 2, 3, 160, 305, 13, 0, 25},    {18, 75, 2, 3, 160, 305, 13, 0, 25},
      {18, 76, 2, 4, 185, 330, 14, 0, 30},    {18, 90, 2, 4, 185, 330, 14, 0, 30},
      {18, 91, 2, 5, 235, 380, 15, 3, 35},    {18, 99, 2, 5, 235, 380, 15, 3, 35},
      {18, 100, 3, 6, 335, 480, 16, 6, 40},   {18, 150, 3, 6, 335, 480, 16, 6, 40},
      {19, 0, 3, 7, 485, 640, 16, 8, 50},     {20, 0, 3, 8, 535, 700, 17, 10, 60},
      {21, 0, 4, 9, 635, 810, 17, 12, 70},    {22, 0, 4, 10, 785, 970, 18, 14, 80},
      {23, 0, 5, 11, 935, 1130, 18, 16, 90},  {24, 0, 6, 12, 1235, 1440, 19, 17, 95},
      {25, 0, 7, 14, 1535, 1750, 19, 18, 99},
  };
  const Classes warrior{ClassOfGroup(classes::kWarrior)};
  const Race human = RaceNamed("Human", true);
  // The seed has no bearing on the results: each row either has a percentile stored already or no
  // warrior to roll for.
  RandomSource random(1);
  for (const StrengthCase& c : cases) {
    AttributeValue strength = Score(c.score, c.percentile);
    AbilityModifiers m = Untouched();
    // Only rows with a percentile get the warrior. With one, 18/0 would count as unrolled, and the
    // lookup would draw a percentile and miss the plain row with its weight of 110.
    LookUpStrength(strength, c.percentile > 0 ? warrior : Classes{}, human, m, random);
    const std::string row = std::to_string(c.score) + "/" + std::to_string(c.percentile);
    EXPECT_EQ(m.hitProbability, c.hit) << row;
    EXPECT_EQ(m.damageAdjustment, c.damage) << row;
    EXPECT_EQ(m.weightAllowance, c.weight) << row;
    EXPECT_EQ(m.maximumPress, c.press) << row;
    EXPECT_EQ(m.openDoors, c.doors) << row;
    EXPECT_EQ(m.openLockedDoors, c.locked) << row;
    EXPECT_EQ(m.bendBars, c.bend) << row;
    // A Dexterity field serves as the sample of those Strength must not write.
    EXPECT_EQ(m.reactionAdjustment, 777) << row;
  }
}

TEST(AbilityTablesTest, ExceptionalStrengthIsRolledOnceForAWarriorOfARaceThatAllowsIt) {
  // The warrior comes second, so the lookup has to search past the first class.
  const Classes priestAndWarrior{ClassOfGroup(classes::kPriest), ClassOfGroup(classes::kWarrior)};
  RandomSource random(42);
  AttributeValue strength = Score(18);
  AbilityModifiers first, second;
  LookUpStrength(strength, priestAndWarrior, RaceNamed("Human", true), first, random);
  // Copied before the second call, which could change the score through its reference.
  const std::int16_t rolled = strength.exceptionalStrength;
  EXPECT_TRUE(1 <= rolled && rolled <= 100) << rolled;
  // The percentile is now above 0, so this call must use it without drawing again. A second draw
  // would most likely differ and show up in the comparison.
  LookUpStrength(strength, priestAndWarrior, RaceNamed("Human", true), second, random);
  EXPECT_EQ(strength.exceptionalStrength, rolled);
  EXPECT_EQ(second, first);
  // Even the lowest exceptional row grants 135, so any percentile from 1 to 100 moves the weight
  // away from 110.
  EXPECT_NE(first.weightAllowance, 110);  // not the plain 18 row
}

TEST(AbilityTablesTest, PlainEighteenWithoutWarriorOrWithoutTheRaceFlag) {
  struct Case {
    const char* who;
    Classes classes;
    Race race;
  };
  // Each case drops just one of the conditions. The last has no race at all, which must count as a
  // race that does not allow the roll.
  const Case cases[] = {
      {"no warrior", {ClassOfGroup(classes::kWizard)}, RaceNamed("Human", true)},
      {"race flag clear", {ClassOfGroup(classes::kWarrior)}, RaceNamed("Elf", false)},
      {"no race", {ClassOfGroup(classes::kWarrior)}, std::nullopt},
  };
  RandomSource random(1);
  for (const Case& c : cases) {
    // If 64 were used, the 51 to 75 band would give a weight of 160 and bend bars of 25 in place
    // of the 110 and 16 expected below.
    AttributeValue strength = Score(18, 64);  // stored but not to be used
    AbilityModifiers m;
    LookUpStrength(strength, c.classes, c.race, m, random);
    // The percentile is ignored but not erased.
    EXPECT_EQ(strength.exceptionalStrength, 64) << c.who;
    EXPECT_EQ(m.weightAllowance, 110) << c.who;
    EXPECT_EQ(m.bendBars, 16) << c.who;
  }
}

TEST(AbilityTablesTest, TheExceptionalPercentileNeedsAScoreOfExactlyEighteen) {
  const Classes warrior{ClassOfGroup(classes::kWarrior)};
  RandomSource random(1);
  // This percentile must be ignored: 50 would mean a weight of 135 at score 18, but 17 grants 85.
  AttributeValue seventeen = Score(17, 50);
  AbilityModifiers m;
  LookUpStrength(seventeen, warrior, RaceNamed("Human", true), m, random);
  EXPECT_EQ(seventeen.exceptionalStrength, 50);
  EXPECT_EQ(m.weightAllowance, 85);
  // Starts without a percentile and must not get a roll, although class and race would allow one.
  AttributeValue nineteen = Score(19);
  LookUpStrength(nineteen, warrior, RaceNamed("Human", true), m, random);
  EXPECT_EQ(nineteen.exceptionalStrength, 0);
  EXPECT_EQ(m.weightAllowance, 485);
}

TEST(AbilityTablesTest, TheRolledPercentileRunsFromOneToAHundred) {
  const Classes warrior{ClassOfGroup(classes::kWarrior)};
  RandomSource random(3);
  // Both start outside the possible range, so the first roll replaces them.
  int lowest = 1000, highest = -1000;
  for (int roll = 0; roll < 5000; ++roll) {
    // A fresh score in each round has no percentile yet and forces a new roll. Declared outside
    // the loop, it would be rolled once and then kept.
    AttributeValue strength = Score(18);
    AbilityModifiers m;
    LookUpStrength(strength, warrior, RaceNamed("Human", true), m, random);
    // The explicit int is needed because the two arguments have different types, and the template
    // could not deduce one from both.
    lowest = std::min<int>(lowest, strength.exceptionalStrength);
    highest = std::max<int>(highest, strength.exceptionalStrength);
  }
  // With an even draw, the chance that 5000 rolls miss a given percentile is 0.99 to the power
  // 5000, far below one in a billion.
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 100);
}

// Locked doors are zeroed whether or not a row matches, while the other Strength fields are
// written only from a matching row. Old values therefore stay in place for a score such as 26.
TEST(AbilityTablesTest, StrengthOutsideTheTableOnlyClearsLockedDoors) {
  RandomSource random(1);
  for (int score : {0, 26, -3}) {
    AttributeValue strength = Score(score);
    AbilityModifiers m = Untouched();
    LookUpStrength(strength, {}, std::nullopt, m, random);
    // Comparing the whole struct also catches a stray write to a field of another attribute.
    AbilityModifiers expected = Untouched();
    expected.openLockedDoors = 0;
    EXPECT_EQ(m, expected) << score;
  }
}

TEST(AbilityTablesTest, DexterityRows) {
  struct Case {
    int score, reaction, missile, defensive;
  };
  // Scores 7 to 14 give no adjustment, so only the two ends and one between them are listed. The
  // defensive number falls as the score rises, from 5 at score 1 to -6 at 25, opposite to the
  // other two.
  const Case cases[] = {
      {1, -6, -6, 5}, {2, -4, -4, 5}, {3, -3, -3, 4}, {4, -2, -2, 3}, {5, -1, -1, 2},
      {6, 0, 0, 1},   {7, 0, 0, 0},   {10, 0, 0, 0},  {14, 0, 0, 0},  {15, 0, 0, -1},
      {16, 1, 1, -2}, {17, 2, 2, -3}, {18, 2, 2, -4}, {19, 3, 3, -4}, {20, 3, 3, -4},
      {21, 4, 4, -5}, {23, 4, 4, -5}, {24, 5, 5, -6}, {25, 5, 5, -6},
  };
  for (const Case& c : cases) {
    AbilityModifiers m = Untouched();
    LookUpDexterity(Score(c.score), m);
    EXPECT_EQ(m.reactionAdjustment, c.reaction) << c.score;
    EXPECT_EQ(m.missileAdjustment, c.missile) << c.score;
    EXPECT_EQ(m.defensiveAdjustment, c.defensive) << c.score;
  }
  // Unlike Strength, nothing at all is written here when no row matches.
  for (int score : {0, 26}) {
    AbilityModifiers m = Untouched();
    LookUpDexterity(Score(score), m);
    EXPECT_EQ(m, Untouched()) << score;
  }
}

TEST(AbilityTablesTest, ConstitutionRows) {
  struct Case {
    int score, hp, warriorHp, minimumDie, shock, resurrection, poison, regeneration;
  };
  // Scores 0 and 26 expect written values rather than the marker: no hit point adjustment, a
  // minimum die of 1, a shock of 99 and a resurrection of 100. The warrior column parts from the
  // other at 17, where 2 becomes 3, and reaches 7 at 24.
  const Case cases[] = {
      {0, 0, 0, 1, 99, 100, 0, 0},  {1, -3, -3, 1, 25, 30, -2, 0}, {2, -2, -2, 1, 30, 35, -1, 0},
      {3, -2, -2, 1, 35, 40, 0, 0}, {4, -1, -1, 1, 40, 45, 0, 0},  {5, -1, -1, 1, 45, 50, 0, 0},
      {6, -1, -1, 1, 50, 55, 0, 0}, {7, 0, 0, 1, 55, 60, 0, 0},    {8, 0, 0, 1, 60, 65, 0, 0},
      {9, 0, 0, 1, 65, 70, 0, 0},   {10, 0, 0, 1, 70, 75, 0, 0},   {11, 0, 0, 1, 75, 80, 0, 0},
      {12, 0, 0, 1, 80, 85, 0, 0},  {13, 0, 0, 1, 85, 90, 0, 0},   {14, 0, 0, 1, 88, 92, 0, 0},
      {15, 1, 1, 1, 90, 94, 0, 0},  {16, 2, 2, 1, 95, 96, 0, 0},   {17, 2, 3, 1, 97, 98, 0, 0},
      {18, 2, 4, 1, 99, 100, 0, 0}, {19, 2, 5, 1, 99, 100, 1, 0},  {20, 2, 5, 2, 99, 100, 1, 6},
      {21, 2, 6, 3, 99, 100, 2, 5}, {22, 2, 6, 3, 99, 100, 2, 4},  {23, 2, 6, 4, 99, 100, 3, 3},
      {24, 2, 7, 4, 99, 100, 3, 2}, {25, 2, 7, 4, 100, 100, 4, 1}, {26, 0, 0, 1, 99, 100, 0, 0},
  };
  // One warrior among several classes is enough for the higher hit points, wherever it stands in
  // the list.
  const Classes thiefAndWarrior{ClassOfGroup(classes::kRogue), ClassOfGroup(classes::kWarrior)};
  for (const Case& c : cases) {
    AbilityModifiers other = Untouched(), warrior = Untouched();
    LookUpConstitution(Score(c.score), {ClassOfGroup(classes::kRogue)}, std::nullopt, other);
    LookUpConstitution(Score(c.score), thiefAndWarrior, RaceNamed("Human", true), warrior);
    EXPECT_EQ(other.hitPointAdjustment, c.hp) << c.score;
    EXPECT_EQ(warrior.hitPointAdjustment, c.warriorHp) << c.score;
    EXPECT_EQ(other.minimumHitDieRoll, c.minimumDie) << c.score;
    EXPECT_EQ(other.systemShock, c.shock) << c.score;
    EXPECT_EQ(other.resurrectionSurvival, c.resurrection) << c.score;
    EXPECT_EQ(other.poisonSave, c.poison) << c.score;
    EXPECT_EQ(other.regeneration, c.regeneration) << c.score;
    EXPECT_EQ(other.languages, 777) << c.score;
  }
}

TEST(AbilityTablesTest, DwarfPoisonBonusByScore) {
  struct Case {
    int score, poisonSave;
  };
  // Each expectation is the table's poison save plus the dwarf bonus. The bonus grows by 1 at
  // scores 4, 7, 11, 14 and 18, so 19 gives 1 + 5 = 6 and 25 gives 4 + 5 = 9. Scores 0 and 26 have
  // no save of their own and still expect 5.
  const Case cases[] = {
      {1, -2 + 0}, {3, 0 + 0},  {4, 0 + 1},  {6, 0 + 1},  {7, 0 + 2},  {10, 0 + 2},
      {11, 0 + 3}, {12, 3},     {13, 0 + 3}, {14, 0 + 4}, {17, 0 + 4}, {18, 0 + 5},
      {19, 1 + 5}, {25, 4 + 5}, {0, 0 + 5},  {26, 0 + 5},
  };
  for (const Case& c : cases) {
    AbilityModifiers m;
    LookUpConstitution(Score(c.score), {}, RaceNamed("Dwarf", true), m);
    EXPECT_EQ(m.poisonSave, c.poisonSave) << c.score;
  }
  // The trailing space shows that the race name has to match exactly. At 12 the table's own save
  // is 0, so any bonus would be visible.
  AbilityModifiers notQuiteDwarf;
  LookUpConstitution(Score(12), {}, RaceNamed("Dwarf ", true), notQuiteDwarf);
  EXPECT_EQ(notQuiteDwarf.poisonSave, 0);
}

TEST(AbilityTablesTest, IntelligenceRows) {
  struct Case {
    int score, languages, learn, maxSpells, immunity;
  };
  // Languages and immunity hold with or without a wizard class; the two spell columns are for
  // wizards. At 19 the jump to 99 spells and the first immunity arrive together.
  const Case cases[] = {
      {1, 0, 0, 0, 0},      {2, 1, 0, 0, 0},     {5, 1, 0, 0, 0},     {8, 1, 0, 0, 0},
      {9, 2, 35, 6, 0},     {10, 2, 40, 7, 0},   {11, 2, 45, 7, 0},   {12, 3, 50, 7, 0},
      {13, 3, 55, 9, 0},    {14, 4, 60, 9, 0},   {15, 4, 65, 11, 0},  {16, 5, 70, 11, 0},
      {17, 6, 75, 14, 0},   {18, 7, 85, 18, 0},  {19, 8, 95, 99, 1},  {20, 9, 96, 99, 2},
      {21, 10, 97, 99, 3},  {22, 11, 98, 99, 4}, {23, 12, 99, 99, 5}, {24, 15, 100, 99, 6},
      {25, 20, 100, 99, 7},
  };
  for (const Case& c : cases) {
    AbilityModifiers wizard = Untouched(), other = Untouched();
    LookUpIntelligence(Score(c.score), {ClassOfGroup(classes::kWizard)}, wizard);
    LookUpIntelligence(Score(c.score), {ClassOfGroup(classes::kWarrior)}, other);
    EXPECT_EQ(wizard.languages, c.languages) << c.score;
    EXPECT_EQ(wizard.learnSpell, c.learn) << c.score;
    EXPECT_EQ(wizard.maxSpellsPerLevel, c.maxSpells) << c.score;
    EXPECT_EQ(wizard.spellImmunity, c.immunity) << c.score;
    EXPECT_EQ(other.languages, c.languages) << c.score;
    EXPECT_EQ(other.spellImmunity, c.immunity) << c.score;
    // Without a wizard among the classes both spell fields must be set to 0, not left at the
    // marker.
    EXPECT_EQ(other.learnSpell, 0) << c.score;
    EXPECT_EQ(other.maxSpellsPerLevel, 0) << c.score;
  }
}

// With no matching row the fields part ways: languages keep their old value, immunity is cleared,
// and the spell fields are zeroed only for a character who is not a wizard. A wizard keeps
// whatever was there before.
TEST(AbilityTablesTest, IntelligenceOutsideTheTableKeepsEarlierValues) {
  AbilityModifiers wizard = Untouched(), other = Untouched();
  LookUpIntelligence(Score(26), {ClassOfGroup(classes::kWizard)}, wizard);
  LookUpIntelligence(Score(0), {}, other);
  EXPECT_EQ(wizard.languages, 777);
  EXPECT_EQ(wizard.learnSpell, 777);
  EXPECT_EQ(wizard.spellImmunity, 0);
  EXPECT_EQ(other.languages, 777);
  EXPECT_EQ(other.learnSpell, 0);
  EXPECT_EQ(other.maxSpellsPerLevel, 0);
}

TEST(AbilityTablesTest, WisdomRows) {
  struct Case {
    int score, defence, priestFailure;
  };
  // From 3 on, the priest's failure falls by 5 a point, from 50 down to 0 at 13. Outside the table
  // both columns expect a written 0.
  const Case cases[] = {
      {0, 0, 0},   {1, -6, 80}, {2, -4, 60}, {3, -3, 50}, {4, -2, 45}, {5, -1, 40}, {6, -1, 35},
      {7, -1, 30}, {8, 0, 25},  {9, 0, 20},  {10, 0, 15}, {11, 0, 10}, {12, 0, 5},  {13, 0, 0},
      {14, 0, 0},  {15, 1, 0},  {16, 2, 0},  {17, 3, 0},  {18, 4, 0},  {25, 4, 0},  {26, 0, 0},
  };
  for (const Case& c : cases) {
    AbilityModifiers priest = Untouched(), other = Untouched();
    LookUpWisdom(Score(c.score), {ClassOfGroup(classes::kPriest)}, priest);
    LookUpWisdom(Score(c.score), {ClassOfGroup(classes::kWizard)}, other);
    EXPECT_EQ(priest.magicalDefenceAdjustment, c.defence) << c.score;
    EXPECT_EQ(priest.spellFailure, c.priestFailure) << c.score;
    EXPECT_EQ(other.magicalDefenceAdjustment, c.defence) << c.score;
    // Without a priest class the failure is 100 at each score, even at 0 and 26, where a priest
    // gets 0.
    EXPECT_EQ(other.spellFailure, 100) << c.score;
  }
}

TEST(AbilityTablesTest, CharismaRows) {
  struct Case {
    int score, henchmen, loyalty, reaction;
  };
  // In the two rows outside the table the henchmen field keeps its marker while loyalty and
  // reaction become 0.
  const Case cases[] = {
      {1, 0, -8, -7},   {2, 1, -7, -6},   {3, 1, -6, -5},   {4, 1, -5, -4},   {5, 2, -4, -3},
      {6, 2, -3, -2},   {7, 3, -2, -1},   {8, 3, -1, 0},    {9, 4, 0, 0},     {10, 4, 0, 0},
      {11, 4, 0, 0},    {12, 5, 0, 0},    {13, 5, 0, 1},    {14, 6, 1, 2},    {15, 7, 3, 3},
      {16, 8, 4, 5},    {17, 10, 6, 6},   {18, 15, 8, 7},   {19, 20, 10, 8},  {20, 25, 12, 9},
      {21, 30, 14, 10}, {22, 35, 16, 11}, {23, 40, 18, 12}, {24, 45, 20, 13}, {25, 50, 20, 14},
      {0, 777, 0, 0},   {26, 777, 0, 0},
  };
  for (const Case& c : cases) {
    AbilityModifiers m = Untouched();
    LookUpCharisma(Score(c.score), m);
    EXPECT_EQ(m.maxHenchmen, c.henchmen) << c.score;
    EXPECT_EQ(m.loyaltyBase, c.loyalty) << c.score;
    EXPECT_EQ(m.charismaReactionAdjustment, c.reaction) << c.score;
  }
}

TEST(AbilityTablesTest, DerivationFillsEveryAttributesValuesAndKeepsTheRolledPercentile) {
  character::Character hero;
  hero.race = RaceNamed("Dwarf", true);
  hero.classes = {ClassOfGroup(classes::kWarrior), ClassOfGroup(classes::kPriest)};
  // In attribute order, Strength first. Traced below: Dexterity 16 gives a missile adjustment of
  // 1, a warrior's Constitution 17 gives 3 hit points, and the dwarf adds 4 to a poison save of 0.
  const int scores[kAttributeCount] = {18, 16, 17, 9, 12, 13};
  for (int a = 0; a < kAttributeCount; ++a) hero.attributes[a] = Score(scores[a]);
  RandomSource random(5);
  DeriveAbilityModifiers(hero, random);
  const std::int16_t percentile = hero.attributes[kStrength].exceptionalStrength;
  // Stops the test on failure, since the later comparison means little without a valid roll.
  ASSERT_TRUE(1 <= percentile && percentile <= 100);
  const AbilityModifiers& m = hero.abilityModifiers;
  EXPECT_EQ(m.missileAdjustment, 1);
  EXPECT_EQ(m.hitPointAdjustment, 3);
  EXPECT_EQ(m.poisonSave, 4);
  EXPECT_EQ(m.languages, 2);
  // Intelligence 9 would give a wizard 35, but neither class is one.
  EXPECT_EQ(m.learnSpell, 0);
  EXPECT_EQ(m.spellFailure, 5);
  EXPECT_EQ(m.charismaReactionAdjustment, 1);
  // A real copy is needed: the reference above follows the character, so after the second
  // derivation it would only be compared with itself.
  const AbilityModifiers first = m;
  // Deriving again must not build on the earlier result: the percentile is reused and the dwarf's
  // 4 is not added a second time.
  DeriveAbilityModifiers(hero, random);
  EXPECT_EQ(hero.attributes[kStrength].exceptionalStrength, percentile);
  EXPECT_EQ(hero.abilityModifiers, first);
}

}  // namespace
}  // namespace attributes
