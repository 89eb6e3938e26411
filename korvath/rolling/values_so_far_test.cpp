/*
 * Checks the box's geometry, both ways of listing the values, and rolling again. Tests without
 * keys stop in ScriptExhausted at the prompt, which leaves the finished screen to look at; the
 * others end with an N and return normally.
 */
#include "korvath/rolling/values_so_far.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"
#include "korvath/rolling/roll_values.h"

namespace attributes {
namespace {

using testing_support::Harness;
using testing_support::ScriptExhausted;

TEST(ValuesSoFarTest, AssignedValuesStandSortedInOneColumn) {
  Harness h;
  // The set is handed over already ascending, since the box lists values in the order it gets them
  // and does not sort.
  RolledValues rolled{{5, 9, 11, 12, 14, 17}, 0};
  EXPECT_THROW(
      ShowValuesSoFar(h.context(), MethodsOfWorld("FR")[2].method, rolled, 'P', std::nullopt, {}),
      ScriptExhausted);
  EXPECT_EQ(h.screen.At(30, 6).character, 201);
  EXPECT_EQ(h.screen.At(50, 19).character, 188);
  EXPECT_EQ(h.Text(33, 8, 16), "Values so far : ");
  EXPECT_EQ(h.Attribute(33, 8), 0x02);
  EXPECT_EQ(h.Text(39, 10, 2), " 5");
  EXPECT_EQ(h.Text(39, 15, 2), "17");
  EXPECT_EQ(h.Text(33, 17, 13), "Roll again ? ");
  EXPECT_EQ(h.Attribute(33, 17), 0x02);
  EXPECT_EQ(h.screen.cursorX(), 46);
  EXPECT_EQ(h.screen.cursorY(), 17);
}

TEST(ValuesSoFarTest, ValuesInOrderShowTheirAttributeAndTheBase) {
  Harness h;
  RolledValues rolled{{12, 4, 9, 16, 8, 10}, 0};
  // The x is passed over as no answer, and the small n counts as N.
  h.keys.Press({'x', 'n'});
  ShowValuesSoFar(h.context(), MethodsOfWorld("DS")[0].method, rolled, 'P', std::nullopt, {});
  // This method's base is 4: 12 shows as 16, 4 as 8 and 10 as 14, while the set itself must stay
  // without the base.
  EXPECT_EQ(h.Text(33, 10, 8), "Str : 16");
  EXPECT_EQ(h.Text(33, 11, 8), "Dex :  8");
  EXPECT_EQ(h.Text(33, 15, 8), "Cha : 14");
  EXPECT_EQ(rolled.values, (std::vector<std::int16_t>{12, 4, 9, 16, 8, 10}));
}

TEST(ValuesSoFarTest, YesRollsANewSet) {
  Harness h(77);
  const RollingMethod method = MethodsOfWorld("FR")[3].method;
  RolledValues rolled{{1, 1, 1, 1, 1, 1}, 0};
  h.keys.Press({'Y', 'y', 'N'});
  ShowValuesSoFar(h.context(), method, rolled, 'P', std::nullopt, {});
  // A second source with the same seed repeats the two rolls made by Y and y. The first is thrown
  // away and the second must equal the set that was kept, so drawing the box may not use up random
  // numbers.
  random_source::RandomSource same(77);
  RollValues(method, same);
  EXPECT_EQ(rolled, RollValues(method, same));
  EXPECT_EQ(h.Text(39, 10, 2), text::InPlaces(rolled.values[0], 2));
}

// The left edge moves to column 23 and the right one to 23 + 33 = 56; values stand 9 columns in,
// the prompt 3. With no class given, the ranges shown are the race's alone.
TEST(ValuesSoFarTest, DungeonMasterBoxIsWiderWithThePanel) {
  Harness h;
  races::RaceEntry elf;
  elf.attributeMinimum = {3, 6, 7, 8, 3, 8};
  elf.attributeMaximum = {18, 19, 18, 18, 18, 18};
  RolledValues rolled{{5, 9, 11, 12, 14, 17}, 0};
  EXPECT_THROW(ShowValuesSoFar(h.context(), MethodsOfWorld("FR")[2].method, rolled, 'D', elf, {}),
               ScriptExhausted);
  EXPECT_EQ(h.screen.At(23, 6).character, 201);
  EXPECT_EQ(h.screen.At(56, 19).character, 188);
  EXPECT_EQ(h.Text(47, 8, 7), "min max");
  EXPECT_EQ(h.Text(43, 11, 11), "Dex   6  19");
  EXPECT_EQ(h.Text(32, 10, 2), " 5");
  EXPECT_EQ(h.Text(26, 17, 13), "Roll again ? ");
}

// From top row 1 the values fill rows 5 to 22 and the prompt stands on 24. The bottom line would
// fall on 1 + 18 + 7 = 26 and is held at 25.
TEST(ValuesSoFarTest, EighteenValuesFitTheScreen) {
  Harness h;
  RollingMethod method = MethodsOfWorld("FR")[3].method;
  method.valuesToRoll = method.valuesToTake = 18;
  RolledValues rolled{std::vector<std::int16_t>(18, 7), 0};
  EXPECT_THROW(ShowValuesSoFar(h.context(), method, rolled, 'P', std::nullopt, {}),
               ScriptExhausted);
  EXPECT_EQ(h.screen.At(30, 1).character, 201);
  EXPECT_EQ(h.Text(33, 3, 16), "Values so far : ");
  EXPECT_EQ(h.Text(39, 22, 2), " 7");
  EXPECT_EQ(h.Text(33, 24, 13), "Roll again ? ");
  EXPECT_EQ(h.screen.At(30, 25).character, 200);
  EXPECT_EQ(h.screen.At(50, 25).character, 188);
}

}  // namespace
}  // namespace attributes
