/*
 * Checks the spell counts by building small characters, running SetSpellsPerLevel on them and
 * comparing whole arrays, so a stray count at any spell level fails too. The priest cases isolate
 * the Wisdom bonuses first, then mix them with class tables and other groups. The last two tests
 * cover merging several classes and the Intelligence limit.
 */
#include "korvath/derivation/spells_per_level.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;

ClassEntry ClassOf(const std::string& group, std::uint8_t level) {
  ClassEntry entry;
  entry.level = level;
  entry.group = group;
  return entry;
}

character::Character WithScores(std::vector<ClassEntry> classes, int wisdom, int intelligence) {
  character::Character character;
  character.classes = std::move(classes);
  character.attributes[attributes::kWisdom].score = static_cast<std::int16_t>(wisdom);
  character.attributes[attributes::kIntelligence].score = static_cast<std::int16_t>(intelligence);
  return character;
}

struct BonusCase {
  int wisdom, priestLevel;
  SpellCounts bonus;
};

TEST(PriestBonusSpells, EveryRowOfTheWisdomTable) {
  // Each expected array names seven counts; the remaining two of the nine are zero, so the
  // comparison also proves that no bonus lands in them.
  const BonusCase cases[] = {
      // Each Wisdom at a priest level that meets every level condition.
      {12, 20, {0, 0, 0, 0, 0, 0, 0}},
      {13, 20, {1, 0, 0, 0, 0, 0, 0}},
      {14, 20, {2, 0, 0, 0, 0, 0, 0}},
      {15, 20, {2, 1, 0, 0, 0, 0, 0}},
      {16, 20, {2, 2, 0, 0, 0, 0, 0}},
      {17, 20, {2, 2, 1, 0, 0, 0, 0}},
      {18, 20, {2, 2, 1, 1, 0, 0, 0}},
      {19, 20, {3, 2, 2, 1, 0, 0, 0}},
      {20, 20, {3, 3, 2, 2, 0, 0, 0}},
      {21, 20, {3, 3, 3, 2, 1, 0, 0}},
      {22, 20, {3, 3, 3, 3, 2, 0, 0}},
      {23, 20, {4, 3, 3, 3, 2, 1, 0}},
      {24, 20, {4, 3, 3, 3, 3, 2, 0}},
      {25, 20, {4, 3, 3, 3, 3, 3, 1}},
      // Wisdom 25 at each priest level condition and just below it.
      {25, 1, {4, 0, 0, 0, 0, 0, 0}},
      {25, 2, {4, 0, 0, 0, 0, 0, 0}},
      {25, 3, {4, 3, 0, 0, 0, 0, 0}},
      {25, 4, {4, 3, 0, 0, 0, 0, 0}},
      {25, 5, {4, 3, 3, 0, 0, 0, 0}},
      {25, 6, {4, 3, 3, 0, 0, 0, 0}},
      {25, 7, {4, 3, 3, 3, 0, 0, 0}},
      {25, 8, {4, 3, 3, 3, 0, 0, 0}},
      {25, 9, {4, 3, 3, 3, 3, 0, 0}},
      {25, 10, {4, 3, 3, 3, 3, 0, 0}},
      {25, 11, {4, 3, 3, 3, 3, 3, 0}},
      {25, 13, {4, 3, 3, 3, 3, 3, 0}},
      {25, 14, {4, 3, 3, 3, 3, 3, 1}},
      // The examples of the rules: Wisdom 18 and 16 for a 7th-level priest.
      {18, 7, {2, 2, 1, 1, 0, 0, 0}},
      {16, 7, {2, 2, 0, 0, 0, 0, 0}},
  };
  for (const BonusCase& c : cases) {
    // This priest is given no spell table, so the counts come from the bonuses alone.
    auto character = WithScores({ClassOf(classes::kPriest, c.priestLevel)}, c.wisdom, 10);
    SetSpellsPerLevel(character);
    EXPECT_EQ(character.priestSpellsPerLevel, c.bonus)
        << "Wisdom " << c.wisdom << ", priest level " << c.priestLevel;
  }
}

ClassEntry PriestWithOneSpellEachLevel(std::uint8_t level) {
  ClassEntry priest = ClassOf(classes::kPriest, level);
  // The row for a level sits at index level - 1, so the level must be at least 1.
  priest.priestSpellsByLevel[level - 1] = {1, 1, 1, 1, 1, 1, 1};
  return priest;
}

