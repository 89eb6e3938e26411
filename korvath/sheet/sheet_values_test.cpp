/*
 * Checks the derived values on small characters built in place, most of them starting from a
 * default Character with only the fields under test filled in. The presence test relies on the
 * counts of such a character being zero. The proficiency test takes the shared Fighter instead,
 * whose lists differ in length.
 */
#include "korvath/sheet/sheet_values.h"

#include <gtest/gtest.h>

#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

using test_characters::MakeClass;

// One row of the table: the stored score and percentile, the group of the single class, and the
// text expected. The first field names the row when it fails.
struct StrengthCase {
  const char* what;
  int score;
  int percentile;
  const char* group;
  const char* written;
};

// The rows "not rolled", "no warrior class" and "not eighteen" each break one of the three
// conditions for the percentile while the other two hold, so a dropped condition shows up in its
// own row.
TEST(StrengthText, WritesThePercentileOnlyForAWarriorsEighteen) {
  const StrengthCase cases[] = {
      {"percentile 7", 18, 7, classes::kWarrior, "18 (07)"},
      {"percentile 100", 18, 100, classes::kWarrior, "18 (00)"},
      {"percentile 45", 18, 45, classes::kWarrior, "18 (45)"},
      {"not rolled", 18, 0, classes::kWarrior, "18"},
      {"no warrior class", 18, 45, classes::kWizard, "18"},
      {"not eighteen", 17, 45, classes::kWarrior, "17"},
      {"one digit score", 9, 0, classes::kWarrior, " 9"},
  };
  for (const StrengthCase& c : cases) {
    character::Character character;
    character.classes = {MakeClass("Someone", c.group, 1)};
    character.attributes[attributes::kStrength].score = static_cast<std::int16_t>(c.score);
    character.attributes[attributes::kStrength].exceptionalStrength =
        static_cast<std::int16_t>(c.percentile);
    EXPECT_EQ(StrengthText(character), c.written) << c.what;
  }
}

TEST(BackstabMultiplier, TakesTheHighestOverTheClassesAtTheirCurrentLevels) {
  character::Character character;
  classes::ClassEntry thief = MakeClass("Thief", classes::kRogue, 5);
  // Level 5 reads the fifth entry, 3. The 4 at the end belongs to level 9 and must not be picked
  // up.
  thief.backstabByLevel = {2, 2, 2, 2, 3, 3, 3, 3, 4};
  classes::ClassEntry assassin = MakeClass("Assassin", classes::kRogue, 2);
  // Level 2 reads the second entry, 4, so the class of lower level supplies the highest
  // multiplier.
  assassin.backstabByLevel = {4, 4, 4};
  character.classes = {thief, assassin};
  EXPECT_EQ(BackstabMultiplier(character), 4);
  character.classes[1].level = 0;  // a class without a level gives nothing
  EXPECT_EQ(BackstabMultiplier(character), 3);
  character.classes[0].level = 21;  // beyond the table
  // The assassin is still at level 0 here, so neither class contributes and the starting value of
  // 0 remains.
  EXPECT_EQ(BackstabMultiplier(character), 0);
}

TEST(ClassListText, JoinsNamesAndLevelsWithCommas) {
  character::Character character;
  EXPECT_EQ(ClassListText(character), "");
  character.classes = {MakeClass("Fighter", classes::kWarrior, 12),
                       MakeClass("Mage", classes::kWizard, 1)};
  EXPECT_EQ(ClassListText(character), "Fighter(12),Mage(1)");
}

TEST(ProficiencyRows, RunAsLongAsTheLongerListAndMarkSpecialisation) {
  character::Character character = test_characters::Fighter();
  const std::vector<ProficiencyRow> rows = ProficiencyRows(character);
  // The weapon list sets the length, and the third row therefore has a weapon but an empty
  // non-weapon text.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].weapon, "2 Long Sword(sp)");
  EXPECT_EQ(rows[1].nonweapon, "1 Swimming Str +0");
  EXPECT_EQ(rows[2].weapon, "1 Dagger");
  EXPECT_EQ(rows[2].nonweapon, "");
}

TEST(SpellPresence, FollowsTheFirstLevelCountsAndTheDisciplines) {
  character::Character character;
  character.wizardSpellsPerLevel[1] = 3;  // counts above level 1 alone do not count
  character.psionicPowers[1] = 2;         // nor do sciences without disciplines
  EXPECT_FALSE(HasWizardSpells(character));
  EXPECT_FALSE(HasPsionics(character));
  // A count of 1 in the first place is enough to turn each answer, with the higher counts left as
  // they were.
  character.wizardSpellsPerLevel[0] = 1;
  character.priestSpellsPerLevel[0] = 1;
  character.psionicPowers[0] = 1;
  EXPECT_TRUE(HasWizardSpells(character));
  EXPECT_TRUE(HasPriestSpells(character));
  EXPECT_TRUE(HasPsionics(character));
}

}  // namespace
}  // namespace sheet
