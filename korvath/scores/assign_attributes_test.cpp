/*
 * Drives the assignment step with scripted keys and reads back text, colours and scores. A script
 * that ends inside the screen throws, which leaves the picture of that moment for checking; one
 * that leaves by Esc returns normally. Values and attributes share rows from 6 down, with the bar
 * starting at column 26 on the value side and 35 on the attribute side. Several tests replay a
 * longer script on the same run, which works because each call resets the scores first.
 */
#include "korvath/scores/assign_attributes.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/rolling/master_limits.h"

namespace attributes {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kF1;
using screen::keys::kLeft;
using screen::keys::kRight;
using screen::keys::kUp;
using testing_support::Harness;
using testing_support::ScriptExhausted;

// Colours of the default scheme: text on background.
constexpr int kPlain = 0x07;
constexpr int kBar = 0x70;
constexpr int kSelected = 0x0F;
// The bar changes only the background: 0x70 joined with the selected text colour 0x0F gives 0x7F,
// and with the used colour 0x08 gives 0x78.
constexpr int kBarOnSelected = 0x7F;
constexpr int kUsed = 0x08;
constexpr int kBarOnUsed = 0x78;

// The tests rely on this entry having a base of 0 and letting the player select.
const RollingMethod& AssignMethod() {
  return MethodsOfWorld("FR")[2].method;
}

// Holds what one assignment needs. The rolled values must be set before the first call, and again
// after a call that returned normally, since that one empties them.
struct Step {
  Harness h;
  RolledValues rolled;
  Attributes attributes{};
  std::optional<races::RaceEntry> race;
  std::vector<classes::ClassEntry> classes;

  void Assign(const RollingMethod& method, char mode = 'P', std::string_view world = "FR") {
    AssignAttributes(h.context(), method, rolled, attributes, race, classes, world, mode);
  }
  // Runs until the script ends inside the screen.
  void AssignUntilKeysRunOut(const RollingMethod& method, char mode = 'P') {
    // The exception leaves before the rolled values are emptied, so the same roll serves the next
    // call.
    EXPECT_THROW(Assign(method, mode), ScriptExhausted);
  }
  int Score(int attribute) const { return attributes[attribute].score; }
};

TEST(AssignAttributesTest, TwoWindows) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.AssignUntilKeysRunOut(AssignMethod());
  const Harness& h = run.h;
  // Characters 201 and 188 are the top left and bottom right corners of a double line frame in
  // code page 437.
  EXPECT_EQ(h.screen.At(25, 4).character, 201);
  EXPECT_EQ(h.screen.At(32, 13).character, 188);
  EXPECT_EQ(h.Text(28, 6, 2), " 5");
  EXPECT_EQ(h.Text(28, 11, 2), "17");
  EXPECT_EQ(h.screen.At(34, 1).character, 201);
  EXPECT_EQ(h.screen.At(58, 13).character, 188);
  EXPECT_EQ(h.Text(37, 3, 19), "Assign Attributes :");
  EXPECT_EQ(h.Attribute(37, 3), 0x02);
  EXPECT_EQ(h.Text(45, 5, 7), "min max");
  EXPECT_EQ(h.Text(37, 6, 14), "Str  0   3  18");
  EXPECT_EQ(h.Text(37, 11, 14), "Cha  0   3  18");
  EXPECT_EQ(h.Attribute(45, 6), kSelected);
  EXPECT_EQ(h.Attribute(57, 11), kSelected);
  EXPECT_EQ(h.Attribute(26, 6), kBar);
  // The bar reaches column 31 and stops short of the frame at 32.
  EXPECT_EQ(h.Attribute(31, 6), kBar);
  EXPECT_EQ(h.Attribute(32, 6), kPlain);
  EXPECT_EQ(h.Attribute(26, 7), kPlain);
  EXPECT_EQ(h.Attribute(35, 6), kPlain);
}

