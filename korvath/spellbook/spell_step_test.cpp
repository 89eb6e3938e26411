/*
 * Drives the whole spell step with scripted keys against a small data set written to the harness
 * folder, then checks the resulting spells and the screens that were shown. The keys are queued
 * before SpellStep runs and are used up screen by screen, so their order must follow the order of
 * the screens. Because the draw is random, the tests check counts, levels and sources, and names
 * only where the data leaves no choice.
 */
#include "korvath/spellbook/spell_step.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"

namespace spellbook {
namespace {

using namespace screen::keys;
using testing_support::Harness;
using testing_support::TextOf;

// Two books, three schools, ten first-level and three second-level spells of the world MK.
class SpellStepTest : public ::testing::Test {
 protected:
  SpellStepTest() {
    h.folder.Write("sources.txt", "Arcane Codex;COD;\nTome of the Sages;TOS;\n");
    h.folder.Write("schools.txt", "Alteration;0;\nIllusion;0;\nNecromancy;0;\n");
    std::string spells;
    // Ten spells are more than the 8 or 9 the tests draw at this level, so the first-level count
    // is never cut short by the data.
    for (int i = 1; i <= 10; ++i) {
      spells += "First " + std::to_string(i) + ";Alteration;1;MK;\nCOD;Arcane Codex;" +
                std::to_string(100 + i) + ";1;\n";
    }
    // All three second-level spells come from the second book, so switching that book off empties
    // the level but for old spells.
    spells += "Phantasm;Illusion;2;;\nTOS;Tome of the Sages;7;1;\n";
    spells += "Dread;Necromancy;2;;\nTOS;Tome of the Sages;8;1;\n";
    spells += "Ghoul Touch;Necromancy;2;;\nTOS;Tome of the Sages;9;1;\n";
    h.folder.Write("spells.txt", spells);
    character.world = {"Middle Kingdoms", "MK"};
    mage.name = "Mage";
    mage.group = "Wizard";
    mage.level = 1;
    // Row 19 is level 20 and column 0 is spell level 1. This entry makes the class one that casts
    // wizard spells, without which its opposition schools would be ignored.
    mage.wizardSpellsByLevel[19][0] = 5;
    // The character holds a copy, so the tests change character.classes[0] and not mage.
    character.classes = {mage};
  }
  bool Shown(std::string_view text) const { return h.keys.FirstReadShowing(text).has_value(); }
  Harness h;
  classes::ClassEntry mage;
  character::Character character;
};

TEST_F(SpellStepTest, ANewFirstLevelMageGetsEightFirstLevelSpellsDrawn) {
  h.keys.Press({kEsc, kEsc, kEsc, kEsc});  // sources, schools, numbers, spell list
  SpellStep(h.context(), character);
  ASSERT_EQ(character.spells.size(), 8u);
  for (const spells::SpellEntry& spell : character.spells) {
    EXPECT_EQ(spell.level, 1) << spell.name;
    EXPECT_EQ(spell.sourceText, "Arcane Codex");
  }
  const auto numbers = h.keys.FirstReadShowing("Number of Spells :");
  ASSERT_TRUE(numbers.has_value());
  // The columns below are the number to choose and the number of old spells: 8 and 0 for level 1.
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 8, 19), "Mage-Level :  1 old");
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 10, 19), "Level 1    :  8   0");
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 11, 19), "Level 2    :  0   0");
  EXPECT_FALSE(Shown("Still spells left"));
}

