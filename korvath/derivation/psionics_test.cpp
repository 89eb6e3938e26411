/*
 * Tests psionic strength and powers on characters built from a few scores and class entries. Each
 * class entry has its powers only in the row of its own level, so a result can be traced to that
 * single row. Stale values are put on the character in some tests to show that a pass replaces
 * them.
 */
#include "korvath/derivation/psionics.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;
using Powers = std::array<std::uint8_t, 4>;

ClassEntry PsionicClass(std::uint8_t level, Powers powers) {
  ClassEntry entry;
  entry.level = level;
  entry.group = classes::kPsionicist;
  // The level must be at least 1, since it picks the row at index level - 1.
  entry.psionicPowersByLevel[level - 1] = powers;
  return entry;
}

character::Character WithScores(std::vector<ClassEntry> classes, int wisdom, int constitution,
                                int intelligence) {
  character::Character character;
  character.classes = std::move(classes);
  character.attributes[attributes::kWisdom].score = static_cast<std::int16_t>(wisdom);
  character.attributes[attributes::kConstitution].score = static_cast<std::int16_t>(constitution);
  character.attributes[attributes::kIntelligence].score = static_cast<std::int16_t>(intelligence);
  return character;
}

struct StrengthCase {
  const char* what;
  int level, wisdom, constitution, intelligence;
  int strength;
};

TEST(SetPsionicStrength, FromWisdomConstitutionIntelligenceAndLevel) {
  // First case: w = 17 - 15 = 2, so 20 + 4, plus 1 for Constitution 16, nothing for Intelligence
  // 15, and 2 further levels of 10 + 2 make 49. In the last case w = -5 lowers both the base and
  // each further level, giving 30.
  const StrengthCase cases[] = {
      {"level 3, Wis 17, Con 16, Int 15", 3, 17, 16, 15, 20 + 4 + 1 + 0 + 2 * 12},
      {"level 1, all 15", 1, 15, 15, 15, 20},
      {"level 1, low Wisdom lowers it", 1, 12, 10, 10, 20 - 6},
      {"level 1, high Constitution and Intelligence", 1, 15, 18, 17, 20 + 3 + 2},
      {"level 5, Wis 10", 5, 10, 15, 15, 20 - 10 + 4 * 5},
  };
  for (const StrengthCase& c : cases) {
    auto character = WithScores({PsionicClass(static_cast<std::uint8_t>(c.level), {1, 0, 0, 0})},
                                c.wisdom, c.constitution, c.intelligence);
    SetPsionicStrength(character);
    EXPECT_EQ(character.psionicStrength, c.strength) << c.what;
  }
}

TEST(SetPsionicStrength, NeedsADisciplineAtTheClassesLevel) {
  // Sciences, devotions and defense modes are present, but no discipline, so the class does not
  // count as psionic at level 3.
  ClassEntry latent = PsionicClass(3, {0, 1, 2, 1});
  latent.psionicPowersByLevel[4] = {1, 1, 1, 1};  // from level 5 on
  auto character = WithScores({latent}, 17, 16, 15);
  character.psionicStrength = 33;
  SetPsionicStrength(character);
  EXPECT_EQ(character.psionicStrength, 0);
}

TEST(SetPsionicStrength, UsesTheHighestLevelOfThePsionicClassesOnly) {
  ClassEntry fighter;
  fighter.level = 9;
  fighter.group = classes::kWarrior;
  auto character = WithScores(
      {PsionicClass(2, {1, 0, 0, 0}), fighter, PsionicClass(4, {2, 0, 0, 0})}, 15, 15, 15);
  SetPsionicStrength(character);
  // Level 4 is the highest psionic one, giving 3 further levels of 10; the fighter's level 9 would
  // have made it 100.
  EXPECT_EQ(character.psionicStrength, 20 + 3 * 10);
}

TEST(SetPsionicPowers, TakesTheHighestOfEachPowerOverTheClasses) {
  auto character =
      WithScores({PsionicClass(3, {2, 1, 5, 0}), PsionicClass(6, {1, 3, 2, 1})}, 15, 15, 15);
  // Higher than any value in the classes, so they would win the comparison if the pass did not
  // clear them first.
  character.psionicPowers = {9, 9, 9, 9};
  SetPsionicPowers(character);
  // The maximum is taken per position, so the result mixes both classes: 2 and 5 from the first, 3
  // and 1 from the second.
  EXPECT_EQ(character.psionicPowers, (Powers{2, 3, 5, 1}));
  character.classes.clear();
  SetPsionicPowers(character);
  EXPECT_EQ(character.psionicPowers, (Powers{0, 0, 0, 0}));
}

}  // namespace
}  // namespace derivation