TEST(AssignAttributesTest, ASelectedValueIsAddedAndTheBarReturnsToIt) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.h.keys.Press({kEnter});
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.h.Attribute(26, 6), kBarOnSelected);

  run.h.keys.Press({kEnter, kDown});
  run.AssignUntilKeysRunOut(AssignMethod());
  // The selected value keeps its own colour when the bar moves on, so bar and selection can be on
  // different rows.
  EXPECT_EQ(run.h.Attribute(26, 6), kSelected);
  EXPECT_EQ(run.h.Attribute(26, 7), kBar);

  run.h.keys.Press({kEnter, kDown, kRight});  // value 2 is beside Dexterity
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.h.Attribute(26, 7), kPlain);
  EXPECT_EQ(run.h.Attribute(35, 7), kBar);
  EXPECT_EQ(run.h.Attribute(43, 7), kBar);
  EXPECT_EQ(run.h.Attribute(44, 7), kSelected);  // the ranges keep their colour

  run.h.keys.Press({kEnter, kDown, kRight, kEnter});
  run.AssignUntilKeysRunOut(AssignMethod());
  // The 5 lands on Dexterity because Right crosses on the row of the bar, not that of the selected
  // value. Afterwards the bar is back on the 5, now shown as used.
  EXPECT_EQ(run.h.Text(41, 7, 2), " 5");
  EXPECT_EQ(run.h.Attribute(35, 7), kUsed);
  EXPECT_EQ(run.h.Attribute(26, 6), kBarOnUsed);
}

TEST(AssignAttributesTest, RightFromAValueBelowTheAttributesGoesToStrength) {
  Step run;
  run.rolled = {{3, 4, 5, 6, 7, 8, 9}, 0};
  // Six steps down reach the seventh value, on row 12, which has no attribute beside it. Right
  // goes to Strength, and Left from there leads to the first value, not back to the seventh.
  run.h.keys.Press(kDown, 6).Press({kRight, kLeft});
  run.AssignUntilKeysRunOut(MethodsOfWorld("FR")[5].method);
  EXPECT_EQ(run.h.Attribute(26, 6), kBar);

  run.h.keys.Press(kDown, 6).Press(kRight);
  run.AssignUntilKeysRunOut(MethodsOfWorld("FR")[5].method);
  EXPECT_EQ(run.h.Attribute(35, 6), kBar);
  EXPECT_EQ(run.h.Text(41, 6, 2), " 8");  // the base of 8
}

TEST(AssignAttributesTest, AValueAboveTheMaximumCancelsTheSelection) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  // 17 to Strength, then 5 to Strength: 22 is above 18.
  run.h.keys.Press(kDown, 5).Press({kEnter, kRight}).Press(kUp, 5).Press(kEnter);
  // Once the 17 is placed the bar is back on its row, so five steps up lead to the 5. The refused
  // Enter leaves the bar on Strength and drops the selection, so the 5 shows plain again.
  run.h.keys.Press(kUp, 5).Press({kEnter, kRight, kEnter});
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.Score(kStrength), 17);
  EXPECT_EQ(run.h.Text(41, 6, 2), "17");
  EXPECT_EQ(run.h.Attribute(35, 6), kBar);
  EXPECT_EQ(run.h.Attribute(26, 6), kPlain);
  EXPECT_EQ(run.h.Attribute(26, 11), kUsed);
}

TEST(AssignAttributesTest, EnterOnAnAttributeTakesBackTheMostRecentValueFirst) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.h.keys.Press({kEnter, kRight, kEnter});              // 5 to Strength
  run.h.keys.Press({kDown, kEnter, kRight, kUp, kEnter});  // 9 to Strength: 14
  // Right from the 9 lands on Dexterity and Up on Strength. With nothing selected, Enter takes
  // back the last value, 14 - 9 = 5, and the bar jumps to the freed 9.
  run.h.keys.Press({kRight, kUp, kEnter});                 // takes back the 9
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.Score(kStrength), 5);
  EXPECT_EQ(run.h.Text(41, 6, 2), " 5");
  EXPECT_EQ(run.h.Attribute(26, 7), kBar);
  EXPECT_EQ(run.h.Attribute(26, 6), kUsed);
  EXPECT_EQ(run.h.Attribute(35, 6), kUsed);

  run.h.keys.Press({kEnter, kRight, kEnter});
  run.h.keys.Press({kDown, kEnter, kRight, kUp, kEnter});
  run.h.keys.Press({kRight, kUp, kEnter});
  run.h.keys.Press({kRight, kEnter});  // Dexterity holds nothing to take back
  run.h.keys.Press({kUp, kEnter});     // then the 5
  run.AssignUntilKeysRunOut(AssignMethod());
  // Taking back the 5 as well leaves the base of 0, so Strength loses its used colour and both
  // values are free again.
  EXPECT_EQ(run.Score(kStrength), 0);
  EXPECT_EQ(run.h.Attribute(26, 6), kBar);
  EXPECT_EQ(run.h.Attribute(26, 7), kPlain);
  EXPECT_EQ(run.h.Attribute(35, 6), kPlain);
}

