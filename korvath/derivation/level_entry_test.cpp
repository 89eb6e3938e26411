/*
 * Types keys at the level screens through a Harness and checks both the page drawn and the
 * character left behind. Keys are queued before SetLevels is called, because it returns only once
 * the entry is accepted. The mode letter picks the screen: 'P' and 'R' ask for experience, 'D'
 * asks for levels. The even steps of ThousandPerLevel keep the expected levels easy to work out.
 */
#include "korvath/derivation/level_entry.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace derivation {
namespace {

using classes::ClassEntry;
using screen::Role;
using testing_support::Harness;
namespace keys = screen::keys;

// A class needing 1000 experience per level from level 2 on.
ClassEntry ThousandPerLevel(const std::string& name, std::uint8_t levelLimit = 20) {
  ClassEntry entry;
  entry.name = name;
  entry.levelLimit = levelLimit;
  for (int level = 2; level <= classes::kLevels; ++level) {
    // Index level - 1 holds what that level needs: 2000 for level 3, 19000 for level 20. Level 1
    // is left as the entry starts.
    entry.experienceNeeded[level - 1] = 1000 * (level - 1);
  }
  return entry;
}

// The race is not filled in, and SetLevels then reckons with a percentage of 0.
character::Character WithClasses(std::vector<ClassEntry> classes) {
  character::Character character;
  character.classes = std::move(classes);
  return character;
}

TEST(ExperienceEntry, ShowsThePromptAndLevelsTheClassesOnTheirShares) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter"), ThousandPerLevel("Thief")});
  h.keys.Type("4001").Press(keys::kEnter);
  SetLevels(h.context(), character, 'P');
  EXPECT_EQ(h.Text(10, 5, 1), "\xC9");
  EXPECT_EQ(h.Text(32, 9, 1), "\xBC");
  EXPECT_EQ(h.Text(12, 7, 11), "Enter XP : ");
  EXPECT_EQ(h.Attribute(12, 7), h.scheme[Role::kPrompt]);
  EXPECT_EQ(h.Text(23, 7, 5), "4001 ");
  EXPECT_EQ(h.Attribute(23, 7), h.scheme[Role::kText]);
  EXPECT_EQ(character.experience, 4001);
  // The odd point is lost in the integer division, and 2000 just meets the need of level 3.
  EXPECT_EQ(character.classes[0].level, 3);  // 2000 each
  EXPECT_EQ(character.classes[1].level, 3);
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kHidden);
}

TEST(ExperienceEntry, AnEmptyEntryLeavesTheZeroShownAndCountsAsNone) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter")});
  // An earlier total, which the empty entry must replace with 0 and not keep.
  character.experience = 7000;
  h.keys.Press(keys::kEnter);
  SetLevels(h.context(), character, 'P');
  EXPECT_EQ(h.Text(23, 7, 2), "0 ");
  EXPECT_EQ(character.experience, 0);
  EXPECT_EQ(character.classes[0].level, 1);
}

struct TypedCase {
  const char* typed;
  std::int32_t experience;
  int level;
};

TEST(ExperienceEntry, ReadsTheTypedTextAsOneSignedNumber) {
  // "$7D0" is 7 x 256 + 13 x 16 = 2000, just enough for level 3. In the last row "12345678" fills
  // the field, then 9 and 0 each replace the eighth digit, which leaves 12345670; the level stops
  // at the limit of 20.
  const TypedCase cases[] = {
      {"12 x", 0, 1},                // unreadable: none
      {"-500", -500, 1},             // a negative total still leaves level 1
      {"$7D0", 2000, 3},             // hexadecimal
      {"1234567890", 12345670, 20},  // at most eight digits: the last replaces the eighth
  };
  for (const TypedCase& c : cases) {
    // A new Harness for each case, so no keys or screen text are carried over.
    Harness h;
    auto character = WithClasses({ThousandPerLevel("Fighter")});
    h.keys.Type(c.typed).Press(keys::kEnter);
    SetLevels(h.context(), character, 'P');
    EXPECT_EQ(character.experience, c.experience) << c.typed;
    EXPECT_EQ(character.classes[0].level, c.level) << c.typed;
  }
}

TEST(ExperienceEntry, AppliesTheRacePercentage) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter")});
  character.race.emplace().experiencePercent = 10;
  // Both entries are queued here, one for each SetLevels call below. Level 2 needs 1000 x 110 =
  // 110000: 1099 x 100 falls short by 100, and 1100 x 100 meets it exactly.
  h.keys.Type("1099").Press(keys::kEnter).Type("1100").Press(keys::kEnter);
  SetLevels(h.context(), character, 'P');
  EXPECT_EQ(character.classes[0].level, 1);
  SetLevels(h.context(), character, 'P');
  EXPECT_EQ(character.classes[0].level, 2);
}

TEST(ExperienceEntry, RaiseLevelReplacesTheLoadedExperience) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter")});
  character.classes[0].previousLevel = 3;
  character.experience = 2500;
  h.keys.Type("6000").Press(keys::kEnter);
  SetLevels(h.context(), character, 'R');
  // The typed number is the new total and is not added to the old one; 8500 would have given level
  // 9.
  EXPECT_EQ(character.experience, 6000);
  EXPECT_EQ(character.classes[0].level, 7);
  EXPECT_EQ(character.classes[0].previousLevel, 3);
}