TEST_F(SpellStepTest, KnownSpellsStayAndCountOnTheNumberScreen) {
  character.classes[0].level = 3;  // level 1: 9, level 2: 7 by default
  spells::SpellEntry known;
  known.name = "First 1";  // the start of "First 10" too, which it does not fix
  character.spells = {known};
  spells::SpellEntry lost;
  lost.name = "Forgotten Spell";
  character.spells.push_back(lost);
  // The third key closes the page of dropped spells, which appears only when an old spell is not
  // found; the last two end the number screen and the spell list.
  h.keys.Press({kEsc, kEsc, kEnter, kEsc, kEsc});  // sources, schools, the dropped spell, ...
  SpellStep(h.context(), character);
  EXPECT_EQ(h.keys.remaining(), 0u);
  const auto dropped = h.keys.FirstReadShowing("Not in SPELLS.TXT, left out of the book :");
  ASSERT_TRUE(dropped.has_value());
  // The text has 25 characters; reading 26 also checks that a blank follows it. The level is the
  // default of an entry whose level was not set.
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*dropped), 14, 8, 26), "Forgotten Spell (level 1) ");
  const auto numbers = h.keys.FirstReadShowing("Number of Spells :");
  ASSERT_TRUE(numbers.has_value());
  // The user must learn of the lost spell before choosing the numbers.
  EXPECT_GT(*numbers, *dropped);
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 10, 19), "Level 1    :  9   1");
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 11, 19), "Level 2    :  7   0");
  // 9 of the first level (the known one among them) and all three of the second.
  ASSERT_EQ(character.spells.size(), 12u);
  EXPECT_EQ(character.spells[0].name, "First 1");
  // The old entry was not marked as fixed; the mark comes from matching it to the file.
  EXPECT_TRUE(character.spells[0].fixed);
  EXPECT_EQ(character.spells.back().name, "Ghoul Touch");
}

TEST_F(SpellStepTest, ABookSwitchedOffKeepsItsOldSpellsInTheBook) {
  character.classes[0].level = 3;
  spells::SpellEntry phantasm;
  phantasm.name = "Phantasm";
  phantasm.level = 2;
  character.spells = {phantasm};
  // Tome of the Sages, the book of all second-level spells, off in the source list.
  h.keys.Press({kDown, kEnter, kEsc, kEsc, kEsc, kEsc});
  SpellStep(h.context(), character);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_FALSE(Shown("Not in SPELLS.TXT"));
  const auto numbers = h.keys.FirstReadShowing("Number of Spells :");
  ASSERT_TRUE(numbers.has_value());
  // Seven are asked for, but with the book off Phantasm is the only second-level spell left in the
  // catalogue.
  EXPECT_EQ(TextOf(h.keys.PageAtRead(*numbers), 30, 11, 19), "Level 2    :  7   1");
  ASSERT_EQ(character.spells.size(), 10u);  // nine drawn of the first level, and Phantasm
  EXPECT_EQ(character.spells.back().name, "Phantasm");
  // The test's own entry names no source, so this text shows that the kept spell is the file's
  // record.
  EXPECT_EQ(character.spells.back().sourceText, "Tome of the Sages");
}

TEST_F(SpellStepTest, AnEmptyCatalogueLeavesTheSpellsAsTheyWere) {
  spells::SpellEntry old;
  old.name = "Old Spell";
  character.spells = {old};
  // "Old Spell" is not in spells.txt, yet no key is queued for the page of dropped spells: the
  // step ends before it when nothing is admitted.
  h.keys.Press({kEnter, kDown, kEnter, kEsc, kEsc});  // every source off; schools
  SpellStep(h.context(), character);
  ASSERT_EQ(character.spells.size(), 1u);
  EXPECT_EQ(character.spells[0].name, "Old Spell");
  EXPECT_FALSE(Shown("Number of Spells :"));
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(SpellStepTest, ASchoolTheClassOpposesStartsDeselected) {
  character.classes[0].level = 3;
  character.classes[0].oppositionSchools = "Necromancy";
  h.keys.Press({kEsc, kEsc, kEsc, kEsc});
  SpellStep(h.context(), character);
  EXPECT_EQ(character.spells.size(), 10u);  // 9 + Phantasm, no necromancy
  EXPECT_EQ(character.spells.back().name, "Phantasm");
  // Switched on again in the school list, its spells come back.
  Harness again;
  for (const char* name : {"sources.txt", "schools.txt", "spells.txt"}) {
    again.folder.Write(name, h.folder.Read(name));
  }
  // Otherwise the ten spells of the first run would enter the second as old spells and be kept as
  // fixed.
  character.spells.clear();
  // Two steps down reach Necromancy, the third school, and Enter switches it on. That brings back
  // Dread and Ghoul Touch: 9 + 3 = 12.
  again.keys.Press({kEsc, kDown, kDown, kEnter, kEsc, kEsc, kEsc});
  SpellStep(again.context(), character);
  EXPECT_EQ(character.spells.size(), 12u);
}

}  // namespace
}  // namespace spellbook