TEST(PriestBonusSpells, LowWisdomClearsTheHighestSpellLevelsTheTablesGive) {
  // With one spell per level from the table, Wisdom 16 adds two to each of the first two levels
  // but loses the 6th and 7th. Wisdom 17 keeps the 6th, and 18 keeps both.
  const std::pair<int, SpellCounts> cases[] = {
      {10, {1, 1, 1, 1, 1, 0, 0}},
      {16, {3, 3, 1, 1, 1, 0, 0}},
      {17, {3, 3, 2, 1, 1, 1, 0}},
      {18, {3, 3, 2, 2, 1, 1, 1}},
  };
  for (const auto& [wisdom, counts] : cases) {
    auto character = WithScores({PriestWithOneSpellEachLevel(14)}, wisdom, 10);
    SetSpellsPerLevel(character);
    EXPECT_EQ(character.priestSpellsPerLevel, counts) << "Wisdom " << wisdom;
  }
}

TEST(PriestBonusSpells, OnlyForAPriestAndFromThePriestsOwnLevel) {
  ClassEntry druid = PriestWithOneSpellEachLevel(14);
  // The bonus step looks at the group, so this class skips the clearing too: its 6th and 7th level
  // spells survive Wisdom 10.
  druid.group = "Druid";
  auto character = WithScores({druid}, 10, 10);
  SetSpellsPerLevel(character);
  EXPECT_EQ(character.priestSpellsPerLevel, (SpellCounts{1, 1, 1, 1, 1, 1, 1}));

  // The warrior's level 9 must not count. If it did, Wisdom 25 would also give bonus spells of the
  // 3rd, 4th and 5th levels.
  character = WithScores({ClassOf(classes::kPriest, 3), ClassOf(classes::kWarrior, 9)}, 25, 10);
  SetSpellsPerLevel(character);
  EXPECT_EQ(character.priestSpellsPerLevel, (SpellCounts{4, 3, 0, 0, 0, 0, 0}));
}

TEST(SpellsPerLevel, TakesTheHighestCountOfEachSpellLevelOverTheClasses) {
  ClassEntry first = ClassOf("Mage", 5);
  first.wizardSpellsByLevel[4] = {4, 2, 1};
  first.priestSpellsByLevel[4] = {0, 3};
  ClassEntry second = ClassOf("Bard", 3);
  second.wizardSpellsByLevel[2] = {2, 3, 0, 0, 0, 0, 0, 0, 0};
  second.priestSpellsByLevel[2] = {1, 1, 0, 0, 0, 0, 0};
  second.wizardSpellsByLevel[4] = {9, 9, 9};  // not its level
  // Intelligence 18 sets no limit, so the wizard counts show the merge alone: {4, 2, 1} and {2, 3,
  // 0} give {4, 3, 1}.
  auto character = WithScores({first, second}, 10, 18);
  // Leftover counts from an earlier run: without the reset to zero, the maximum would keep these
  // sevens.
  character.wizardSpellsPerLevel.fill(7);
  SetSpellsPerLevel(character);
  EXPECT_EQ(character.wizardSpellsPerLevel, (SpellCounts{4, 3, 1}));
  EXPECT_EQ(character.priestSpellsPerLevel, (SpellCounts{1, 3}));
}

TEST(SpellsPerLevel, IntelligenceLimitsTheWizardSpellLevels) {
  // Both ends of every limit row, plus scores below the first row and above the last, where no
  // limit applies.
  const std::pair<int, int> cases[] = {
      {-1, 9}, {0, 9},  {1, 0},  {8, 0},  {9, 4},  {10, 5}, {11, 5}, {12, 6},
      {13, 6}, {14, 7}, {15, 7}, {16, 8}, {17, 8}, {18, 9}, {25, 9},
  };
  for (const auto& [intelligence, highest] : cases) {
    ClassEntry mage = ClassOf(classes::kWizard, 20);
    mage.wizardSpellsByLevel[19].fill(5);
    auto character = WithScores({mage}, 10, intelligence);
    SetSpellsPerLevel(character);
    SpellCounts expected{};
    // Intelligence 9 expects four fives and then zeros; a limit of 0 fills nothing, leaving the
    // array all zero.
    std::fill(expected.begin(), expected.begin() + highest, 5);
    EXPECT_EQ(character.wizardSpellsPerLevel, expected) << "Intelligence " << intelligence;
    EXPECT_EQ(HighestWizardSpellLevel(intelligence), highest);
  }
}

}  // namespace
}  // namespace derivation
