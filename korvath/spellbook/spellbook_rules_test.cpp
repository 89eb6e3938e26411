/*
 * Checks the two class rules on hand-built entries, without screens or data files. The helper sets
 * only the fields that the rules read.
 */
#include "korvath/spellbook/spellbook_rules.h"

#include <gtest/gtest.h>

namespace spellbook {
namespace {

classes::ClassEntry Class(const std::string& group, int level, const std::string& opposed,
                          bool castsWizardSpells) {
  classes::ClassEntry entry;
  entry.group = group;
  entry.level = static_cast<std::uint8_t>(level);
  entry.oppositionSchools = opposed;
  // This one cell is the test for a caster, so the rest of the table can stay empty.
  if (castsWizardSpells) entry.wizardSpellsByLevel[19][0] = 5;
  return entry;
}

TEST(SpellbookRules, MageLevelIsTheHighestWizardLevel) {
  EXPECT_EQ(MageLevel({}), 0);
  EXPECT_EQ(MageLevel({Class("Warrior", 9, "", false), Class("Wizard", 4, "", true),
                       Class("Wizard", 6, "", true)}),
            6);
  // This class casts wizard spells, but its group is not "Wizard", so its level does not count.
  EXPECT_EQ(MageLevel({Class("Rogue", 7, "", true)}), 0);
}

TEST(SpellbookRules, OpposedSchoolsOfACastingClassStartDeselected) {
  std::vector<spells::SchoolEntry> schools = {
      {"Enchantment", 0, true}, {"Illusion", 0, true}, {"Necromancy", 0, true}};
  // An illusionist opposes two schools; a class that casts no wizard spells opposes none.
  ExcludeOpposedSchools({Class("Warrior", 1, "Necromancy", false),
                         Class("Wizard", 1, "Necromancy, Enchantment", true)},
                        schools);
  // Both names in the one text are found, while Illusion, which is not named, stays selected.
  EXPECT_FALSE(schools[0].selected);
  EXPECT_TRUE(schools[1].selected);
  EXPECT_FALSE(schools[2].selected);
  // Here the warrior stands alone; above, the wizard opposes Necromancy too and would hide a wrong
  // exclusion.
  std::vector<spells::SchoolEntry> untouched = {{"Necromancy", 0, true}};
  ExcludeOpposedSchools({Class("Warrior", 1, "Necromancy", false)}, untouched);
  EXPECT_TRUE(untouched[0].selected);
}

}  // namespace
}  // namespace spellbook
