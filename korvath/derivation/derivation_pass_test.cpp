/*
 * Runs the whole derivation pass on a fighter with simple tables, feeding the level or experience
 * entry from queued keys. The cases cover a new character, typed levels, a raise and a second run
 * over the same character. One-sided dice make the hit point totals exact, so each can be worked
 * out by hand.
 */
#include "korvath/derivation/derivation_pass.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace derivation {
namespace {

using testing_support::Harness;
namespace keys = screen::keys;

// A fighter needing 1000 experience a level, rolling a d1 so its hit points are exact.
classes::ClassEntry Fighter() {
  classes::ClassEntry fighter;
  fighter.name = "Fighter";
  fighter.group = classes::kWarrior;
  fighter.hitDie = 1;
  fighter.hitDieLevels = 9;
  fighter.weaponSlots = 4;
  fighter.weaponSlotLevels = 3;
  fighter.nonweaponSlots = 3;
  fighter.nonweaponSlotLevels = 3;
  for (int level = 1; level <= classes::kLevels; ++level) {
    // Level 1 needs 0, level 3 needs 2000 and level 5 needs 4000.
    fighter.experienceNeeded[level - 1] = 1000 * (level - 1);
    // THAC0 is 20 at level 1 and 18 at level 3.
    fighter.thac0ByLevel[level - 1] = static_cast<std::int8_t>(21 - level);
    fighter.savingThrowsByLevel[level - 1] = {14, 16, 15, 17, 17};
  }
  return fighter;
}

character::Character FighterWithConstitution(int constitution) {
  character::Character character;
  character.race.emplace().name = "Human";
  character.classes = {Fighter()};
  for (auto& attribute : character.attributes) attribute.score = 12;
  // Replaces the 12 just given to every score, so only Constitution differs between the tests.
  character.attributes[attributes::kConstitution].score = static_cast<std::int16_t>(constitution);
  return character;
}

TEST(DerivationPass, DerivesEverythingFromTheScoresAndTheExperienceTyped) {
  Harness h;
  auto character = FighterWithConstitution(17);
  // The keys must be queued before the pass, which reads them while it runs.
  h.keys.Type("2000").Press(keys::kEnter);
  RunDerivationPass(h.context(), character, 'P');
  EXPECT_EQ(character.abilityModifiers.hitPointAdjustment, 3);  // Constitution 17, a Warrior
  EXPECT_EQ(character.experience, 2000);
  EXPECT_EQ(character.classes[0].level, 3);
  EXPECT_EQ(character.hitPoints, 3 * (1 + 3));  // three dice with the Constitution bonus
  EXPECT_EQ(character.thac0, 18);
  EXPECT_EQ(character.savingThrows, (std::array<std::int8_t, 5>{14, 16, 15, 17, 17}));
  EXPECT_EQ(character.weaponSlotsLeft, 5);
  EXPECT_EQ(character.nonweaponSlotsLeft, 4 + 3);  // plus 3 for Intelligence 12
  EXPECT_EQ(character.psionicStrength, 0);
}

TEST(DerivationPass, TheDungeonMasterTypesTheLevels) {
  Harness h;
  auto character = FighterWithConstitution(16);
  h.keys.Type("5").Press(keys::kEnter);
  RunDerivationPass(h.context(), character, 'D');
  EXPECT_EQ(character.classes[0].level, 5);
  // In mode 'D' the experience comes from the typed level: level 5 needs 4 * 1000.
  EXPECT_EQ(character.experience, 4000);
  EXPECT_EQ(character.hitPoints, 5 * (1 + 2));
  EXPECT_EQ(character.thac0, 16);
}

TEST(DerivationPass, ARaiseAddsOnlyTheHitPointsOfTheLevelsGained) {
  Harness h;
  auto character = FighterWithConstitution(15);
  // Levels 1 and 2 count as already rolled. The typed 3500 reaches level 4, so two dice of 1 + 1
  // raise the 11 hit points to 15.
  character.classes[0].previousLevel = 2;
  character.hitPoints = 11;
  // The typed entry is the new total and replaces this value instead of being added to it.
  character.experience = 1000;
  h.keys.Type("3500").Press(keys::kEnter);
  RunDerivationPass(h.context(), character, 'R');
  EXPECT_EQ(character.experience, 3500);
  EXPECT_EQ(character.classes[0].level, 4);
  EXPECT_EQ(character.hitPoints, 11 + 2 * (1 + 1));
  EXPECT_EQ(character.weaponSlotsLeft, 5);
}

TEST(DerivationPass, RunningAgainKeepsTheExceptionalStrength) {
  Harness h;
  auto character = FighterWithConstitution(12);
  character.race->allowsExceptionalStrength = true;
  character.attributes[attributes::kStrength].score = 18;
  // Two entries are queued because the pass runs twice and reads one each time.
  h.keys.Type("0").Press(keys::kEnter).Type("0").Press(keys::kEnter);
  RunDerivationPass(h.context(), character, 'P');
  // The first run's values are kept for comparison, since the test does not fix the roll itself
  // and can only bound it.
  const std::int16_t rolled = character.attributes[attributes::kStrength].exceptionalStrength;
  const std::int16_t hitProbability = character.abilityModifiers.hitProbability;
  EXPECT_GE(rolled, 1);
  EXPECT_LE(rolled, 100);
  RunDerivationPass(h.context(), character, 'P');
  EXPECT_EQ(character.attributes[attributes::kStrength].exceptionalStrength, rolled);
  // A changed roll could also show up in the modifier looked up from it, so both are compared.
  EXPECT_EQ(character.abilityModifiers.hitProbability, hitProbability);
}

}  // namespace
}  // namespace derivation