// Places value k on attribute k for all six values, then presses Esc.
void PlaceAllInOrder(Harness& h) {
  for (int k = 0; k < kAttributeCount; ++k) {
    if (k > 0) h.keys.Press(kDown, k);
    h.keys.Press({kEnter, kRight, kEnter});
    // Placing a value returns the bar to it, k rows down, so k steps up start the next round from
    // the first value.
    if (k > 0) h.keys.Press(kUp, k);
  }
}

TEST(AssignAttributesTest, PlayerEscIsIgnoredUntilTheCharacterIsDone) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.h.keys.Press(kEsc);
  PlaceAllInOrder(run.h);
  run.h.keys.Press(kEsc);
  run.Assign(AssignMethod());
  // No keys left over means the first Esc did not end the run and the last one did.
  EXPECT_EQ(run.h.keys.remaining(), 0u);
  const int expected[] = {5, 9, 11, 12, 14, 17};
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(run.Score(a), expected[a]) << a;
  EXPECT_TRUE(run.rolled.values.empty());
}

TEST(AssignAttributesTest, PlayerEscWithAScoreBelowItsMinimumIsIgnored) {
  Step run;
  RollingMethod seven = AssignMethod();
  seven.valuesToRoll = seven.valuesToTake = 7;
  run.rolled = {{1, 2, 3, 4, 5, 6, 7}, 0};  // 1 and 2 would make a 3 together
  PlaceAllInOrder(run.h);
  // Strength becomes 1 + 7 = 8 while Dexterity stays at 2, below its minimum of 3, although all
  // seven values are used.
  run.h.keys.Press(kDown, 6).Press({kEnter, kRight, kEnter});  // the 7 to Strength
  run.h.keys.Press(kEsc);
  run.AssignUntilKeysRunOut(seven);
  EXPECT_EQ(run.Score(kStrength), 8);
  EXPECT_EQ(run.Score(kDexterity), 2);
  // No question appears, because this set could still be placed within the ranges.
  EXPECT_EQ(run.h.Text(31, 17, 20), std::string(20, ' '));
}

TEST(AssignAttributesTest, PlayerWithASetThatCanNeverBePlacedMayLeaveAfterAQuestion) {
  Step run;
  RollingMethod sevenSixes = MethodsOfWorld("FR")[5].method;
  // One six on the base of 8 makes 14, and a second would make 20, above 18. Six attributes can
  // take only six of the seven sixes, so the last one never finds a place.
  run.rolled = {{6, 6, 6, 6, 6, 6, 6}, 0};
  run.h.keys.Press(kEsc);
  run.AssignUntilKeysRunOut(sevenSixes);
  EXPECT_EQ(run.h.Text(31, 17, 20), "Character not done !");
  EXPECT_EQ(run.h.Text(31, 19, 15), "Are you sure ? ");
  EXPECT_EQ(run.h.Attribute(31, 19), 0x04);

  run.h.keys.Press({kEsc, 'Y'});
  run.Assign(sevenSixes);
  // Nothing was placed, so the base remains.
  EXPECT_EQ(run.Score(kStrength), 8);
}

TEST(AssignAttributesTest, DungeonMasterLimitsAndTheQuestionOnEsc) {
  Step run;
  races::RaceEntry dwarf;
  dwarf.name = "Dwarf";
  dwarf.attributeMinimum = {8, 3, 11, 3, 3, 3};
  dwarf.attributeMaximum = {18, 17, 18, 18, 18, 17};
  dwarf.attributeAdjustment = {1, 0, 1, 0, 0, -1};
  classes::ClassEntry fighter;
  fighter.group = "Warrior";
  fighter.attributeMinimum = {9, 0, 0, 0, 0, 0};
  run.race = dwarf;
  run.classes = {fighter};
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.h.keys.Press(kEsc);
  run.AssignUntilKeysRunOut(AssignMethod(), 'D');
  // In mode 'D' the race narrows the ranges: Dexterity now ends at 17 and Constitution starts at
  // 11.
  EXPECT_EQ(run.h.Text(37, 6, 14), "Str  0   8  18");
  EXPECT_EQ(run.h.Text(37, 7, 14), "Dex  0   3  17");
  EXPECT_EQ(run.h.Text(37, 8, 14), "Con  0  11  18");
  EXPECT_EQ(run.h.screen.At(29, 15).character, 201);
  EXPECT_EQ(run.h.Text(31, 17, 20), "Character not done !");
  EXPECT_EQ(run.h.Attribute(31, 17), 0x04);
  // The question starts at column 31 and is 15 characters long, so the cursor waits at 31 + 15 =
  // 46.
  EXPECT_EQ(run.h.screen.cursorX(), 46);
  EXPECT_EQ(run.h.screen.cursorY(), 19);

  // After the n the screen takes keys again, and the next three place the 5 on Strength.
  run.h.keys.Press({kEsc, 'x', 'n', kEnter, kRight, kEnter});
  run.AssignUntilKeysRunOut(AssignMethod(), 'D');
  EXPECT_EQ(run.h.Text(29, 17, 26), std::string(26, ' '));
  EXPECT_EQ(run.Score(kStrength), 5);

  run.h.keys.Press({kEnter, kRight, kEnter, kEsc, 'y'});
  run.Assign(AssignMethod(), 'D');
  EXPECT_EQ(run.Score(kStrength), 5);
  // A yes lets a score below its minimum through. Applying the limits then raises Strength from 5
  // to 8 and Constitution from 0 to 11.
  ApplyMasterLimits(run.attributes, run.race, run.classes, 'D');
  EXPECT_EQ(run.Score(kStrength), 8);
  EXPECT_EQ(run.Score(kConstitution), 11);
  EXPECT_EQ(run.attributes[kCharisma].minimum, 3);
}

