/*
 * Drives EnterValues with scripted keys and reads back the characters, colours and cursor it
 * leaves on the test screen. When the script runs out, ScriptExhausted ends the call where it
 * waits for the next key, so a half-filled form can be checked. Pages kept per key read show how
 * the form looked earlier.
 */
#include "korvath/rolling/values_entry.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace attributes {
namespace {

using testing_support::Harness;
using testing_support::ScriptExhausted;

races::RaceEntry Dwarf() {
  races::RaceEntry race;
  race.name = "Dwarf";
  race.attributeMinimum = {8, 3, 11, 3, 3, 3};
  race.attributeMaximum = {18, 17, 18, 18, 18, 17};
  return race;
}

// Beside the Dwarf each side sets one minimum: Strength takes the class's 9 over the race's 8,
// Constitution the race's 11 over the class's 7.
classes::ClassEntry Fighter() {
  classes::ClassEntry entry;
  entry.name = "Fighter";
  entry.group = "Warrior";
  entry.attributeMinimum = {9, 0, 7, 0, 0, 0};
  return entry;
}

TEST(ValuesEntryTest, PlayerLayoutAndScoresAskedAgainUntilValid) {
  Harness h;
  // 18(00) and 3 are accepted, 26 and x are refused, so the form ends up waiting at Constitution
  // with its field blank.
  h.keys.Type("18(00)\r").Type("26\r").Type("3\r").Type("x\r");
  EXPECT_THROW(EnterValues(h.context(), 'P', std::nullopt, {}), ScriptExhausted);
  EXPECT_EQ(h.screen.At(27, 6).character, 201);
  EXPECT_EQ(h.screen.At(53, 17).character, 188);
  EXPECT_EQ(h.Text(29, 8, 19), "Enter attributes : ");
  EXPECT_EQ(h.Attribute(29, 8), 0x02);
  EXPECT_EQ(h.Text(29, 10, 21), "Strength     : 18(00)");
  EXPECT_EQ(h.Text(29, 11, 16), "Dexterity    : 3");
  EXPECT_EQ(h.Text(29, 12, 25), "Constitution :          \xBA");
  EXPECT_EQ(h.Text(29, 15, 15), "Charisma     : ");
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kNormal);
  EXPECT_EQ(h.screen.cursorX(), 44);
  EXPECT_EQ(h.screen.cursorY(), 12);

  // The same harness runs the form a second time from Strength on; 18(00) comes back as score 18
  // with percentile 100.
  h.keys.Type("18(00)\r3\r25\r1\r9\r10\r");
  const RolledValues entered = EnterValues(h.context(), 'P', std::nullopt, {});
  EXPECT_EQ(entered, (RolledValues{{18, 3, 25, 1, 9, 10}, 100}));
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kHidden);
}

TEST(ValuesEntryTest, DungeonMasterSeesTheRangesOfRaceAndClasses) {
  Harness h;
  EXPECT_THROW(EnterValues(h.context(), 'D', Dwarf(), {Fighter()}), ScriptExhausted);
  EXPECT_EQ(h.screen.At(21, 6).character, 201);
  EXPECT_EQ(h.screen.At(59, 17).character, 188);
  EXPECT_EQ(h.Text(23, 8, 19), "Enter attributes : ");
  EXPECT_EQ(h.Text(50, 8, 7), "min max");
  EXPECT_EQ(h.Text(46, 10, 11), "Str   9  18");
  EXPECT_EQ(h.Text(46, 11, 11), "Dex   3  17");
  EXPECT_EQ(h.Text(46, 12, 11), "Con  11  18");
  EXPECT_EQ(h.Text(46, 15, 11), "Cha   3  17");
  EXPECT_EQ(h.screen.cursorX(), 38);
}

// An invalid score asked again blanks only the field: the box's right frame stays.
TEST(ValuesEntryTest, AScoreAskedAgainLeavesTheFrameOfThePlayersBox) {
  Harness h;
  h.keys.Type("1234567890\r").Type("26\r");
  EXPECT_THROW(EnterValues(h.context(), 'P', std::nullopt, {}), ScriptExhausted);
  // Reads count from 0, so read 10 is the Enter: the page shows all ten digits typed and none of
  // them judged yet.
  const screen::Page& typed = h.keys.PageAtRead(10);  // the last digit replaces the ninth
  EXPECT_EQ(testing_support::TextOf(typed, 29, 10, 25), "Strength     : 123456780\xBA");
  EXPECT_EQ(testing_support::TextOf(typed, 54, 10, 1), "\xB1");  // the shadow
  // By now 26 has been refused too; the nine blanks cover columns 44 to 52 and stop short of the
  // frame at 53.
  EXPECT_EQ(h.Text(29, 10, 25), "Strength     :          \xBA");
  EXPECT_EQ(h.Attribute(53, 10), h.scheme[screen::Role::kFrame]);
  EXPECT_EQ(h.Text(54, 10, 1), "\xB1");
}

// In Dungeon Master mode the field ends a blank before the panel's "Str": what is typed there
// never erases it.
TEST(ValuesEntryTest, TypingALongScoreLeavesTheLabelsOfTheMinMaxPanel) {
  Harness h;
  // Seven places hold seven digits and each further one replaces the last: 1234567890 shows as
  // 1234560, 12345678 as 1234568.
  h.keys.Type("1234567890").Press(screen::keys::kEnter).Type("12345678");
  EXPECT_THROW(EnterValues(h.context(), 'D', Dwarf(), {Fighter()}), ScriptExhausted);
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(10), 23, 10, 34),
            "Strength     : 1234560 Str   9  18");
  // Asked again: the field blanked, the label kept, and typed over once more.
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(11), 23, 10, 34),
            "Strength     :         Str   9  18");
  EXPECT_EQ(h.Text(23, 10, 34), "Strength     : 1234568 Str   9  18");
  EXPECT_EQ(h.Attribute(46, 10), h.scheme[screen::Role::kText]);
}

}  // namespace
}  // namespace attributes
