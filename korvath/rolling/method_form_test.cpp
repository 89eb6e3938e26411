/*
 * Drives the entry form with scripted keys and checks the screen, the method returned and the file
 * saved. When the form asks for a key after the script has run out, ScriptExhausted is thrown;
 * several tests use this to stop the form at a chosen point and look at the screen as it stands.
 * The scripts follow the order of the fields on the form, so a change in that order or in which
 * fields are asked shifts every later key.
 */
#include "korvath/rolling/method_form.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/rolling/method_file.h"

namespace attributes {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using testing_support::Harness;
using testing_support::ScriptExhausted;

TEST(MethodFormTest, ExampleColumnsShowTheWorldsSet) {
  // One string for each field, in form order, and within it one column for each built-in method.
  // "GH" stands for the worlds without a set of their own.
  const std::vector<std::string> ordinary = {
      "  6   6   6  12   6   7", "  6   6   6   6   6   7", "  3   3   3   3   4   1",
      "  3   3   3   3   3   1", "  1   2   1   1   1   1", "  6   6   6   6   6   6",
      "  1   1   1   1   1   1", "  0   0   0   0   0   0", "  1   1   1   1   1   1",
      "  0   0   0   0   0   8", " 18  18  18  18  18  55", "108 108 108 108 108  90",
      "  N   N   Y   Y   Y   Y", "  N   N   N   N   N   N", "  0   0   0   0   0   0",
      "  0   0   0   0   0   0"};
  const std::vector<std::string> ds = {
      "  6   6   6  12   6  10", "  6   6   6   6   6  10", "  4   5   5   5   6   1",
      "  4   5   5   5   5   1", "  1   2   1   1   1   1", "  4   4   4   4   4   4",
      "  1   1   1   1   1   1", "  0   0   0   0   0   0", "  1   1   1   1   1   1",
      "  4   0   0   0   0  10", " 44  30  30  30  30  70", "120 120 120 120 120 100",
      "  N   N   Y   Y   Y   Y", "  N   N   N   N   N   N", "  0   0   0   0   0   0",
      "  0   0   0   0   0   0"};
  for (int f = 0; f < kMethodFieldCount; ++f) {
    EXPECT_EQ(ExampleColumns(MethodsOfWorld("GH"), kMethodFields[f]), ordinary[f]) << f;
    EXPECT_EQ(ExampleColumns(MethodsOfWorld("DS"), kMethodFields[f]), ds[f]) << f;
  }
}

TEST(MethodFormTest, FormLayout) {
  Harness h;
  // With no key typed the form stops at its first field, after everything has been drawn.
  EXPECT_THROW(EnterMethod(h.context(), "DS"), ScriptExhausted);
  EXPECT_EQ(h.screen.At(4, 2).character, 201);
  EXPECT_EQ(h.screen.At(76, 24).character, 188);
  EXPECT_EQ(h.Text(7, 4, 22), "User defined method : ");
  EXPECT_EQ(h.Attribute(7, 4), 0x02);
  EXPECT_EQ(h.Text(31, 6, 42), "for example method : I  II III  IV   V  VI");
  EXPECT_EQ(h.Attribute(31, 6), 0x02);
  EXPECT_EQ(h.Text(7, 8, 36), "Number of values to roll          : ");
  EXPECT_EQ(h.Text(7, 23, 36), "Maximum added to each attribute   : ");
  EXPECT_EQ(h.Attribute(7, 8), 0x07);
  // Row 17 is the tenth field, the base value: 4 for the first method of "DS" and 10 for the last.
  EXPECT_EQ(h.Text(50, 17, 23), "  4   0   0   0   0  10");
  EXPECT_EQ(h.Attribute(50, 17), 0x02);
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kNormal);
  EXPECT_EQ(h.screen.cursorX(), 43);
  EXPECT_EQ(h.screen.cursorY(), 8);
}