TEST(AssignAttributesTest, TheQuestionKeepsALongValuesWindowWhole) {
  Step run;
  RollingMethod twelve = AssignMethod();
  twelve.valuesToRoll = twelve.valuesToTake = 12;
  run.rolled = {{3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}, 0};
  run.race = races::RaceEntry{};
  run.race->attributeMaximum = {18, 18, 18, 18, 18, 18};
  // Twelve values fill rows 6 to 17, and the question's frame begins on row 15 at column 29,
  // across a values window that ends at column 32. After the n the covered values and the window's
  // side, character 186, must be back.
  run.h.keys.Press(kDown, 11).Press({kEsc, 'n'});
  run.AssignUntilKeysRunOut(twelve, 'D');
  EXPECT_EQ(run.h.Text(28, 16, 2), " 4");
  EXPECT_EQ(run.h.Text(28, 17, 2), " 4");
  EXPECT_EQ(run.h.screen.At(32, 16).character, 186);
  EXPECT_EQ(run.h.Attribute(26, 17), kBar);
}

TEST(AssignAttributesTest, HelpScreenOnF1) {
  Step run;
  run.rolled = {{5, 9, 11, 12, 14, 17}, 0};
  run.h.keys.Press({kDown, kF1});
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.h.Text(27, 6, 23), "Helpscreen - Attributes");
  // The Down after F1 only closes the help. Had it also reached the assignment screen, the bar
  // would be on row 8 instead of 7.
  run.h.keys.Press({kDown, kF1, kDown});
  run.AssignUntilKeysRunOut(AssignMethod());
  EXPECT_EQ(run.h.Attribute(26, 7), kBar);
}

TEST(AssignAttributesTest, AddToABaseLetsAnAttributeTakeSeveralValues) {
  Step run;
  run.rolled = {{1, 2, 3, 4, 5, 6, 6}, 0};
  // 6 and 4 to Strength: 8 + 6 + 4 = 18.
  run.h.keys.Press(kDown, 6).Press({kEnter, kRight, kEnter});
  // The bar is back on the last 6, on row 12, so three steps up reach the 4 on row 9. A total
  // equal to the maximum is still accepted.
  run.h.keys.Press(kUp, 3).Press({kEnter, kRight}).Press(kUp, 3).Press(kEnter);
  run.AssignUntilKeysRunOut(MethodsOfWorld("FR")[5].method);
  EXPECT_EQ(run.Score(kStrength), 18);
  EXPECT_EQ(run.Score(kDexterity), 8);
}

TEST(AssignAttributesTest, ValuesInOrderGoToTheAttributesWithTheBase) {
  Step run;
  // The seventh value, 99, has no attribute and is ignored. With a base of 4, the first gives 12 +
  // 4 = 16 for Strength.
  run.rolled = {{12, 4, 9, 16, 8, 10, 99}, 0};
  run.attributes[kStrength].exceptionalStrength = 40;
  // No keys are queued, so opening the assignment screen here would end in an exception.
  run.Assign(MethodsOfWorld("DS")[0].method, 'P', "DS");
  const int expected[] = {16, 8, 13, 20, 12, 14};
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_EQ(run.Score(a), expected[a]) << a;
    EXPECT_EQ(run.attributes[a].minimum, 5);
    EXPECT_EQ(run.attributes[a].maximum, 20);
  }
  // The old percentile of 40 goes with the reset, so it cannot carry over to the new scores.
  EXPECT_EQ(run.attributes[kStrength].exceptionalStrength, 0);
  EXPECT_TRUE(run.rolled.values.empty());
}

}  // namespace
}  // namespace attributes
