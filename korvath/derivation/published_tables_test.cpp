// The values a player checks against the rule book, derived by the program from the shipped
// data set: what a score grants, and what a class grants at a level. Each row is a published
// value; a change of data/ or of a built-in table that breaks one fails here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/shipped_catalogue_fixture.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/derivation/levels.h"
#include "korvath/scores/ability_tables.h"

namespace derivation {
namespace {

using attributes::AbilityModifiers;
using testing_support::ShippedCharacter;

// What the ability tables and the derivation after the levels grant the character.
character::Character Derived(character::Character character) {
  // The fixed seed makes every run draw the same numbers. No test here compares the hit points
  // rolled with them.
  random_source::RandomSource random(1);
  // The same order as in RunDerivationPass, without the step that asks for levels on screen: the
  // level comes in with the character. The character is a copy, so the caller's own stays as it
  // was.
  attributes::DeriveAbilityModifiers(character, random);
  DeriveFromLevels(character, random);
  return character;
}

// One modifier that a score grants, with the race and class it is granted to. The pointer to
// member lets a single loop check whichever field a row names.
struct ScoreFact {
  const char* race;
  const char* className;
  attributes::Attribute attribute;
  int score;
  int percentile;  // exceptional Strength; 0 for none
  std::int16_t AbilityModifiers::*field;
  const char* fieldName;
  int value;
};

// Fills two neighbouring members of a row, the pointer and the text, from one word, so a failure
// message cannot name a different field from the one compared.
#define FIELD(name) &AbilityModifiers::name, #name

TEST(PublishedTables, WhatAScoreGrants) {
  // Many rows come in pairs around an edge or a difference. Strength 18/50 grants a hit bonus of 1
  // and 18/51 grants 2. Constitution 17 gives a Fighter 3 hit points a die but a Mage 2, so a
  // lookup that ignored the class would fail here.
  const ScoreFact facts[] = {
      {"Human", "Fighter", attributes::kStrength, 17, 0, FIELD(hitProbability), 1},
      {"Human", "Fighter", attributes::kStrength, 17, 0, FIELD(damageAdjustment), 1},
      {"Human", "Mage", attributes::kStrength, 18, 0, FIELD(hitProbability), 1},
      {"Human", "Mage", attributes::kStrength, 18, 0, FIELD(damageAdjustment), 2},
      {"Human", "Fighter", attributes::kStrength, 18, 50, FIELD(hitProbability), 1},
      {"Human", "Fighter", attributes::kStrength, 18, 50, FIELD(damageAdjustment), 3},
      {"Human", "Fighter", attributes::kStrength, 18, 50, FIELD(bendBars), 20},
      {"Human", "Fighter", attributes::kStrength, 18, 51, FIELD(hitProbability), 2},
      {"Human", "Fighter", attributes::kStrength, 18, 51, FIELD(damageAdjustment), 3},
      {"Human", "Fighter", attributes::kStrength, 18, 76, FIELD(damageAdjustment), 4},
      {"Human", "Fighter", attributes::kStrength, 18, 91, FIELD(damageAdjustment), 5},
      {"Human", "Fighter", attributes::kStrength, 18, 91, FIELD(openLockedDoors), 3},
      {"Human", "Fighter", attributes::kStrength, 18, 100, FIELD(hitProbability), 3},
      {"Human", "Fighter", attributes::kStrength, 18, 100, FIELD(damageAdjustment), 6},
      {"Human", "Fighter", attributes::kStrength, 18, 100, FIELD(weightAllowance), 335},
      {"Human", "Fighter", attributes::kStrength, 18, 100, FIELD(openLockedDoors), 6},
      {"Human", "Fighter", attributes::kStrength, 18, 100, FIELD(bendBars), 40},
      {"Human", "Fighter", attributes::kStrength, 19, 0, FIELD(damageAdjustment), 7},
      {"Human", "Fighter", attributes::kStrength, 25, 0, FIELD(hitProbability), 7},
      {"Human", "Fighter", attributes::kStrength, 25, 0, FIELD(damageAdjustment), 14},
      {"Human", "Thief", attributes::kDexterity, 16, 0, FIELD(defensiveAdjustment), -2},
      {"Human", "Thief", attributes::kDexterity, 18, 0, FIELD(missileAdjustment), 2},
      {"Human", "Fighter", attributes::kConstitution, 16, 0, FIELD(systemShock), 95},
      {"Human", "Fighter", attributes::kConstitution, 17, 0, FIELD(hitPointAdjustment), 3},
      {"Human", "Mage", attributes::kConstitution, 17, 0, FIELD(hitPointAdjustment), 2},
      {"Human", "Fighter", attributes::kConstitution, 18, 0, FIELD(hitPointAdjustment), 4},
      {"Human", "Fighter", attributes::kConstitution, 20, 0, FIELD(minimumHitDieRoll), 2},
      {"Human", "Fighter", attributes::kConstitution, 20, 0, FIELD(regeneration), 6},
      {"Dwarf", "Fighter", attributes::kConstitution, 12, 0, FIELD(poisonSave), 3},
      {"Human", "Mage", attributes::kIntelligence, 9, 0, FIELD(languages), 2},
      {"Human", "Mage", attributes::kIntelligence, 18, 0, FIELD(learnSpell), 85},
      {"Human", "Mage", attributes::kIntelligence, 18, 0, FIELD(maxSpellsPerLevel), 18},
      {"Human", "Mage", attributes::kIntelligence, 19, 0, FIELD(spellImmunity), 1},
      {"Human", "Mage", attributes::kIntelligence, 25, 0, FIELD(languages), 20},
      {"Human", "Cleric", attributes::kWisdom, 12, 0, FIELD(spellFailure), 5},
      {"Human", "Cleric", attributes::kWisdom, 18, 0, FIELD(magicalDefenceAdjustment), 4},
      {"Human", "Fighter", attributes::kCharisma, 13, 0, FIELD(maxHenchmen), 5},
      {"Human", "Fighter", attributes::kCharisma, 13, 0, FIELD(charismaReactionAdjustment), 1},
      {"Human", "Fighter", attributes::kCharisma, 18, 0, FIELD(maxHenchmen), 15},
  };
  for (const ScoreFact& fact : facts) {
    // All rows use level 1 in the world MK. Only the attribute the row names is changed below; the
    // others keep what the fixture gave them.
    auto character = ShippedCharacter(fact.race, "MK", {fact.className}, 1);
    character.attributes[fact.attribute].score = static_cast<std::int16_t>(fact.score);
    // Written for whichever attribute the row names; it is 0 except in the Fighter rows with
    // Strength 18.
    character.attributes[fact.attribute].exceptionalStrength =
        static_cast<std::int16_t>(fact.percentile);
    // The row's pointer picks the field out of the temporary character Derived returns, which
    // lives until the comparison is done.
    EXPECT_EQ(Derived(character).abilityModifiers.*fact.field, fact.value)
        << fact.race << " " << fact.className << ", attribute " << fact.attribute << " "
        << fact.score << "/" << fact.percentile << ": " << fact.fieldName;
  }
}

#undef FIELD

TEST(PublishedTables, NonweaponSlotsOfAFirstLevelFighterByIntelligence) {
  // Three slots of the class, and the Intelligence's number of languages.
  const std::pair<int, int> facts[] = {{8, 4},   {9, 5},   {12, 6},  {16, 8}, {18, 10},
                                       {20, 12}, {23, 15}, {24, 18}, {25, 23}};
  for (const auto& [intelligence, slots] : facts) {
    // At level 1 the class adds no slots for levels gained, so the rest of the count follows the
    // Intelligence: 3 + 12 = 15 at 23, 3 + 15 = 18 at 24 and 3 + 20 = 23 at 25.
    auto character = ShippedCharacter("Human", "MK", {"Fighter"}, 1);
    character.attributes[attributes::kIntelligence].score = static_cast<std::int16_t>(intelligence);
    EXPECT_EQ(Derived(character).nonweaponSlotsLeft, slots) << "Intelligence " << intelligence;
  }
}

using PriestSpells = std::array<std::uint8_t, 9>;

// The first number of `spells` is for 1st-level spells. A row may list fewer than nine: the rest
// are zero and are compared too, so {3, 3, 1} also demands that there are no spells of levels 4 to
// 9.
struct PriestFact {
  const char* className;
  int level, wisdom;
  PriestSpells spells;
};

TEST(PublishedTables, PriestSpellsWithTheWisdomBonus) {
  // The bonus can be read off against the 20th-level base. Wisdom 19 adds 3, 2, 2 and 1 to the
  // first four levels, so a Cleric 5 with 3, 3, 1 gets 6, 5, 3 and nothing for the 4th. Likewise
  // Wisdom 23 adds a 6th-level spell at level 20, but a Cleric 10 still has 0 there, while a
  // Cleric 11 with Wisdom 24 has 1 + 2 = 3.
  const PriestFact facts[] = {
      // The progression, where the Wisdom adds nothing.
      {"Cleric", 1, 12, {1}},
      {"Cleric", 5, 12, {3, 3, 1}},
      {"Cleric", 9, 12, {4, 4, 3, 2, 1}},
      {"Cleric", 12, 12, {6, 5, 5, 3, 2, 0, 0}},  // no 6th-level spells below Wisdom 17
      {"Druid", 14, 17, {8, 8, 7, 5, 3, 2, 0}},   // no 7th-level spells below Wisdom 18
      {"Paladin", 20, 18, {3, 3, 3, 3}},          // a warrior: no Wisdom bonus
      {"Ranger", 16, 18, {3, 3, 3}},
      // Every Wisdom of the bonus table for a 20th-level cleric (9,9,9,8,7,5,2).
      {"Cleric", 20, 13, {10, 9, 9, 8, 7, 0, 0}},
      {"Cleric", 20, 14, {11, 9, 9, 8, 7, 0, 0}},
      {"Cleric", 20, 15, {11, 10, 9, 8, 7, 0, 0}},
      {"Cleric", 20, 16, {11, 11, 9, 8, 7, 0, 0}},
      {"Cleric", 20, 17, {11, 11, 10, 8, 7, 5, 0}},
      {"Cleric", 20, 18, {11, 11, 10, 9, 7, 5, 2}},
      {"Cleric", 20, 19, {12, 11, 11, 9, 7, 5, 2}},
      {"Cleric", 20, 20, {12, 12, 11, 10, 7, 5, 2}},
      {"Cleric", 20, 21, {12, 12, 12, 10, 8, 5, 2}},
      {"Cleric", 20, 22, {12, 12, 12, 11, 9, 5, 2}},
      {"Cleric", 20, 23, {13, 12, 12, 11, 9, 6, 2}},
      {"Cleric", 20, 24, {13, 12, 12, 11, 10, 7, 2}},
      {"Cleric", 20, 25, {13, 12, 12, 11, 10, 8, 3}},
      // A bonus spell counts only once the priest casts its level.
      {"Cleric", 1, 25, {5}},
      {"Cleric", 5, 19, {6, 5, 3}},
      {"Cleric", 7, 18, {5, 5, 3, 2}},
      {"Cleric", 10, 23, {8, 7, 6, 6, 4, 0, 0}},
      {"Cleric", 11, 24, {9, 7, 7, 6, 5, 3, 0}},
  };
  for (const PriestFact& fact : facts) {
    auto character = ShippedCharacter("Human", "MK", {fact.className}, fact.level);
    // Set after the fixture has built the character and before Derived runs, since the spells
    // depend on the score as it stands then.
    character.attributes[attributes::kWisdom].score = static_cast<std::int16_t>(fact.wisdom);
    EXPECT_EQ(Derived(character).priestSpellsPerLevel, fact.spells)
        << fact.className << " " << fact.level << ", Wisdom " << fact.wisdom;
  }
}

// As with the priests, levels left out of a row are zero and must come out as zero.
struct WizardFact {
  const char* className;
  int level, intelligence;
  std::array<std::uint8_t, 9> spells;
};

TEST(PublishedTables, WizardSpellsWithTheIntelligenceLimit) {
  // Intelligence cuts off whole spell levels and leaves the counts below the cut alone. A Mage 20
  // keeps 5 spells of each of the first four levels at Intelligence 9, reaches the 6th level at
  // 12, the 8th at 16 and the 9th at 18. The Bard ends at the 6th level even with 18, so there the
  // class sets the limit.
  const WizardFact facts[] = {
      {"Mage", 1, 18, {1}},
      {"Mage", 5, 18, {4, 2, 1}},
      {"Mage", 12, 18, {4, 4, 4, 4, 4, 1}},
      {"Mage", 20, 18, {5, 5, 5, 5, 5, 4, 3, 3, 2}},
      {"Invoker", 20, 18, {6, 6, 6, 6, 6, 5, 4, 4, 3}},  // one more of each level
      {"Mage", 20, 9, {5, 5, 5, 5}},
      {"Mage", 20, 12, {5, 5, 5, 5, 5, 4}},
      {"Mage", 20, 16, {5, 5, 5, 5, 5, 4, 3, 3}},
      {"Bard", 20, 18, {4, 4, 4, 4, 4, 3}},
  };
  for (const WizardFact& fact : facts) {
    auto character = ShippedCharacter("Human", "MK", {fact.className}, fact.level);
    character.attributes[attributes::kIntelligence].score =
        static_cast<std::int16_t>(fact.intelligence);
    EXPECT_EQ(Derived(character).wizardSpellsPerLevel, fact.spells)
        << fact.className << " " << fact.level << ", Intelligence " << fact.intelligence;
  }
}

// The one level is given to every class in the list. The five saves are compared in the order in
// which the character stores them.
struct CombatFact {
  const char* race;
  const char* world;
  std::vector<std::string> classes;
  int level, thac0;
  std::array<std::int8_t, 5> saves;
};

TEST(PublishedTables, Thac0AndSavingThrows) {
  // In the last row the second and fifth saves, 11 and 12, are those of the Mage's row at level 1.
  // The THAC0 of 16 is better than the 19 a Mage has even at level 6, so it comes from the
  // Fighter. Taking all values from one class would fail this row.
  const CombatFact facts[] = {
      {"Human", "MK", {"Fighter"}, 1, 20, {14, 16, 15, 17, 17}},
      {"Human", "MK", {"Fighter"}, 9, 12, {8, 10, 9, 9, 11}},
      {"Human", "MK", {"Fighter"}, 20, 1, {3, 5, 4, 4, 6}},
      {"Human", "DS", {"Gladiator"}, 20, 1, {3, 5, 4, 4, 6}},
      {"Human", "MK", {"Cleric"}, 1, 20, {10, 14, 13, 16, 15}},
      {"Human", "MK", {"Cleric"}, 7, 16, {7, 11, 10, 13, 12}},
      {"Human", "MK", {"Cleric"}, 20, 8, {2, 6, 5, 8, 7}},
      {"Human", "MK", {"Thief"}, 1, 20, {13, 14, 12, 16, 15}},
      {"Human", "MK", {"Thief"}, 12, 15, {11, 10, 10, 14, 11}},
      {"Human", "MK", {"Thief"}, 20, 11, {9, 6, 8, 12, 7}},
      {"Human", "MK", {"Mage"}, 1, 20, {14, 11, 13, 15, 12}},
      {"Human", "MK", {"Mage"}, 6, 19, {13, 9, 11, 13, 10}},
      {"Human", "MK", {"Mage"}, 20, 14, {10, 5, 7, 9, 6}},
      {"Human", "MK", {"Psionicist"}, 1, 20, {13, 15, 10, 16, 15}},
      {"Human", "MK", {"Psionicist"}, 20, 11, {9, 7, 6, 11, 9}},
      // A multi-class character takes the best of each.
      {"Half-Elf", "MK", {"Fighter", "Mage"}, 5, 16, {11, 11, 12, 13, 12}},
  };
  for (const CombatFact& fact : facts) {
    const auto character = Derived(ShippedCharacter(fact.race, fact.world, fact.classes,
                                                    static_cast<std::uint8_t>(fact.level)));
    // The message names the first class only, so a failure of the Half-Elf row reads as Fighter 5.
    EXPECT_EQ(character.thac0, fact.thac0) << fact.classes.front() << " " << fact.level;
    EXPECT_EQ(character.savingThrows, fact.saves) << fact.classes.front() << " " << fact.level;
  }
}

TEST(PublishedTables, PsionicPowersAtEveryLevel) {
  // Disciplines, sciences, devotions and defence modes of levels 1 to 20.
  const std::array<std::uint8_t, 4> powers[] = {
      {1, 1, 3, 1},  {2, 1, 5, 1},  {2, 2, 7, 2},  {2, 2, 9, 2},   {2, 3, 10, 3},
      {3, 3, 11, 3}, {3, 4, 12, 4}, {3, 4, 13, 4}, {3, 5, 14, 5},  {4, 5, 15, 5},
      {4, 6, 16, 5}, {4, 6, 17, 5}, {4, 7, 18, 5}, {5, 7, 19, 5},  {5, 8, 20, 5},
      {5, 8, 21, 5}, {5, 9, 22, 5}, {6, 9, 23, 5}, {6, 10, 24, 5}, {6, 10, 25, 5},
  };
  // The loop below counts to 20 by itself, so a table with a row too few would be read past its
  // end.
  static_assert(std::size(powers) == 20);
  for (int level = 1; level <= 20; ++level) {
    // A new character for each level, so nothing derived at one level can carry over to the next.
    const auto character =
        Derived(ShippedCharacter("Human", "MK", {"Psionicist"}, static_cast<std::uint8_t>(level)));
    EXPECT_EQ(character.psionicPowers, powers[level - 1]) << "level " << level;
  }
}

// The experience is the smallest total that gives the level, not just some total within it.
struct ExperienceFact {
  const char* world;
  const char* className;
  int level;
  std::int32_t experience;
};

TEST(PublishedTables, ExperienceOfEachLevel) {
  const ExperienceFact facts[] = {
      {"MK", "Fighter", 2, 2000},
      {"MK", "Fighter", 9, 250000},
      {"MK", "Fighter", 20, 3000000},
      {"MK", "Paladin", 2, 2250},
      {"MK", "Ranger", 11, 900000},
      {"MK", "Mage", 2, 2500},
      {"MK", "Mage", 11, 375000},
      {"MK", "Cleric", 2, 1500},
      {"MK", "Cleric", 9, 225000},
      {"MK", "Druid", 15, 3000000},
      {"MK", "Druid", 16, 3500000},
      {"MK", "Thief", 2, 1250},
      {"MK", "Thief", 10, 160000},
      {"MK", "Psionicist", 2, 2200},
      {"MK", "Psionicist", 20, 3000000},
      // The gladiator advances on the paladin's and ranger's table.
      {"DS", "Gladiator", 2, 2250},
      {"DS", "Gladiator", 3, 4500},
      {"DS", "Gladiator", 4, 9000},
      {"DS", "Gladiator", 5, 18000},
      {"DS", "Gladiator", 6, 36000},
      {"DS", "Gladiator", 7, 75000},
      {"DS", "Gladiator", 8, 150000},
      {"DS", "Gladiator", 9, 300000},
      {"DS", "Gladiator", 10, 600000},
      {"DS", "Gladiator", 11, 900000},
      {"DS", "Gladiator", 12, 1200000},
      {"DS", "Gladiator", 13, 1500000},
      {"DS", "Gladiator", 14, 1800000},
      {"DS", "Gladiator", 15, 2100000},
      {"DS", "Gladiator", 16, 2400000},
      {"DS", "Gladiator", 17, 2700000},
      {"DS", "Gladiator", 18, 3000000},
      {"DS", "Gladiator", 19, 3300000},
      {"DS", "Gladiator", 20, 3600000},
  };
  for (const ExperienceFact& fact : facts) {
    // The level 0 given here does not matter, since the calls below set the level anew.
    auto character = ShippedCharacter("Human", fact.world, {fact.className}, 0);
    // With a single class the share is the whole total, and with a percentage of 0 the requirement
    // is compared as it stands in the class data.
    SetLevelsFromExperience(character.classes, fact.experience, 0);
    EXPECT_EQ(character.classes.front().level, fact.level)
        << fact.className << " with " << fact.experience;
    // One point less must give the level below, which pins the requirement to the exact number: a
    // Fighter has level 2 at 2000 and level 1 at 1999. Without this half, a requirement set too
    // low could pass unseen. It also shows that a second call on the same classes can lower a
    // level.
    SetLevelsFromExperience(character.classes, fact.experience - 1, 0);
    EXPECT_EQ(character.classes.front().level, fact.level - 1)
        << fact.className << " with " << fact.experience - 1;
  }
}

}  // namespace
}  // namespace derivation