TEST(MethodFormTest, ValuesOutsideTheirRangeAreAskedAgainAtTheSamePlace) {
  Harness h;
  h.keys.Type("19\r").Type("x\r").Type("12\r");  // values to roll: 19 and "x" refused
  h.keys.Type("13\r").Type("6\r");               // to take: at most the 12 rolled
  // Dice per roll, dice per value, rolls per value, sides and rolls per die, all accepted at once.
  h.keys.Type("4\r3\r1\r6\r1\r");
  h.keys.Type("6\r").Type("0\r");     // reroll up to: below the sides
  h.keys.Type("7\r").Type("2\r");     // raise: at most the sides
  h.keys.Type("-21\r").Type("-1\r");  // base
  // The base is -1, so the highest total is 6 * 18 - 6 = 102. The 12 is accepted although the
  // raise to 2 makes 30 the lowest total.
  h.keys.Type("103\r").Type("12\r");  // minimum sum: the highest total is 6 * 17 = 102
  // A leading $ marks a hexadecimal number: $60 is 96.
  h.keys.Type("11\r").Type("$60\r");  // maximum sum: at least the minimum
  h.keys.Type("q").Type("y");         // flags take only Y or N
  // Without modifying, the two limits for moving points are not asked and stay 0, so the next key
  // already belongs to the box.
  h.keys.Type("N");
  h.keys.Press(kEnter);  // Continue
  const RollingMethod method = EnterMethod(h.context(), "FR");
  const RollingMethod expected{12, 6, 4, 3, 1, 6, 1, 0, 2, -1, 12, 96, true, false, 0, 0};
  EXPECT_EQ(method, expected);
  // Every key was used, so no field took fewer entries than the script expects.
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kHidden);
}

TEST(MethodFormTest, ModifyingAsksTheLimits) {
  Harness h;
  h.keys.Type("6\r6\r4\r3\r1\r6\r1\r0\r1\r0\r75\r108\r").Type("yy");
  // For the points taken, 0 is refused and 1 accepted; for the points added, 5 is refused, and the
  // script ends while the form asks again.
  h.keys.Type("0\r1\r").Type("5\r");  // taken and added: 1 to 4
  EXPECT_THROW(EnterMethod(h.context(), "FR"), ScriptExhausted);
  EXPECT_EQ(h.Text(43, 20, 1), "Y");
  EXPECT_EQ(h.Text(43, 21, 1), "Y");
  // Only the accepted 1 is left on row 22; row 23 is blank again after the refused 5.
  EXPECT_EQ(h.Text(43, 22, 6), "1     ");
  EXPECT_EQ(h.Text(43, 23, 6), "      ");
  EXPECT_EQ(h.screen.cursorY(), 23);
}

TEST(MethodFormTest, TheContinueBoxOffersToSaveTheMethod) {
  Harness h;
  h.keys.Type("6\r6\r4\r3\r1\r6\r1\r0\r1\r0\r75\r108\r").Type("yy").Type("1\r4\r");
  // All sixteen fields are answered, so the script runs out in the box with its first line marked.
  EXPECT_THROW(EnterMethod(h.context(), "FR"), ScriptExhausted);
  EXPECT_EQ(h.Text(34, 11, 8), "Continue");
  EXPECT_EQ(h.Text(34, 12, 11), "Save method");
  EXPECT_EQ(h.Attribute(32, 11), 0x70);
  EXPECT_EQ(h.Attribute(32, 12), 0x07);

  // The first run used up its keys, so the second types the whole method again before moving down
  // to "Save method".
  h.keys.Type("6\r6\r4\r3\r1\r6\r1\r0\r1\r0\r75\r108\r").Type("yy").Type("1\r4\r");
  h.keys.Press({kDown, kEnter}).Type("NEW.MTH\r");
  const RollingMethod method = EnterMethod(h.context(), "FR");
  EXPECT_EQ(method, (RollingMethod{6, 6, 4, 3, 1, 6, 1, 0, 1, 0, 75, 108, true, true, 1, 4}));
  EXPECT_EQ(h.folder.Read("NEW.MTH"), EncodeMethod(method));
}

}  // namespace
}  // namespace attributes