TEST(ExperienceEntry, RaiseLevelRefusesLessThanTheSheetAndKeepsTheLoadedLevels) {
  Harness h;
  // A game master's Fighter 7/Thief 8, whose experience an even share would level 7 and 7.
  auto character = WithClasses({ThousandPerLevel("Fighter"), ThousandPerLevel("Thief")});
  character.classes[0].previousLevel = 7;
  character.classes[1].previousLevel = 8;
  // Level 7 needs 6000 and level 8 needs 7000, together 13000. Split evenly that is 6500 each,
  // enough for level 7 only, so the Thief's 8 can come only from previousLevel.
  character.experience = 13000;
  h.keys.Type("100").Press(keys::kEnter);
  h.keys.Press(keys::kEsc);  // the key that takes the message away
  h.keys.Type("13000").Press(keys::kEnter);
  SetLevels(h.context(), character, 'R');
  EXPECT_EQ(h.keys.remaining(), 0u);
  const std::string message = "The sheet has 13000 XP: enter at least that !";
  // Reads count from 0: the digits of "100" and Enter are reads 0 to 3, so the message stands
  // while read 4 waits for Esc. Read 5 is the first digit of the second entry, with the prompt
  // drawn afresh.
  EXPECT_EQ(h.keys.FirstReadShowing(message), 4u);
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(4), 18, 12, message.size()), message);
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(4), 18, 12), h.scheme[Role::kError]);
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(5), 12, 7, 20), "Enter XP : 0        ");
  EXPECT_EQ(h.Text(12, 7, 17), "Enter XP : 13000 ");
  EXPECT_EQ(h.Text(18, 12, 5), "     ");  // the message is gone
  // A total equal to the sheet's is accepted; only a lower one is refused.
  EXPECT_EQ(character.experience, 13000);
  EXPECT_EQ(character.classes[0].level, 7);
  EXPECT_EQ(character.classes[1].level, 8);
}

TEST(LevelEntry, ShowsEveryClassAndSumsTheExperienceOfTheTypedLevels) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter"), ThousandPerLevel("Mage", 12)});
  // Would show if mode 'D' applied it: the total would be 3300 instead of 3000.
  character.race.emplace().experiencePercent = 10;
  h.keys.Type("3").Press(keys::kEnter).Type("2").Press(keys::kEnter);
  SetLevels(h.context(), character, 'D');
  EXPECT_EQ(h.Text(12, 7, 18), "Enter level for : ");
  EXPECT_EQ(h.Attribute(12, 7), h.scheme[Role::kPrompt]);
  EXPECT_EQ(h.Text(12, 9, 24), "Fighter             : 3 ");
  EXPECT_EQ(h.Text(12, 10, 24), "Mage                : 2 ");
  EXPECT_EQ(h.Attribute(12, 9), h.scheme[Role::kText]);
  EXPECT_EQ(h.Text(37, 5, 1), "\xBB");
  EXPECT_EQ(h.Text(10, 13, 1), "\xC8");
  EXPECT_EQ(character.classes[0].level, 3);
  EXPECT_EQ(character.classes[1].level, 2);
  EXPECT_EQ(character.experience, 2000 + 1000);  // no race percentage
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kHidden);
}

TEST(LevelEntry, AsksAgainUntilTheLevelIsWithinTheLimit) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Fighter"), ThousandPerLevel("Mage", 12)});
  // The Fighter refuses the first five, the unreadable and the empty one counting as 0, and takes
  // 3. The Mage then refuses 13, which is beyond its limit of 12, and takes 12.
  for (const char* entry : {"0", "25", "x", "", "-1", "3", "13", "12"}) {
    h.keys.Type(entry).Press(keys::kEnter);
  }
  SetLevels(h.context(), character, 'D');
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(character.classes[0].level, 3);
  EXPECT_EQ(character.classes[1].level, 12);
  EXPECT_EQ(h.Text(34, 9, 2), "3 ");  // the rejected "25" was blanked before asking again
  EXPECT_EQ(h.Text(34, 10, 2), "12");
}

TEST(LevelEntry, AClassCappedAtLevelZeroIsNotAsked) {
  Harness h;
  auto character = WithClasses({ThousandPerLevel("Psionicist", 0), ThousandPerLevel("Thief")});
  // There is one entry for two classes: if the Psionicist were asked, it would use up the 4 meant
  // for the Thief.
  h.keys.Type("4").Press(keys::kEnter);
  SetLevels(h.context(), character, 'D');
  EXPECT_EQ(character.classes[0].level, 0);
  EXPECT_EQ(character.classes[1].level, 4);
  EXPECT_EQ(h.Text(34, 9, 1), "0");
  // Level 0 needs no experience, so the sum is the Thief's 3000 for level 4.
  EXPECT_EQ(character.experience, 3000);
}

}  // namespace
}  // namespace derivation
